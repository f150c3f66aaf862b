/*
 * Tests how played levels are kept in GameDataSaved.json: the exact bytes, the lookups, the sort,
 * and what happens to damaged or unwritable files. A store is loaded, records are added or changed
 * through shared pointers, and a save writes the whole list. Forget() then drops the store, so
 * what follows must come from the file. Reading works at two levels: GameProgressData::FromJson
 * rejects a text with any record of the wrong shape, while the store keeps the records it can read
 * and sets the damaged file aside.
 */
#include "storage/GameProgressManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/StorageNotice.h"
#include "storage/ProgressFixture.h"
#include "storage/ProgressJson.h"
#include "support/BadFiles.h"

namespace {

using jigsaw::LevelData;
using testing_support::TempFolder;

class GameProgressManagerTest : public storage_test::ProgressFixture {};

// The reference text fixes the field order, the fractional form of coordinates and times, and the
// unescaped é. Other tests also use it as a valid file to load, holding record 3 in category -1
// and record 0 in category 5.
constexpr const char* kGolden =
    R"({"levelList":[{"id":3,"cateId":-1,"placedPieces":[{"x":2.0,"y":1.0},{"x":1.0,"y":3.0}],"size":6,)"
    R"("rotate":true,"bigUrl":"https://img.example/big/3.jpg","thumbnailUrl":"thumbs/3 é.png","playedTime":75.25},)"
    R"({"id":0,"cateId":5,"placedPieces":[],"size":4,"rotate":false,"bigUrl":"","thumbnailUrl":"","playedTime":0.0}]})";

TEST_F(GameProgressManagerTest, SavesTheExactCompactBytes) {
    store().LoadSavedData();
    auto first = Record(3, -1, 6, true);
    first->placedPieces = {{2, 1}, {1, 3}};
    first->bigUrl = "https://img.example/big/3.jpg";
    first->thumbnailUrl = "thumbs/3 é.png";
    // 75.2504 is rounded to three decimals and stands in the file as 75.25.
    first->playedTime = 75.2504;  // kept to the millisecond
    store().AddNewPlayedData(first);
    store().AddNewPlayedData(Record(0, 5, 4, false));
    store().SavePlayedData();
    EXPECT_EQ(FileText(), kGolden);  // no byte-order mark, no line break
}

TEST_F(GameProgressManagerTest, TheDirectWriterMatchesTheJsonDocumentAndReadsBack) {
    jigsaw::GameProgressData data;
    // These values are awkward to print: a tenth that has no exact binary form, a tiny number, one
    // close to the float limit, 2^24 and a negative zero. The written text must match the
    // library's digit for digit.
    const float odd[] = {0.1f, -3.5f, 1e-30f, 3e38f, 16777216.0f, -0.0f, 123456.789f};
    // The lowest 32-bit integer is written as -2147483647 - 1 because 2147483648 alone does not
    // fit an int.
    auto record = Record(-7, -2147483647 - 1, 2147483647, true);
    for (float v : odd) record->placedPieces.emplace_back(v, v * 0.5f);
    record->bigUrl = "tab\t \"quoted\" back\\slash \x01 ☃ \xF0\x9F\x98\x80";
    // Here a three-byte character lacks its last byte, and a byte follows that never occurs in
    // UTF-8. Both writers must replace them in the same way.
    record->thumbnailUrl = "broken \xE2\x82 and \xFF";
    data.levelList.push_back(record);
    data.levelList.push_back(Record(0, 0, 0, false));
    const std::string text = jigsaw::ProgressText(data);
    // The library is asked for compact output, with other scripts left unescaped and broken UTF-8
    // replaced instead of raising an error. Whoever changes a field in one writer has to change it
    // in the other.
    EXPECT_EQ(text, nlohmann::ordered_json(data).dump(-1, ' ', false,
                                                      nlohmann::ordered_json::error_handler_t::replace));
    EXPECT_EQ(jigsaw::ProgressText(jigsaw::GameProgressData{}), R"({"levelList":[]})");

    // A record of a grid a player can choose reads back exactly, texts and all.
    jigsaw::GameProgressData real;
    // The last argument is the number of placed pieces. 16 x 16 = 256 fills the whole grid.
    auto sixteen = Record(-7, -2147483647 - 1, 16, true, 256);
    sixteen->bigUrl = "tab\t \"quoted\" back\\slash \x01 ☃ \xF0\x9F\x98\x80";
    sixteen->playedTime = 3600.125;
    real.levelList.push_back(sixteen);
    auto back = jigsaw::GameProgressData::FromJson(jigsaw::ProgressText(real));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->levelList.size(), 1u);
    EXPECT_EQ(back->levelList[0]->placedPieces, sixteen->placedPieces);
    EXPECT_EQ(back->levelList[0]->bigUrl, sixteen->bigUrl);
    EXPECT_EQ(back->levelList[0]->cateId, sixteen->cateId);
    // 3600.125 has three decimals and an exact binary form, so neither the rounding nor the
    // reading may change it and a plain comparison is enough.
    EXPECT_EQ(back->levelList[0]->playedTime, 3600.125);
}

TEST_F(GameProgressManagerTest, ACellThatIsNoNumberIsLeftOutSoTheFileStillReads) {
    store().LoadSavedData();
    auto record = Record(1, 1, 4, false);
    // JSON has no way to write NaN or infinity. If such a cell reached the file, the whole text
    // could become unreadable, so only that cell is given up and its neighbours stay.
    record->placedPieces = {{1, 1}, {std::nanf(""), 2}, {2, std::numeric_limits<float>::infinity()}, {3, 3}};
    store().AddNewPlayedData(record);
    store().SavePlayedData();
    Forget();
    store().LoadSavedData();
    ASSERT_EQ(store().allData->levelList.size(), 1u);
    EXPECT_EQ(store().allData->levelList[0]->placedPieces,
              (std::vector<jigsaw::GridPosition>{{1, 1}, {3, 3}}));
}

TEST_F(GameProgressManagerTest, ReadsCellsAndCountsInIntegerAndFractionalForm) {
    TempFolder::Write(
        folder / "GameDataSaved.json",
        R"({"levelList":[{"id":7.0,"cateId":2,"placedPieces":[{"x":2,"y":3.0},{"x":1e0,"y":0.4E1}],)"
        R"("size":4,"rotate":false,"bigUrl":"b","thumbnailUrl":"t"}]})");
    store().LoadSavedData();
    ASSERT_EQ(store().allData->levelList.size(), 1u);
    const LevelData& record = *store().allData->levelList[0];
    // JSON does not tell 7.0 from 7, so a whole number in fractional form is accepted for an
    // integer field. In the same way 0.4E1 is read as 4.
    EXPECT_EQ(record.id, 7);
    ASSERT_EQ(record.placedPieces.size(), 2u);
    EXPECT_EQ(record.placedPieces[0].x, 2.0f);
    EXPECT_EQ(record.placedPieces[0].y, 3.0f);
    EXPECT_EQ(record.placedPieces[1].x, 1.0f);
    EXPECT_EQ(record.placedPieces[1].y, 4.0f);
    // Two cells out of 4 x 4 are 12.5 percent, and the fraction is cut off.
    EXPECT_EQ(record.puzzleProgress(), 12);
}

TEST_F(GameProgressManagerTest, ProgressSurvivesARestart) {
    store().LoadSavedData();
    store().AddNewPlayedData(Record(1, 2, 8, false, 10));
    store().AddNewPlayedData(Record(9, -2, 4, true, 16));
    store().SavePlayedData();
    Forget();
    store().LoadSavedData();
    ASSERT_EQ(store().allData->levelList.size(), 2u);
    const LevelData& a = *store().allData->levelList[0];
    EXPECT_EQ(a.placedPieces.size(), 10u);
    EXPECT_EQ(a.size, 8);
    // A 4 x 4 puzzle is complete at 16 pieces, while the 10 pieces of the first record are far
    // from the 64 it needs.
    EXPECT_TRUE(store().allData->levelList[1]->isComplete());
    EXPECT_TRUE(store().allData->levelList[1]->rotate);
}

TEST_F(GameProgressManagerTest, ExactAndPictureIdentities) {
    store().LoadSavedData();
    // All four records share the id 4. The first three also share the category, and adding does
    // not merge equal records, so six and sixAgain both stay.
    auto six = Record(4, 1, 6, false);
    auto sixRotated = Record(4, 1, 6, true);
    auto sixAgain = Record(4, 1, 6, false);
    store().AddNewPlayedData(six);
    store().AddNewPlayedData(sixRotated);
    store().AddNewPlayedData(sixAgain);
    store().AddNewPlayedData(Record(4, 2, 6, false));

    LevelData seven(4, 1, 7, false);
    // No record has size 7, so the exact lookup finds nothing. The picture lookup needs only the
    // id and the category and returns the last match in the list. The record of category 2 was
    // added later but is a different picture.
    EXPECT_EQ(store().GetPlayedData(&seven), nullptr);
    EXPECT_EQ(store().GetLastedPlayedData(&seven), sixAgain);
    LevelData query(4, 1, 6, false);
    EXPECT_EQ(store().GetPlayedData(&query), six);  // the first in list order
    EXPECT_EQ(store().GetPlayedData(nullptr), nullptr);
    EXPECT_EQ(store().GetLastedPlayedData(nullptr), nullptr);
    // The list holds one id for each record, so a picture played three times appears three times.
    EXPECT_EQ(store().GetPlayedListByCate(1), (std::vector<int>{4, 4, 4}));
    EXPECT_TRUE(store().GetPlayedListByCate(3).empty());
}

TEST_F(GameProgressManagerTest, RecordsAreSharedSoTheNextSaveWritesChangesMadeInPlace) {
    store().LoadSavedData();
    store().AddNewPlayedData(Record(2, 1, 4, false));
    LevelData query(2, 1, 4, false);
    auto record = store().GetPlayedData(&query);
    // The lookup gives out the stored record itself and not a copy. Changing it is enough, and it
    // needs no second add before the save.
    record->RecordPlacedPiece({3, 3});
    store().SavePlayedData();
    Forget();
    // No load is called after Forget(). The lookup reads the file by itself.
    EXPECT_EQ(store().GetPlayedData(&query)->placedPieces.size(), 1u);
}

TEST_F(GameProgressManagerTest, TheSortPutsUnfinishedFirstAndReachesTheFile) {
    store().LoadSavedData();
    store().AddNewPlayedData(Record(1, 1, 4, false, 16));  // complete
    store().AddNewPlayedData(Record(2, 1, 4, false, 1));
    store().AddNewPlayedData(Record(3, 1, 4, false, 16));  // complete
    store().AddNewPlayedData(Record(4, 1, 4, false, 0));
    // This call does the sorting. Without it the file would keep the order of adding, 1, 2, 3, 4.
    auto& list = store().GetPlayedList();
    EXPECT_EQ(&list, &store().allData->levelList);  // the stored list itself
    store().SavePlayedData();
    Forget();
    // The unfinished records 2 and 4 come first, then the complete 1 and 3. Inside each group the
    // earlier order is kept.
    EXPECT_EQ(store().GetPlayedListByCate(1), (std::vector<int>{2, 4, 1, 3}));
    LevelData anyOne(1, 1, 9, true);
    // Size 9 and the rotation match no record, but they do not count when looking for the picture.
    EXPECT_EQ(store().GetLastedPlayedData(&anyOne)->id, 1);
}

TEST_F(GameProgressManagerTest, DataClearEmptiesTheFileButTheNextSaveWritesTheRecordsBack) {
    // Clearing before anything was saved must not create an empty file.
    store().DataClear();
    EXPECT_FALSE(std::filesystem::exists(folder / "GameDataSaved.json"));  // no file: nothing made
    store().LoadSavedData();
    store().AddNewPlayedData(Record(5, 1, 4, false, 2));
    store().SavePlayedData();
    store().DataClear();
    // Only the file is emptied. The record is still in memory, as the next line checks.
    EXPECT_EQ(FileText(), "");
    EXPECT_EQ(store().allData->levelList.size(), 1u);
    Forget();
    store().LoadSavedData();
    EXPECT_TRUE(store().allData->levelList.empty());  // an empty file is an empty set
    // An empty file is a normal state after a clear, so it must not be set aside as damaged.
    EXPECT_TRUE(folder.FilesStartingWith("GameDataSaved.json.damaged-").empty());
}

TEST_F(GameProgressManagerTest, NothingIsWrittenBeforeTheFirstLoad) {
    TempFolder::Write(folder / "GameDataSaved.json", kGolden);
    // Before the first load there is nothing in memory. Writing that out would wipe the player's
    // file, so the save does nothing.
    store().SavePlayedData();
    EXPECT_EQ(FileText(), kGolden);
    EXPECT_EQ(store().allData, nullptr);
}

TEST_F(GameProgressManagerTest, LookupsBeforeTheFirstLoadReadTheFileInsteadOfLosingIt) {
    TempFolder::Write(folder / "GameDataSaved.json", kGolden);
    // Adding loads the file first. If it began with an empty list, the save below would replace
    // the two stored records with this single one.
    store().AddNewPlayedData(Record(8, 8, 8, false));
    store().SavePlayedData();
    Forget();
    EXPECT_EQ(store().GetPlayedListByCate(-1), (std::vector<int>{3}));
    EXPECT_EQ(store().GetPlayedListByCate(8), (std::vector<int>{8}));
}

TEST_F(GameProgressManagerTest, WhileOperatingLoadsAndSavesAreSkipped) {
    store().LoadSavedData();
    store().AddNewPlayedData(Record(1, 1, 4, false));
    // The flag is set by hand here, as if another load or save were still running.
    store().operating = true;
    store().SavePlayedData();
    EXPECT_FALSE(std::filesystem::exists(folder / "GameDataSaved.json"));
    // There is no file, so a load that really ran would leave an empty list. The record that is
    // still there shows that it was skipped.
    store().LoadSavedData();
    EXPECT_EQ(store().allData->levelList.size(), 1u);
}

TEST_F(GameProgressManagerTest, ADamagedFileIsKeptAsideAndTheGameStartsEmpty) {
    for (const auto& bad : testing_support::BadFilesLike(kGolden)) {
        SCOPED_TRACE(bad.name);
        // The copy set aside in the round before has to go, otherwise the count of one below would
        // be wrong.
        for (const auto& name : folder.FilesStartingWith("GameDataSaved.json.damaged-"))
            std::filesystem::remove(folder / name);
        TempFolder::Write(folder / "GameDataSaved.json", bad.bytes);
        Forget();

        store().LoadSavedData();
        // A failed read must clear the flag too, or every later load and save would be skipped.
        EXPECT_FALSE(store().operating);
        ASSERT_NE(store().allData, nullptr);
        EXPECT_TRUE(store().allData->levelList.empty());
        auto aside = folder.FilesStartingWith("GameDataSaved.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        // The copy must match byte for byte, so that nothing the player had is lost through the
        // recovery.
        EXPECT_EQ(TempFolder::Read(folder / aside[0]), bad.bytes);

        // The store has to work normally after the damage: it takes a record, saves it and reads
        // it back.
        store().AddNewPlayedData(Record(1, 1, 4, false, 1));
        store().SavePlayedData();
        Forget();
        store().LoadSavedData();
        EXPECT_EQ(store().allData->levelList.size(), 1u);
    }
}

TEST_F(GameProgressManagerTest, RecordsOfTheWrongShapeMakeTheFileDamaged) {
    // Each text breaks one rule: a fractional id, a coordinate given as text, a number for a flag,
    // a missing address, an id of 2^32, a coordinate beyond the float range, a null record and a
    // missing list.
    const char* cases[] = {
        R"({"levelList":[{"id":1.5,"cateId":1,"placedPieces":[],"size":4,"rotate":false,"bigUrl":"","thumbnailUrl":""}]})",
        R"({"levelList":[{"id":1,"cateId":1,"placedPieces":[{"x":"1","y":1}],"size":4,"rotate":false,"bigUrl":"","thumbnailUrl":""}]})",
        R"({"levelList":[{"id":1,"cateId":1,"placedPieces":[],"size":4,"rotate":0,"bigUrl":"","thumbnailUrl":""}]})",
        R"({"levelList":[{"id":1,"cateId":1,"placedPieces":[],"size":4,"rotate":false,"bigUrl":""}]})",
        R"({"levelList":[{"id":4294967296,"cateId":1,"placedPieces":[],"size":4,"rotate":false,"bigUrl":"","thumbnailUrl":""}]})",
        R"({"levelList":[{"id":1,"cateId":1,"placedPieces":[{"x":1e300,"y":1}],"size":4,"rotate":false,"bigUrl":"","thumbnailUrl":""}]})",
        R"({"levelList":[null]})",
        R"({"records":[]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Here one bad record rejects the whole text. The store is more lenient and keeps the good
        // records, as a later test shows.
        EXPECT_FALSE(jigsaw::GameProgressData::FromJson(text));
    }
    EXPECT_TRUE(jigsaw::GameProgressData::FromJson(R"({"levelList":[]})"));
}

TEST_F(GameProgressManagerTest, AWriteErrorIsSurvivedAndTheFlagCleared) {
    store().LoadSavedData();
    store().AddNewPlayedData(Record(1, 1, 4, false, 2));
    // A folder standing where the file belongs makes the replacement fail.
    std::filesystem::create_directories(folder / "GameDataSaved.json" / "in-the-way");
    // The failure is not passed on to the caller. The flag must be cleared and the records must
    // stay in memory, because the second save below succeeds only if both hold.
    store().SavePlayedData();
    EXPECT_FALSE(store().operating);
    std::filesystem::remove_all(folder / "GameDataSaved.json");
    store().SavePlayedData();
    Forget();
    store().LoadSavedData();
    EXPECT_EQ(store().allData->levelList.size(), 1u);
}

TEST_F(GameProgressManagerTest, AddressesThatAreNotUtf8DoNotStopTheSave) {
    store().LoadSavedData();
    auto record = Record(1, 1, 4, false, 1);
    // C3 opens a two-byte character, but '(' cannot be its second byte. Only the C3 is replaced,
    // by the three bytes of U+FFFD, and the '(' is kept.
    record->bigUrl = "pic\xC3(.jpg";
    store().AddNewPlayedData(record);
    store().SavePlayedData();
    Forget();
    store().LoadSavedData();
    ASSERT_EQ(store().allData->levelList.size(), 1u);
    EXPECT_EQ(store().allData->levelList[0]->bigUrl, "pic\xEF\xBF\xBD(.jpg");
    EXPECT_EQ(store().allData->levelList[0]->placedPieces.size(), 1u);
}

// A record as the game writes it, with `extra` fields spliced in after "id" (a later key of the
// same name is a duplicate).
std::string RecordText(int id, int size, const std::string& cells, const std::string& extra = "") {
    // The text has no played time, which the last test of this file relies on. With ",\"id\":9" as
    // the extra part, the record begins with id 1 followed by a second id of 9.
    return R"({"id":)" + std::to_string(id) + extra + R"(,"cateId":1,"placedPieces":[)" + cells +
           R"(],"size":)" + std::to_string(size) + R"(,"rotate":false,"bigUrl":"","thumbnailUrl":""})";
}

TEST_F(GameProgressManagerTest, ReadsRecordByRecordAndKeepsADamagedFileAside) {
    const std::string good = RecordText(1, 4, R"({"x":1,"y":1},{"x":4,"y":4})");
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> ids;  // the records kept
        std::size_t cellsOfFirst;
    };
    const auto list = [](const std::string& records) { return R"({"levelList":[)" + records + "]}"; };
    // Every text holds one readable record with two good cells, plus something to drop. On a grid
    // of size 4 a coordinate must be a whole number from 1 to 4, so 0, 5, 1.5 and 1e300 are left
    // out and two of six cells remain. In the case of a repeated cell, 1 and 1.0 are the same
    // place. Sizes 3 and 17 lie just outside the accepted ones.
    const Case cases[] = {
        {"a flag written as a number",
         list(good +
              R"(,{"id":2,"cateId":1,"placedPieces":[],"size":4,"rotate":1,"bigUrl":"","thumbnailUrl":""})"),
         {1},
         2},
        {"an id past 32 bits",
         list(
             good +
             R"(,{"id":4294967296,"cateId":1,"placedPieces":[],"size":4,"rotate":false,"bigUrl":"","thumbnailUrl":""})"),
         {1},
         2},
        {"a record that is no object", list(good + ",null,[1]"), {1}, 2},
        {"a record missing a field",
         list(good + R"(,{"id":2,"cateId":1,"placedPieces":[],"size":4})"),
         {1},
         2},
        {"sizes out of the slider's range",
         list(good + "," + RecordText(2, 3, "") + "," + RecordText(3, 17, "") + "," +
              RecordText(4, 100000, "")),
         {1},
         2},
        {"a coordinate that is no number",
         list(RecordText(1, 4, R"({"x":1,"y":1},{"x":"NaN","y":2},{"x":4,"y":4})")),
         {1},
         2},
        {"coordinates off the grid",
         list(RecordText(
             1, 4,
             R"({"x":1,"y":1},{"x":0,"y":1},{"x":5,"y":1},{"x":1.5,"y":2},{"x":1e300,"y":1},{"x":4,"y":4})")),
         {1},
         2},
        {"a cell twice",
         list(RecordText(1, 4, R"({"x":1,"y":1},{"x":1,"y":1},{"x":4,"y":4},{"x":1.0,"y":1})")),
         {1},
         2},
        {"the list twice keeps the first", R"({"levelList":[)" + good + R"(],"levelList":[]})", {1}, 2},
        {"a record's key twice keeps the first",
         list(RecordText(1, 4, R"({"x":1,"y":1},{"x":4,"y":4})", ",\"id\":9")),
         {1},
         2},
        {"bytes after a NUL", list(good) + std::string(1, '\0') + R"({"levelList":[]})", {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& name : folder.FilesStartingWith("GameDataSaved.json.damaged-"))
            std::filesystem::remove(folder / name);
        TempFolder::Write(folder / "GameDataSaved.json", c.text);
        // The store must be dropped in each round, so that the load reads the text written just
        // now.
        Forget();

        store().LoadSavedData();
        std::vector<int> ids;
        for (const auto& record : store().allData->levelList) ids.push_back(record->id);
        EXPECT_EQ(ids, c.ids);
        // The next line reads the first record, so the test has to stop here if the list is empty.
        ASSERT_FALSE(store().allData->levelList.empty());
        EXPECT_EQ(store().allData->levelList[0]->placedPieces.size(), c.cellsOfFirst);
        const auto aside = folder.FilesStartingWith("GameDataSaved.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempFolder::Read(folder / aside[0]), c.text) << "the whole file as it was";
        // Nothing was added or changed by hand. Repairing the list on load is enough to mark it as
        // unsaved.
        EXPECT_TRUE(store().HasUnsavedChanges()) << "what was read replaces the file at the next save";
        store().SavePlayedData();
        // The strict reader must accept the result, which shows that the dropped parts did not
        // find their way back into the file.
        EXPECT_TRUE(jigsaw::GameProgressData::FromJson(FileText())) << "the rewritten file is clean";
    }
}

TEST_F(GameProgressManagerTest, AFolderInThePlaceOfTheFileIsLeftAloneAndNeverWritten) {
    // The folder is not empty, so the check further down can tell whether its contents survived.
    std::filesystem::create_directories(folder / "GameDataSaved.json" / "player's things");
    // The notice is shared by the whole process, so one left over from an earlier test must not be
    // counted here.
    engine::StorageNotice::Reset();
    testing::internal::CaptureStderr();
    store().LoadSavedData();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("GameDataSaved.json"), std::string::npos) << said;
    // The player is told that progress is not being kept, while the error output names the file.
    EXPECT_EQ(engine::StorageNotice::TakeMessage(),
              engine::StorageNotice::MessageFor(engine::StorageNotice::Problem::Unsaved));
    EXPECT_TRUE(store().allData->levelList.empty());
    store().AddNewPlayedData(Record(1, 1, 4, false, 2));
    // After the failed read the store no longer tries to write, so even a newly added record does
    // not count as waiting.
    EXPECT_FALSE(store().HasUnsavedChanges()) << "nothing for the coalesced save to retry";
    store().SavePlayedData();
    store().DataClear();
    // Neither the save nor the clear may touch what is in the folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "GameDataSaved.json" / "player's things"));
    EXPECT_TRUE(folder.FilesStartingWith("GameDataSaved.json.damaged-").empty())
        << "a read error is no damage";
    // Taking the message removes it, and the later save and clear must not raise it again.
    EXPECT_FALSE(engine::StorageNotice::TakeMessage()) << "told once";
}

TEST_F(GameProgressManagerTest, AFileWithoutPlayedTimesReadsWithTheClockAtZero) {
    TempFolder::Write(folder / "GameDataSaved.json", R"({"levelList":[)" + RecordText(1, 4, "") + "]}");
    store().LoadSavedData();
    ASSERT_EQ(store().allData->levelList.size(), 1u);
    // The missing time is the one gap that is accepted: the record is kept with 0, and the file is
    // not treated as damaged.
    EXPECT_EQ(store().allData->levelList[0]->playedTime, 0.0);
    EXPECT_TRUE(folder.FilesStartingWith("GameDataSaved.json.damaged-").empty());
}

}  // namespace
