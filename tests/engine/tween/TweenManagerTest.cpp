/*
 * Checks how the manager runs many tweens together: which clock they follow, how they are found
 * and killed by target, and what happens when callbacks create or kill tweens during an update.
 * The tests build linear tweens through the shared fixture, so an expected value is simply the
 * elapsed share of the distance. Tweens inside a sequence are advanced by that sequence, yet can
 * still be killed one by one through their target. Several callbacks capture locals by reference,
 * and those locals must outlive the steps that fire them.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using TweenManagerTest = TweenTest;

TEST_F(TweenManagerTest, RealTimeTweensRunWhileTheTimeScaleIsZeroAndScaledOnesWait) {
    float scaled = 0;
    float realTime = 0;
    float realSequence = 0;
    Linear(scaled, 1, 1);
    Linear(realTime, 1, 1)->SetUpdate(true);
    // The real-time setting is made on the sequence alone, and the nested tween follows it.
    Tweens::NewSequence()->Append(Linear(realSequence, 1, 1))->SetUpdate(true);
    for (int i = 0; i < 4; ++i) TweenManager::Main().Update(0, 0.125f);  // time scale 0
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(realTime, 0.5f);
    EXPECT_FLOAT_EQ(realSequence, 0.5f);
    // The first argument is scaled time and the second real time: real time goes from 0.5 to
    // 0.625, while scaled time moves for the first time, to 0.25.
    TweenManager::Main().Update(0.25f, 0.125f);  // fast forward: scaled time runs at twice the real rate
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(realTime, 0.625f);
}

TEST_F(TweenManagerTest, KillByTargetStopsOnlyThatTargetsTweensNestedOnesIncluded) {
    int piece = 0;
    int other = 0;
    float pieceX = 0, pieceY = 0, otherX = 0;
    // The target is just an address to match on; the tween changes pieceX, not piece.
    Linear(pieceX, 10, 1)->SetTarget(&piece);
    Linear(otherX, 10, 1)->SetTarget(&other);
    auto sequence = Tweens::NewSequence();
    float sibling = 0;
    sequence->Append(Linear(pieceY, 10, 1)->SetTarget(&piece))->Join(Linear(sibling, 10, 1));
    Step(0.25f);

    // One tween stands alone and one sits inside the sequence; both are counted.
    EXPECT_EQ(Tweens::Kill(&piece), 2);
    EXPECT_EQ(Tweens::Kill(nullptr), 0) << "untargeted tweens are not a target";
    Step(0.25f);
    EXPECT_FLOAT_EQ(pieceX, 2.5f);
    EXPECT_FLOAT_EQ(pieceY, 2.5f) << "a killed nested tween no longer moves its value";
    EXPECT_FLOAT_EQ(sibling, 5) << "the rest of its sequence plays on";
    EXPECT_FLOAT_EQ(otherX, 5);
    EXPECT_TRUE(sequence->IsActive());
    // Tweens killed earlier are not counted again.
    EXPECT_EQ(Tweens::Kill(&piece), 0);
}

TEST_F(TweenManagerTest, KillByTargetFollowsTargetsSetOrChangedAtAnyTime) {
    int a = 0, b = 0;
    float x = 0, y = 0, z = 0;
    auto aimedLate = Linear(x, 10, 1);
    auto moved = Linear(y, 10, 1)->SetTarget(&a);
    // The target of the nested tween is set after it has joined the sequence, so the lookup must
    // follow changes there too.
    auto sequence = Tweens::NewSequence();
    auto nested = Linear(z, 10, 1);
    sequence->Append(nested);
    Step(0.25f);
    aimedLate->SetTarget(&b);
    moved->SetTarget(&b);
    nested->SetTarget(&b);
    EXPECT_EQ(Tweens::Kill(&a), 0) << "the old target no longer reaches a tween aimed elsewhere";
    // One tween gained its target late, one was moved from a, and one is nested.
    EXPECT_EQ(Tweens::Kill(&b), 3);
    EXPECT_FALSE(aimedLate->IsActive());
    EXPECT_FALSE(moved->IsActive());
    EXPECT_FALSE(nested->IsActive());
    EXPECT_TRUE(sequence->IsActive()) << "only the nested tween was on the target";
}

TEST_F(TweenManagerTest, KillByTargetAmongThousandsStopsJustThatTargetsTweens) {
    // A board's worth of pieces, each with its scatter tween, killed one piece at a time.
    std::vector<int> pieces(2000);
    std::vector<float> values(pieces.size(), 0);
    // Both vectors already have their full size, so the element addresses used as targets and
    // captured by the tweens stay valid.
    for (std::size_t i = 0; i < pieces.size(); ++i) Linear(values[i], 1, 1)->SetTarget(&pieces[i]);
    Step(0.5f);
    // Kills the even pieces with completion, which puts them at 1. The odd ones go on to 0.5 +
    // 0.25 = 0.75.
    for (std::size_t i = 0; i < pieces.size(); i += 2) EXPECT_EQ(Tweens::Kill(&pieces[i], true), 1);
    Step(0.25f);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        ASSERT_FLOAT_EQ(values[i], i % 2 == 0 ? 1.0f : 0.75f) << "piece " << i;
    EXPECT_EQ(Tweens::ActiveCount(), 1000);
    Step(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::Kill(&pieces[1]), 0) << "finished tweens are no longer found by their target";
}

TEST_F(TweenManagerTest, KillByTargetCompletingPutsValuesAtTheirEnds) {
    int piece = 0;
    float x = 0, y = 0;
    Linear(x, 10, 1)->SetTarget(&piece);
    Tweens::NewSequence()->Append(Linear(y, 4, 1)->SetTarget(&piece));
    Step(0.25f);
    // Completing applies to the nested tween as well, so y jumps from 1 to its end at 4.
    EXPECT_EQ(Tweens::Kill(&piece, true), 2);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 4);
}

TEST_F(TweenManagerTest, KillAllAndActiveCount) {
    float a = 0, b = 0;
    Linear(a, 1, 1);
    Linear(b, 1, 1)->SetLoops(-1);
    Tweens::NewSequence()->Append(Linear(a, 2, 1));
    // The sequence counts as one and its nested tween adds nothing: two tweens and one sequence
    // make 3.
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    Step(0.5f);
    EXPECT_EQ(Tweens::KillAll(), 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::KillAll(), 0);
}

TEST_F(TweenManagerTest, TweensMadeInCallbacksStartNextFrame) {
    float x = 0, y = 0;
    std::shared_ptr<Tweener<float>> follow;
    // Runs inside the update that finishes x. The new tween must not receive that frame's delta,
    // or y would already be at 0.5 after the first step.
    Linear(x, 1, 0.5f)->OnComplete([&] { follow = Linear(y, 1, 1); });
    Step(0.5f);
    ASSERT_TRUE(follow);
    EXPECT_FLOAT_EQ(y, 0) << "made during this frame, moves from the next";
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenManagerTest, KillingFromInsideCallbacks) {
    float a = 0, b = 0, c = 0;
    std::shared_ptr<Tweener<float>> second;
    bool completed = false;
    int kills = 0;
    // The first tween kills the one after it before that one moves in this frame.
    Linear(a, 1, 1)->OnUpdate([&] { second->Kill(); });
    second = Linear(b, 1, 1);
    // A tween that kills itself from its own update stops there, without completing.
    auto self = Linear(c, 1, 1);
    // Captures a raw pointer, since a shared one would make the tween own itself through its
    // callback.
    self->OnUpdate([&, raw = self.get()] { raw->Kill(); })
        ->OnComplete([&] { completed = true; })
        ->OnKill([&] { ++kills; });
    // One step past the end of all three, so the self-killing tween has reached 1 and would
    // complete if the kill did not take effect at once.
    Step(2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(c, 1) << "the value it reached in that step stays";
}

TEST_F(TweenManagerTest, KillAllFromACallbackAndKillInOnComplete) {
    float a = 0, b = 0;
    int kills = 0;
    // KillAll also reaches the tween whose completion is running, and auto-kill would follow. The
    // count of 2 shows that each OnKill ran once.
    Linear(a, 1, 0.5f)->OnComplete([] { Tweens::KillAll(); })->OnKill([&] { ++kills; });
    Linear(b, 1, 1)->OnKill([&] { ++kills; });
    Step(0.5f);
    EXPECT_EQ(kills, 2) << "each tween is killed once, even when auto-kill follows the callback";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0) << "killed before its turn in that frame";
}

TEST_F(TweenManagerTest, SequenceCallbackKillingItsSequenceStopsItAtOnce) {
    float x = 0;
    int later = 0;
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.25f)
        ->AppendCallback([&] { sequence->Kill(); })
        ->AppendCallback([&] { ++later; })
        ->Append(Linear(x, 1, 1));
    // A single step covers the whole sequence, so it must notice the kill between two callbacks
    // and not just at the next frame.
    Step(5);
    EXPECT_EQ(later, 0);
    EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(TweenManagerTest, FinishedTweensLetGoOfWhatTheirCallbacksHold) {
    // A callback holding its own tween would keep it alive for ever if the manager never let go.
    float x = 0;
    // A weak pointer sees whether the tween was freed without keeping it alive.
    std::weak_ptr<Tween> watch;
    {
        auto tween = Linear(x, 1, 0.25f);
        tween->OnComplete([tween] { (void)tween; });
        watch = tween;
        auto sequence = Tweens::NewSequence();
        // The same cycle for a sequence, here through its kill callback.
        sequence->Append(Linear(x, 2, 0.25f))->OnKill([sequence] { (void)sequence; });
    }
    Step(0.5f);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::testing
