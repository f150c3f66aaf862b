/*
 * Tests sequences, which place tweens, gaps and callbacks on one timeline and drive them from a
 * single clock. Each test builds a sequence by chained calls, moves time on with Step, and checks
 * the tweened variables, a log of callbacks, or both. Building has to come before the first step,
 * since a started sequence accepts nothing more. Tweens write through references to local
 * variables, so those locals must outlive the steps.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using SequenceTest = TweenTest;

// Times here are multiples of 1/16 s and the steps are 1/16 s, so every recorded time is exact.
constexpr float kStep = 1.0f / 16;

// A nested tween's start and end in the sequence's time. Equality is exact, which works only while
// the times are multiples of 1/16 s.
struct Span {
    float start;
    float end;
    bool operator==(const Span&) const = default;
};

// Found by gtest through the argument's namespace, so it must stay beside Span; it makes a failed
// comparison print readable times.
void PrintTo(const Span& s, std::ostream* os) {
    *os << "[" << s.start << ", " << s.end << "]";
}

TEST_F(SequenceTest, TimelinesTable) {
    using Make = std::function<std::shared_ptr<Tweener<float>>(float duration)>;
    struct Case {
        const char* name;
        // The chained calls make their tweens from left to right, so a prepended tween comes
        // second in spans although it plays first.
        std::function<void(Sequence&, const Make&)> build;
        std::vector<Span> spans;  // per nested tween, in the order they were made
        float duration;
    };
    const Case cases[] = {
        {"append after append",
         [](Sequence& s, const Make& m) { s.Append(m(1))->Append(m(0.5f)); },
         {{0, 1}, {1, 1.5f}},
         1.5f},
        {"join runs with the previous element",
         [](Sequence& s, const Make& m) { s.Append(m(1))->Join(m(0.5f))->Append(m(0.25f)); },
         {{0, 1}, {0, 0.5f}, {1, 1.25f}},
         1.25f},
        {"insert places at a time and join follows it",
         [](Sequence& s, const Make& m) { s.Append(m(1))->Insert(0.25f, m(2))->Join(m(0.5f)); },
         {{0, 1}, {0.25f, 2.25f}, {0.25f, 0.75f}},
         2.25f},
        {"intervals leave gaps",
         [](Sequence& s, const Make& m) {
             s.AppendInterval(0.5f)->Append(m(1))->AppendInterval(0.25f)->Append(m(0.5f));
         },
         {{0.5f, 1.5f}, {1.75f, 2.25f}},
         2.25f},
        {"prepend pushes everything later",
         [](Sequence& s, const Make& m) { s.Append(m(1))->Prepend(m(0.5f))->PrependInterval(0.25f); },
         {{0.75f, 1.75f}, {0.25f, 0.75f}},
         1.75f},
        {"nested delay and loops take room in the timeline",
         [](Sequence& s, const Make& m) { s.Append(m(0.5f)->SetDelay(0.25f)->SetLoops(2))->Append(m(0.5f)); },
         {{0.25f, 1.25f}, {1.25f, 1.75f}},
         1.75f},
        {"an endless nested loop plays once",
         [](Sequence& s, const Make& m) { s.Append(m(0.5f)->SetLoops(-1))->Append(m(0.5f)); },
         {{0, 0.5f}, {0.5f, 1}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sequence = Tweens::NewSequence();
        std::vector<Span> spans;
        std::vector<float> values;
        values.reserve(8);  // the tweens hold references into it
        const Make make = [&](float duration) {
            const std::size_t index = spans.size();
            // -1 stays in place if the tween never starts or never ends, and so matches no
            // expected span.
            spans.push_back({-1, -1});
            values.push_back(0);
            auto tween = Linear(values[index], 1, duration);
            // The first frame already lies a step into the timeline; the nested tween knows how far.
            tween->OnStart([&, index, raw = tween.get()] {
                // Takes off the time already played, without the delay. With a delay of 0.25 and
                // both clocks at 0.3125, that is 0.3125 - 0.0625 = 0.25.
                spans[index].start = sequence->Elapsed() - (raw->Elapsed() - raw->Delay());
            });
            tween->OnComplete([&, index] { spans[index].end = sequence->Elapsed(); });
            return tween;
        };
        c.build(*sequence, make);
        EXPECT_FLOAT_EQ(sequence->Duration(), c.duration);
        // Two steps more than the timeline needs, so the sequence has surely ended: a duration of
        // 1.5 takes 24 steps and gets 26.
        Step(kStep, static_cast<int>(c.duration / kStep) + 2);
        EXPECT_EQ(spans, c.spans);
        EXPECT_FALSE(sequence->IsActive());
    }
}

TEST_F(SequenceTest, CallbacksFireOnceInOrderUnderOneHugeStepSeeingTheStateOfTheirTime) {
    float x = 0;
    std::vector<std::string> log;
    auto sequence = Tweens::NewSequence();
    // The callbacks are added out of order, and the one at 0 comes last. The log must follow
    // timeline order, and at equal times the move completes before the callback appended after it.
    sequence->Append(Linear(x, 1, 1)->OnComplete([&] { log.push_back("move done"); }))
        ->InsertCallback(0.5f, [&] { log.push_back("at 0.5 x=" + std::to_string(x)); })
        ->AppendCallback([&] { log.push_back("at 1 x=" + std::to_string(x)); })
        ->InsertCallback(0, [&] { log.push_back("at 0 x=" + std::to_string(x)); })
        ->OnComplete([&] { log.push_back("sequence done"); })
        ->OnKill([&] { log.push_back("sequence killed"); });
    // One step covers the whole timeline, yet the callback at 0.5 must see x = 0.5: nested tweens
    // are brought to each callback's time before it fires.
    Step(10);
    // Shows that nothing fires a second time once the sequence is over.
    Step(10);
    const std::vector<std::string> expected = {
        "at 0 x=0.000000", "at 0.5 x=0.500000", "move done",
        "at 1 x=1.000000", "sequence done",     "sequence killed",
    };
    EXPECT_EQ(log, expected);
}

// The guide hand: wait, move up, snap back by a callback, wait, forever.
TEST_F(SequenceTest, FinishedNestedTweenDoesNotOverwriteWhatALaterCallbackSet) {
    float y = 0;
    auto sequence = Tweens::NewSequence();
    // One loop lasts 0.125 + 1 + 0.75 = 1.875 s, and the move covers 0.125 to 1.125 of it.
    sequence->AppendInterval(0.125f)
        ->Append(Linear(y, 500, 1))
        ->AppendCallback([&] { y = 0; })
        ->AppendInterval(0.75f)
        ->SetLoops(-1);
    Step(0.625f);
    EXPECT_FLOAT_EQ(y, 250);
    Step(0.625f);  // 1.25: past the snap back
    // The move ended at 500 within this same step. Writing its end value again after the callback,
    // now or in a later frame, would undo the snap back.
    EXPECT_FLOAT_EQ(y, 0);
    Step(0.5f);  // 1.75: still waiting
    EXPECT_FLOAT_EQ(y, 0);
    Step(0.5f);  // 2.25 = 0.375 into the second loop
    // 0.375 less the first interval of 0.125 leaves 0.25 of the move, and 500 * 0.25 = 125.
    EXPECT_FLOAT_EQ(y, 125);
    EXPECT_TRUE(sequence->IsActive());
}

TEST_F(SequenceTest, LoopsReplayCallbacksAndYoyoPlaysNestedTweensBackwards) {
    struct Case {
        const char* name;
        LoopType type;
        // On yoyo's second loop, 1.25 lies 0.25 into the way back, so x is 10 * 0.75 = 7.5. The
        // third of three loops runs forwards again, so both types finish at 10.
        std::vector<std::pair<float, float>> timeAndValue;
        std::vector<std::string> log;
    };
    // Restart begins each loop afresh; yoyo turns around at the ends, so each end fires once per turn.
    const Case cases[] = {
        {"restart",
         LoopType::Restart,
         {{0.25f, 2.5f}, {1.25f, 2.5f}, {2.25f, 2.5f}, {3, 10}},
         {"begin", "end", "begin", "end", "begin", "end"}},
        {"yoyo",
         LoopType::Yoyo,
         {{0.25f, 2.5f}, {1.25f, 7.5f}, {2.25f, 2.5f}, {3, 10}},
         {"begin", "end", "begin", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0;
        std::vector<std::string> log;
        auto sequence = Tweens::NewSequence();
        sequence->InsertCallback(0, [&] { log.push_back("begin"); })
            ->Append(Linear(x, 10, 1))
            ->AppendCallback([&] { log.push_back("end"); })
            ->SetLoops(3, c.type);
        float now = 0;
        for (const auto& [time, value] : c.timeAndValue) {
            // The table holds absolute times, while Step takes the time since the last check.
            Step(time - now);
            now = time;
            EXPECT_NEAR(x, value, 1e-4f) << "at " << time;
        }
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(sequence->IsActive());
    }
}

TEST_F(SequenceTest, EndlessSequenceSurvivesAHugeStep) {
    int loops = 0;
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.5f)->AppendCallback([&] { ++loops; })->SetLoops(-1);
    Step(0.25f);
    Step(1e6f);  // a long pause in real time
    // A million seconds hold two million loops of half a second. Most must be skipped and not
    // played, or the frame would hang, but the sequence still has to go on afterwards.
    EXPECT_GE(loops, 2);
    EXPECT_LE(loops, 4);
    EXPECT_TRUE(sequence->IsActive());
}

TEST_F(SequenceTest, OwnEaseBendsTheWholeTimeline) {
    float x = 0;
    auto sequence = Tweens::NewSequence();
    // The second move reads its start value when it begins, not when it is made: it runs from 1 to
    // 2, which is why 0.125 into it x is 1.125.
    sequence->Append(Linear(x, 1, 1))->Append(Linear(x, 2, 1))->SetEase(Ease::InQuad);
    Step(1);  // half the timeline; in-quad puts the timeline at a quarter: 0.5 s into the first move
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(0.5f);  // 0.75 → 0.5625 of 2 s = 1.125 s: 0.125 into the second move
    EXPECT_FLOAT_EQ(x, 1.125f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 2);
}

TEST_F(SequenceTest, NestedTweensFollowTheSequenceNotTheManager) {
    float x = 0;
    auto sequence = Tweens::NewSequence();
    auto move = Linear(x, 10, 1);
    sequence->Append(move);
    EXPECT_TRUE(move->isNested());
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "a nested tween counts as part of its sequence";
    sequence->Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0);
    // Has no effect on a nested tween: x still reaches 5 after half a second of play.
    move->Pause();  // control belongs to the sequence
    sequence->Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5);
}

TEST_F(SequenceTest, StartedSequenceTakesNothingMoreAndNestedTweenCannotBeShared) {
    std::vector<std::string> warnings;
    // The listener refers to a local vector, so it is cleared before the test returns.
    Debug::SetListener([&](std::string_view line) { warnings.emplace_back(line); });
    float x = 0;
    auto first = Tweens::NewSequence();
    auto move = Linear(x, 1, 1);
    first->Append(move);
    auto second = Tweens::NewSequence();
    // Both calls are refused with a warning: move already belongs to first, and a sequence cannot
    // contain itself.
    second->Append(move)->Append(second);
    EXPECT_FLOAT_EQ(second->Duration(), 0);
    Step(0.25f);
    first->Append(Linear(x, 5, 1))->AppendInterval(3)->AppendCallback([] {});
    Debug::SetListener(nullptr);
    EXPECT_FLOAT_EQ(first->Duration(), 1);
    // Two refusals from second, then three from first, one for each kind of element added after it
    // started.
    EXPECT_EQ(warnings.size(), 5u);
}

TEST_F(SequenceTest, KillStopsNestedTweensAndKillCompletingRunsTheRestOfTheTimeline) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "plain");
        float x = 0;
        std::vector<std::string> log;
        auto sequence = Tweens::NewSequence();
        auto move = Linear(x, 10, 1)->OnKill([&] { log.push_back("move killed"); });
        sequence->Append(move)
            ->AppendCallback([&] { log.push_back("end callback"); })
            ->OnComplete([&] { log.push_back("complete"); })
            ->OnKill([&] { log.push_back("killed"); });
        Step(0.5f);
        // A completing kill plays the remaining half, so x reaches 10 and the end callback and
        // completion fire first. In both cases the sequence reports its own kill before that of
        // the nested tween.
        sequence->Kill(complete);
        // Further frames must change neither x nor the log.
        Step(1, 2);
        EXPECT_FLOAT_EQ(x, complete ? 10 : 5);
        EXPECT_FALSE(move->IsActive());
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"end callback", "complete", "killed", "move killed"}
                     : std::vector<std::string>{"killed", "move killed"};
        EXPECT_EQ(log, expected);
    }
}

TEST_F(SequenceTest, RestartRewindsNestedTweensToTheirStartValues) {
    float x = 0;
    float y = 0;
    int callbacks = 0;
    auto sequence = Tweens::NewSequence();
    int starts = 0;
    // Auto-kill is switched off at the end of this chain because a finished sequence would
    // otherwise be killed and could not be restarted.
    sequence->InsertCallback(0, [&] { ++starts; })
        ->Append(Linear(x, 1, 1))
        ->Append(Linear(y, 1, 1))
        ->AppendCallback([&] { ++callbacks; })
        ->SetAutoKill(false);
    Step(3);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
    sequence->Restart();
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_EQ(callbacks, 1) << "rewinding fires no callbacks";
    // 1.5 s finishes the first move and half of the second. The end callback at 2 s is not reached
    // again.
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(starts, 2) << "the callback at time 0 fires again on the replay";
}

}  // namespace
}  // namespace engine::testing
