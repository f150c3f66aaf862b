/*
 * Tests the hint and coin counters, which live in CGamePrefs and announce each change through an
 * event. The fixture listens to both events and records the values they carry, so a test can check
 * the stored number and the notification together. The manager is one shared instance, so the
 * listeners have to be removed after each test.
 */
#include "storage/CurrencyManager.h"

#include <gtest/gtest.h>

#include "storage/CGamePrefs.h"
#include "support/DataFolderFixture.h"

namespace {

using jigsaw::CurrencyManager;

class CurrencyManagerTest : public testing_support::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        currency().EvtHintsChange.Add([this](int v) { hintEvents.push_back(v); });
        currency().EvtMoneyChange.Add([this](int v) { coinEvents.push_back(v); });
    }
    void TearDown() override {
        // The listeners capture this fixture, and the manager outlives it. If they stayed, an
        // event in a later test would call into a destroyed object.
        currency().EvtHintsChange.Clear();
        currency().EvtMoneyChange.Clear();
        DataFolderFixture::TearDown();
    }
    static CurrencyManager& currency() { return CurrencyManager::Instance(); }

    std::vector<int> hintEvents;
    std::vector<int> coinEvents;
};

TEST_F(CurrencyManagerTest, AFreshInstallationHasThreeHintsAndAHundredCoinsWithoutStoringThem) {
    EXPECT_EQ(currency().HintCount(), 3);
    EXPECT_EQ(currency().Coins(), 100);
    EXPECT_FALSE(jigsaw::CGamePrefs::HasKey("Hints_Count"));
    EXPECT_FALSE(jigsaw::CGamePrefs::HasKey("Coins"));
}

TEST_F(CurrencyManagerTest, ReductionsThatWouldGoBelowZeroAreRefusedSilently) {
    struct Case {
        int stored;
        int reduce;
        bool accepted;
        int left;
    } cases[] = {
        {1, 1, true, 0},                     // the last hint can be spent
        {0, 1, false, 0},                    // none left: refused, no event
        {3, 0, true, 3},                     // a zero reduction still writes and tells listeners
        {2, 5, false, 2}, {2, -1, true, 3},  // no check against negative amounts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " - " << c.reduce);
        jigsaw::CGamePrefs::SetInt("Hints_Count", c.stored);
        hintEvents.clear();
        EXPECT_EQ(currency().ReduceHint(c.reduce), c.accepted);
        EXPECT_EQ(currency().HintCount(), c.left);
        // The event carries the new count and not the amount taken. A refusal must leave the list
        // empty.
        EXPECT_EQ(hintEvents, c.accepted ? std::vector<int>{c.left} : std::vector<int>{});
    }
}

TEST_F(CurrencyManagerTest, EveryChangeRaisesExactlyOneEventOfItsCounter) {
    // Adding has no lower limit: 3 + 1 = 4, then 4 - 10 = -6. The coins go from 100 to 125 and to
    // 0, and the refused last coin raises no event.
    currency().AddHint(1);
    currency().AddHint(-10);
    currency().AddCoins(25);
    EXPECT_TRUE(currency().ReduceCoins(125));
    EXPECT_FALSE(currency().ReduceCoins(1));
    EXPECT_EQ(hintEvents, (std::vector<int>{4, -6}));
    EXPECT_EQ(coinEvents, (std::vector<int>{125, 0}));
    EXPECT_EQ(currency().HintCount(), -6);
    EXPECT_EQ(currency().Coins(), 0);
}

TEST_F(CurrencyManagerTest, CountersSurviveARestartAfterTheStoreIsSaved) {
    currency().AddHint(2);
    // ForgetStores drops what is only in memory, so the save must come first.
    jigsaw::CGamePrefs::Save();
    ForgetStores();
    EXPECT_EQ(currency().HintCount(), 5);
}

}  // namespace
