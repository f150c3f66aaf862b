/*
 * Checks the typed values layered over two key-value stores: int lists, date-times, bools,
 * counters, and what reaches disk. Behaviour the stores share is run through a table of function
 * pointers, so one test body drives both, while the text encoding is also checked directly.
 * ForgetStores stands in for a restart: it drops what is in memory, so a later read can only find
 * what Save or Flush wrote before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "storage/CGamePrefs.h"
#include "storage/KVStorage.h"
#include "support/DataFolderFixture.h"

namespace {

using jigsaw::CGamePrefs;
using jigsaw::DateTime;
using jigsaw::KVStorage;
using jigsaw::PrefsEncoding;

// The base gives each test its own folder and forgotten stores, so a key like "n" can be reused
// across tests.
class PrefsFacadeTest : public testing_support::DataFolderFixture {};

// Both facades offer the same list and date-time conveniences, each on its own store.
struct Facade {
    const char* name;
    void (*setIntList)(const std::string&, const std::vector<int>&);
    std::optional<std::vector<int>> (*getIntList)(const std::string&);
    void (*setDateTime)(const std::string&, const std::optional<DateTime>&);
    // Default arguments do not travel through a function pointer, so calls made here must pass the
    // fallback explicitly, std::nullopt included.
    DateTime (*getDateTime)(const std::string&, const std::optional<DateTime>&);
    void (*setString)(const std::string&, const std::string&);
    bool (*hasKey)(const std::string&);
};

const Facade kFacades[] = {
    {"CGamePrefs", &CGamePrefs::SetIntList, &CGamePrefs::GetIntList, &CGamePrefs::SetDateTime,
     &CGamePrefs::GetDateTime, &CGamePrefs::SetString, &CGamePrefs::HasKey},
    {"KVStorage", &KVStorage::SetIntList, &KVStorage::GetIntList, &KVStorage::SetDateTime,
     &KVStorage::GetDateTime, &KVStorage::SetString, &KVStorage::HasKey},
};

TEST_F(PrefsFacadeTest, IntListsKeepTheirOrderAndAnEmptyListDeletesTheKey) {
    for (const auto& f : kFacades) {
        SCOPED_TRACE(f.name);
        f.setIntList("k", {3, 1, 2});
        EXPECT_EQ(f.getIntList("k"), (std::vector<int>{3, 1, 2}));
        f.setIntList("k", {-7});
        EXPECT_EQ(f.getIntList("k"), (std::vector<int>{-7}));
        // An empty list leaves no key behind, so reading it back gives no value rather than an
        // empty vector.
        f.setIntList("k", {});
        EXPECT_FALSE(f.hasKey("k"));
        EXPECT_FALSE(f.getIntList("k"));
    }
    EXPECT_EQ(PrefsEncoding::IntListText({3, 1, 2}), "3,1,2");
    // The lowest int is written as a subtraction because 2147483648 alone does not fit in an int.
    EXPECT_EQ(PrefsEncoding::IntListText({-2147483647 - 1, 0}), "-2147483648,0");
}

TEST_F(PrefsFacadeTest, AListWithAPieceThatIsNotAnIntegerIsAnError) {
    for (const auto& f : kFacades) {
        SCOPED_TRACE(f.name);
        // The empty text is an error here because the key exists; only a missing key reads as no
        // list. 99999999999 is all digits but overflows an int.
        for (const char* text : {"1,,2", "1,x", "", "1,2,", "99999999999", "1.5"}) {
            f.setString("k", text);
            EXPECT_THROW(f.getIntList("k"), std::invalid_argument) << text;
        }
    }
    EXPECT_EQ(PrefsEncoding::ParseIntList(" 4,+5,-6 "), (std::vector<int>{4, 5, -6}));
}

DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return DateTime{local_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

TEST_F(PrefsFacadeTest, DateTimesRoundTripToTheSecondAndFallBackWhenUnreadable) {
    const DateTime when = At(2024, 6, 11, 18, 5, 9);
    const DateTime fallback = At(2001, 9, 9, 1, 46, 40);
    for (const auto& f : kFacades) {
        SCOPED_TRACE(f.name);
        // The fraction is cut off, not rounded: 18:05:09.7 must read back as 18:05:09, not
        // 18:05:10.
        f.setDateTime("t", when + std::chrono::milliseconds(700));
        EXPECT_EQ(f.getDateTime("t", std::nullopt), when);

        // Unlike a malformed int list, which throws, unreadable date text quietly yields the
        // fallback.
        f.setString("t", "next tuesday");
        EXPECT_EQ(f.getDateTime("t", fallback), fallback);
        f.setDateTime("t", std::nullopt);
        EXPECT_FALSE(f.hasKey("t"));
        EXPECT_EQ(f.getDateTime("t", fallback), fallback);
    }
    EXPECT_EQ(PrefsEncoding::DateTimeText(when), "2024-06-11 18:05:09");
}

TEST_F(PrefsFacadeTest, WithoutADefaultAnUnreadableDateTimeIsTheServersNow) {
    using Foundation::TimeUtil;
    TimeUtil::SetServerClock([] { return 1700000000; });
    EXPECT_EQ(CGamePrefs::GetDateTime("absent"), TimeUtil::UnixTimeStampToDateTime(1700000000));
    KVStorage::SetString("bad", "31/02/2024");
    EXPECT_EQ(KVStorage::GetDateTime("bad"), TimeUtil::UnixTimeStampToDateTime(1700000000));
    // The clock is process-wide, so it is reset for later tests; a failed EXPECT above does not
    // stop the test from getting here.
    TimeUtil::SetServerClock({});
}

TEST_F(PrefsFacadeTest, DateTimeTextRejectsMalformedValues) {
    for (const char* text : {"2024-13-01 00:00:00", "2024-02-30 10:00:00", "2024-06-11",
                             "2024-06-11 25:00:00", "2024-06-11 10:00:00x", ""}) {
        EXPECT_FALSE(PrefsEncoding::ParseDateTime(text)) << text;
    }
    // 2024 is a leap year, so 29 February passes where the 30th was refused above.
    EXPECT_EQ(PrefsEncoding::ParseDateTime("2024-02-29 23:59:59"), At(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(PrefsEncoding::ParseDateTime(PrefsEncoding::DateTimeText(At(1, 1, 1, 0, 0, 0))),
              At(1, 1, 1, 0, 0, 0));
}

TEST_F(PrefsFacadeTest, EngineStoreBoolsAreOneAndZero) {
    CGamePrefs::SetBool("rated", true);
    EXPECT_EQ(CGamePrefs::GetInt("rated"), 1);
    CGamePrefs::SetBool("rated", false);
    // The default of -1 shows that a 0 is really stored, not that the key is missing.
    EXPECT_EQ(CGamePrefs::GetInt("rated", -1), 0);
    CGamePrefs::SetInt("rated", 2);
    EXPECT_FALSE(CGamePrefs::GetBool("rated", true));  // only exactly 1 is true
    EXPECT_TRUE(CGamePrefs::GetBool("absent", true));
}

TEST_F(PrefsFacadeTest, AddIntStartsFromValueWhenTheKeyIsAbsent) {
    CGamePrefs::AddInt("n", 5);
    EXPECT_EQ(CGamePrefs::GetInt("n"), 5);
    // Adds to the stored 5, giving 5 - 8 = -3, so a counter may go below zero.
    CGamePrefs::AddInt("n", -8);
    EXPECT_EQ(CGamePrefs::GetInt("n"), -3);
}

TEST_F(PrefsFacadeTest, EngineStoreValuesSurviveARestartAfterSave) {
    CGamePrefs::SetInt("GameSkinIndex_Key", 2);
    CGamePrefs::SetString("GUIDE_CONTROLLER_DATA_KEY", "[0,1]");
    CGamePrefs::Save();
    ForgetStores();
    EXPECT_EQ(CGamePrefs::GetInt("GameSkinIndex_Key"), 2);
    EXPECT_EQ(CGamePrefs::GetString("GUIDE_CONTROLLER_DATA_KEY"), "[0,1]");
}

TEST_F(PrefsFacadeTest, FileStoreChangesReachTheFileOnlyOnFlush) {
    KVStorage::SetBool("vibrate_switch", false);
    KVStorage::SetInt("n", 4);
    ForgetStores();
    EXPECT_TRUE(KVStorage::GetBool("vibrate_switch", true));  // never flushed
    // Set again because the forget above discarded it.
    KVStorage::SetBool("vibrate_switch", false);
    KVStorage::SetFloat("f", 1.5f);
    ASSERT_TRUE(KVStorage::Flush());
    ForgetStores();
    EXPECT_FALSE(KVStorage::GetBool("vibrate_switch", true));
    EXPECT_EQ(KVStorage::GetFloat("f"), 1.5f);
    EXPECT_EQ(KVStorage::GetInt("absent"), 0);  // the store's own default without one given
}

TEST_F(PrefsFacadeTest, FileStoreDeleteAllDeletesTheFile) {
    KVStorage::SetString("s", "v");
    KVStorage::Flush();
    // Proves the file existed, so its absence after DeleteAll, with no Flush in between, means
    // something.
    ASSERT_TRUE(std::filesystem::exists(folder / "SecurePrefs.dat"));
    KVStorage::DeleteAll();
    EXPECT_FALSE(std::filesystem::exists(folder / "SecurePrefs.dat"));
    EXPECT_EQ(KVStorage::GetString("s", "gone"), "gone");
    ForgetStores();
    EXPECT_EQ(KVStorage::GetString("s", "gone"), "gone");
}

}  // namespace
