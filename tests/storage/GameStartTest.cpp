// The stores as a player meets them across starts of the game: what the pause and quit save keeps,
// and a data folder whose files were damaged in every way a player's folder can be.
#include <gtest/gtest.h>

#include "storage/CGamePrefs.h"
#include "storage/CurrencyManager.h"
#include "storage/GameOptions.h"
#include "storage/GameStores.h"
#include "storage/KVStorage.h"
#include "storage/ProgressFixture.h"
#include "support/BadFiles.h"

namespace {

using jigsaw::CurrencyManager;
using jigsaw::KVStorage;
using testing_support::TempFolder;

class GameStartTest : public storage_test::ProgressFixture {
protected:
    // A new process: nothing in memory, only what reached the files.
    void Restart() {
        Forget();
        ForgetStores();
        store().LoadSavedData();
    }

    // What the player did in one session: a started puzzle, a spent hint, vibration off.
    void Play() {
        store().AddNewPlayedData(Record(4, 2, 6, true, 5));
        ASSERT_TRUE(CurrencyManager::Instance().ReduceHint(1));
        KVStorage::SetBool("vibrate_switch", false);
        KVStorage::Flush();
    }

    void ExpectPlayedSessionKept() {
        ASSERT_EQ(store().allData->levelList.size(), 1u);
        EXPECT_EQ(store().allData->levelList[0]->placedPieces.size(), 5u);
        EXPECT_EQ(CurrencyManager::Instance().HintCount(), 2);
        EXPECT_FALSE(KVStorage::GetBool("vibrate_switch", true));
    }
};

TEST_F(GameStartTest, ThePauseAndQuitSaveKeepsProgressAndCounters) {
    Restart();
    Play();
    Restart();  // killed before any save: the counters and the puzzle were only in memory
    EXPECT_TRUE(store().allData->levelList.empty());
    EXPECT_EQ(CurrencyManager::Instance().HintCount(), 3);

    Play();
    jigsaw::GameStores::SaveAll();
    Restart();
    ExpectPlayedSessionKept();
}

TEST_F(GameStartTest, ForgettingAllStoresIsARestartThatKeepsOnlyWhatWasSaved) {
    Restart();
    jigsaw::GameOptions::Instance().SetIsMusicOn(false);
    jigsaw::GameStores::SaveAll();
    store().AddNewPlayedData(Record(1, 1, 3, false, 1));  // never saved
    jigsaw::GameOptions::Instance().SetIsSoundEffectsOn(false);
    jigsaw::CGamePrefs::SetInt("GameSkinIndex_Key", 2);

    jigsaw::GameStores::ForgetAll();
    EXPECT_EQ(store().allData, nullptr);
    EXPECT_FALSE(jigsaw::GameOptions::Instance().IsMusicOn());
    EXPECT_TRUE(jigsaw::GameOptions::Instance().IsSoundEffectsOn());
    EXPECT_FALSE(jigsaw::CGamePrefs::HasKey("GameSkinIndex_Key"));
    EXPECT_TRUE(store().GetPlayedListByCate(1).empty());
}

TEST_F(GameStartTest, DamagedFilesAreKeptAsideTheGameStartsFreshAndTheNextSaveIsGood) {
    const char* files[] = {"GameDataSaved.json", "PlayerPrefs.json", "SecurePrefs.dat"};
    Restart();
    Play();
    jigsaw::GameStores::SaveAll();
    std::map<std::string, std::string> good;
    for (const char* name : files) good[name] = TempFolder::Read(folder / name);
    const auto key = TempFolder::Read(folder / "SecurePrefs.key");

    std::vector<std::pair<std::string, std::map<std::string, std::string>>> cases;
    for (const char* name : files) {
        for (const auto& bad : testing_support::BadFilesLike(good[name]))
            cases.push_back({std::string(name) + " " + bad.name, {{name, bad.bytes}}});
        cases.push_back({std::string(name) + " Empty", {{name, ""}}});
    }
    std::string flipped = good["SecurePrefs.dat"];
    flipped[flipped.size() / 2] ^= 0x20;
    cases.push_back({"SecurePrefs.dat FlippedByte", {{"SecurePrefs.dat", flipped}}});
    std::map<std::string, std::string> allBad;
    for (const char* name : files) allBad[name] = good[name].substr(0, good[name].size() / 3);
    cases.push_back({"AllTruncated", allBad});

    for (const auto& [caseName, damage] : cases) {
        SCOPED_TRACE(caseName);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
        for (const char* name : files) TempFolder::Write(folder / name, good[name]);
        TempFolder::Write(folder / "SecurePrefs.key", key);
        for (const auto& [name, bytes] : damage) TempFolder::Write(folder / name, bytes);

        Restart();
        // Only the damaged stores start fresh; "Empty" progress is what clearing leaves, not damage.
        const bool progressDamaged =
            damage.count("GameDataSaved.json") && !damage.at("GameDataSaved.json").empty();
        EXPECT_EQ(store().allData->levelList.size(), damage.count("GameDataSaved.json") ? 0u : 1u);
        EXPECT_EQ(CurrencyManager::Instance().HintCount(), damage.count("PlayerPrefs.json") ? 3 : 2);
        EXPECT_EQ(KVStorage::GetBool("vibrate_switch", true), damage.count("SecurePrefs.dat") != 0);
        for (const auto& [name, bytes] : damage) {
            if (name == "GameDataSaved.json" && !progressDamaged) continue;
            auto aside = folder.FilesStartingWith(name + ".damaged-");
            ASSERT_EQ(aside.size(), 1u) << name;
            EXPECT_EQ(TempFolder::Read(folder / aside[0]), bytes) << name;
        }

        Forget();  // a fresh set in memory, as the player builds it up again
        store().LoadSavedData();
        store().allData->levelList.clear();
        CurrencyManager::Instance().AddHint(3 - CurrencyManager::Instance().HintCount());
        Play();
        jigsaw::GameStores::SaveAll();
        Restart();
        ExpectPlayedSessionKept();
    }
}

}  // namespace
