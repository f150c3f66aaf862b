/*
 * Checks what happens to a stored file that cannot be read in full. MoveAside renames it to a name
 * with .damaged- in it; Load reads the file, passes the bytes to a decode function and acts on the
 * status it returns. Depending on that, the file stays, is copied aside or is moved aside, and the
 * caller gets an outcome with a value if there is one. The tests check the folder afterwards as
 * well as the result.
 */
#include "engine/storage/DamagedFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "support/TempFolder.h"

namespace {

using testing_support::TempFolder;

TEST(DamagedFileTest, MovesTheFileAsideWithItsBytesAndNeverReplacesAnEarlierOne) {
    TempFolder folder;
    auto file = folder / "save.json";
    TempFolder::Write(file, "first");
    auto firstAside = engine::DamagedFile::MoveAside(file);
    TempFolder::Write(file, "second");
    auto secondAside = engine::DamagedFile::MoveAside(file);

    // Stops the test here if either is empty, since both are dereferenced below.
    ASSERT_TRUE(firstAside && secondAside);
    // Both moves start from the same file name, so a fixed target name would let the second
    // overwrite the first.
    EXPECT_NE(*firstAside, *secondAside);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(TempFolder::Read(*firstAside), "first");
    EXPECT_EQ(TempFolder::Read(*secondAside), "second");
    EXPECT_EQ(folder.FilesStartingWith("save.json.damaged-").size(), 2u);
}

TEST(DamagedFileTest, NoFileMeansNothingToMove) {
    TempFolder folder;
    EXPECT_FALSE(engine::DamagedFile::MoveAside(folder / "absent.json"));
}

TEST(DamagedFileTest, LoadKeepsWhatItCannotReadAndNeverLosesTheOriginal) {
    using Decoded = engine::DamagedFile::Decoded<int>;
    using Outcome = engine::DamagedFile::Outcome;
    // "42" reads; "4x" reads partly as 4; "key?" waits for its key; anything else is garbage.
    std::function<Decoded(std::string_view)> decode = [](std::string_view b) -> Decoded {
        if (b == "42") return {42, Decoded::Status::Clean, ""};
        if (b == "4x") return {4, Decoded::Status::Damaged, "x"};
        if (b == "key?") return {std::nullopt, Decoded::Status::Blocked, "no key"};
        return {std::nullopt, Decoded::Status::Unusable, "garbage"};
    };
    // One stored state and what Load should make of it: the result handed back, whether the file
    // is still in place, and how many .damaged- copies lie beside it.
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no file; "/": a folder in its place
        Outcome outcome;
        std::optional<int> value;
        bool fileStays;
        std::size_t asideCopies;
    };
    // Take "4x": decode returns 4 as Damaged, so Load reports Repaired with the value 4, keeps the
    // file and leaves one copy aside. "garbage" yields no value, so the file itself becomes the
    // copy.
    const Case cases[] = {
        {"absent", nullptr, Outcome::Absent, std::nullopt, false, 0},
        {"clean", "42", Outcome::Clean, 42, true, 0},
        {"partly damaged: a copy aside, the file stays for its rewrite", "4x", Outcome::Repaired, 4, true, 1},
        {"nothing readable: moved aside", "garbage", Outcome::Replaced, std::nullopt, false, 1},
        {"its key unreadable: left alone", "key?", Outcome::Unreadable, std::nullopt, true, 0},
        {"a folder in its place: left alone", "/", Outcome::Unreadable, std::nullopt, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for every case, so copies set aside by one are not counted in the next.
        TempFolder folder;
        auto file = folder / "value.txt";
        if (c.bytes != nullptr && std::string_view(c.bytes) == "/")
            std::filesystem::create_directories(file / "inside");
        else if (c.bytes != nullptr)
            TempFolder::Write(file, c.bytes);

        auto loaded = engine::DamagedFile::Load<int>(file, decode);
        EXPECT_EQ(loaded.outcome, c.outcome);
        EXPECT_EQ(loaded.value, c.value);
        EXPECT_EQ(std::filesystem::exists(file), c.fileStays);
        const auto aside = folder.FilesStartingWith("value.txt.damaged-");
        // Must hold before aside[0] is read. It also means bytes is not null there, as the case
        // without a file expects no copies.
        ASSERT_EQ(aside.size(), c.asideCopies);
        if (!aside.empty())
            EXPECT_EQ(TempFolder::Read(folder / aside[0]), c.bytes) << "the bytes as they were";
        if (c.fileStays && c.bytes != nullptr && std::string_view(c.bytes) != "/")
            EXPECT_EQ(TempFolder::Read(file), c.bytes) << "untouched until its store saves";
    }
}

TEST(DamagedFileTest, ALinkIsRefusedWhenLinksAreNotFollowed) {
    TempFolder folder;
    TempFolder::Write(folder / "elsewhere", "42");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "value.txt");
    using Decoded = engine::DamagedFile::Decoded<int>;
    // Accepts any bytes, so an Unreadable outcome can only come from the link and not from the
    // content.
    std::function<Decoded(std::string_view)> decode = [](std::string_view) -> Decoded {
        return {42, Decoded::Status::Clean, ""};
    };
    EXPECT_EQ(engine::DamagedFile::Load<int>(folder / "value.txt", decode, false).outcome,
              engine::DamagedFile::Outcome::Unreadable);
    EXPECT_EQ(engine::DamagedFile::Load<int>(folder / "value.txt", decode, true).value, 42);
    // Neither load moved the link aside or put a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "value.txt"));
}

}  // namespace
