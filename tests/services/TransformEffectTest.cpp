// The effect player: the chain's order and groups, inverted play timed so that a group ends
// together, loops, pause, the kinds' values, jumping to the end, and the JSON form content uses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FrameFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "services/ColorEffect.h"
#include "services/EffectChainJson.h"
#include "services/MoveEffect.h"
#include "services/RotationEffect.h"
#include "services/ScaleEffect.h"
#include "services/VeltoTransformEffect.h"
#include "services/WaitEffect.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using jigsaw::EffectChainJson;
using jigsaw::MoveEffect;
using jigsaw::VeltoTransformEffect;
using Element = VeltoTransformEffect::EffectElement;
using Loop = VeltoTransformEffect::LoopType;

/// What a list raised: which list, the effect's id, the frame.
struct Raised {
    std::string list;
    int id;
    // Frame count at the moment of raising, so events of one frame compare equal.
    std::int64_t frame;
};

// Holds a player on the fixture's object that animates a separate target. Tests fill the player's
// effect lists, play the chain and then read from `raised` in which frame each effect began and
// ended.
class TransformEffectTest : public services_test::FrameFixture {
protected:
    void SetUp() override {
        // Has to come first, since the player is added to the object the base fixture provides.
        FrameFixture::SetUp();
        target = GameObject::Create("Target");
        player = object->AddComponent<VeltoTransformEffect>();
        player->SetEffectObj(target);
        // One frame so that the frame time is the fixed step when a test starts a chain.
        Frame();
    }

    std::int64_t Now() const { return engine::Time::frameCount(); }

    /// A move of `id` lasting `time` seconds, listed and journalled.
    std::shared_ptr<MoveEffect> Move(int id, float time, bool withPrevious = false) {
        auto effect = std::make_shared<MoveEffect>();
        effect->m_ID = id;
        effect->m_Time = time;
        effect->PlayAtSameTimeAsBeforeAnim = withPrevious;
        effect->EndVec = {1, 0, 0};
        // Comes after m_ID is set, because Journal copies the id into its callbacks and would not
        // notice a later change.
        Journal(*effect);
        player->m_moveEffects.push_back(effect);
        return effect;
    }
    void Journal(VeltoTransformEffect::Effect& effect) {
        const int id = effect.ID();
        effect.beforePlayingTheEffectEvent.Add([this, id] { raised.push_back({"before", id, Now()}); });
        effect.afterPlayingTheEffectEvent.Add([this, id] { raised.push_back({"after", id, Now()}); });
    }
    /// The frame at which `list` was raised for `id`; -1 when it was not.
    std::int64_t At(const std::string& list, int id) const {
        // The first match wins and entries pile up over a whole test, so after a replay or a loop
        // this still answers with the first run.
        for (const Raised& r : raised)
            if (r.list == list && r.id == id) return r.frame;
        return -1;
    }
    // The limit of 600 frames is 10 seconds at 1/60 s. A failed ASSERT leaves only this helper;
    // the calling test carries on with its next line.
    void RunUntilIdle(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && player->IsPlaying(); ++i) Frame();
        ASSERT_FALSE(player->IsPlaying());
    }

    GameObject* target = nullptr;
    VeltoTransformEffect* player = nullptr;
    std::vector<Raised> raised;
};

// At 1/60 s, effects 1 and 2 start together, 2 ends after about 15 frames and 1 after about 30.
// Effect 3 starts in the very frame in which 1 ends, so the group's first effect sets the pace and
// not its shortest.
TEST_F(TransformEffectTest, ForwardsAGroupStartsTogetherAndTheNextStartsWhenItsFirstEnds) {
    Move(1, 0.5f);
    Move(2, 0.25f, true);
    Move(3, 0.25f);
    player->PlayEffect(false);
    RunUntilIdle();
    EXPECT_EQ(At("before", 1), At("before", 2));
    EXPECT_LT(At("after", 2), At("after", 1)) << "the shorter member of the group ends first";
    EXPECT_EQ(At("before", 3), At("after", 1)) << "3 waits for the group's first effect";
    EXPECT_GT(At("after", 3), At("before", 3));
}

// Effect 3 plays first for 0.25 s. Then 1 starts with its 0.5 s, and 2 is held back for the
// difference of 0.25 s so that both finish in the same frame.
TEST_F(TransformEffectTest, InvertedTheLastPlaysFirstAndAGroupEndsTogether) {
    Move(1, 0.5f);
    Move(2, 0.25f, true);
    Move(3, 0.25f);
    player->PlayEffect(true);
    RunUntilIdle();
    // Backwards an effect starts with its after-list and ends with its before-list.
    const std::int64_t start3 = At("after", 3), end3 = At("before", 3);
    const std::int64_t start1 = At("after", 1), start2 = At("after", 2);
    // A missing event is reported as -1, which would satisfy the "earlier than" check below
    // without anything having played.
    ASSERT_NE(start3, -1);
    EXPECT_LT(start3, start1);
    EXPECT_EQ(start1, end3) << "the group starts when 3 ends";
    EXPECT_GT(start2, start1) << "the longer one starts first";
    EXPECT_EQ(At("before", 1), At("before", 2)) << "both end in one frame";
    EXPECT_EQ(target->transform()->localPosition().x, 0) << "moved back to its start";
}

// Played backwards, the chain raises its after-list at the start and its before-list at the end.
// With SetInvertedABEvent(true) the before-list comes first in either direction.
TEST_F(TransformEffectTest, ChainListsFollowTheDirectionUnlessInvertedABEventKeepsThem) {
    Move(1, 0.1f);
    struct Case {
        bool inverted;
        bool keep;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, false, {"chain before", "chain after"}},
        {true, false, {"chain after", "chain before"}},
        {true, true, {"chain before", "chain after"}},
    };
    std::vector<std::string> lists;
    player->beforePlayingEvent.Add([&lists] { lists.push_back("chain before"); });
    player->aftorPlayingEvent.Add([&lists] { lists.push_back("chain after"); });
    for (const Case& c : cases) {
        lists.clear();
        player->SetInvertedABEvent(c.keep);
        player->PlayEffect(c.inverted);
        RunUntilIdle();
        EXPECT_EQ(lists, c.expected) << "inverted " << c.inverted << " keep " << c.keep;
    }
    // Switched off, a list is not raised at all.
    lists.clear();
    player->SetInvertedABEvent(false);
    // The callback is still registered, so this switch alone keeps the before-list silent.
    player->ins_beforePlayingTheEffectEvent = false;
    player->PlayEffect(false);
    RunUntilIdle();
    EXPECT_EQ(lists, std::vector<std::string>{"chain after"});
}

TEST_F(TransformEffectTest, PingPongAlternatesAndLoopRestartsInTheAutoPlayDirection) {
    Move(1, 0.1f);
    struct Case {
        Loop loop;
        bool autoInverted;
        // The value of Inverted at successive starts. The first comes from PlayEffect(false).
        // After that ping-pong flips it each time, while a plain loop takes InvertedByAutoPlay,
        // hence false and then true on every restart.
        std::vector<bool> directions;
    };
    const Case cases[] = {
        {Loop::Ping_Pang, false, {false, true, false, true, false}},
        {Loop::Loop, true, {false, true, true, true, true}},
    };
    // With the lists kept in place, every start of the chain raises its before-list.
    player->SetInvertedABEvent(true);
    for (const Case& c : cases) {
        // The chain of the previous row loops without end, so it has to be stopped before its
        // settings are replaced.
        player->Stop();
        player->loop = c.loop;
        player->InvertedByAutoPlay = c.autoInverted;
        std::vector<bool> directions;
        const auto token = player->beforePlayingEvent.Add([&] { directions.push_back(player->Inverted); });
        player->PlayEffect(false);
        // Ends as soon as enough starts are recorded; a run of 0.1 s takes about 6 frames, so 120
        // frames leave ample room for five starts.
        for (int i = 0; i < 120 && directions.size() < c.directions.size(); ++i) Frame();
        EXPECT_TRUE(player->IsPlaying()) << "a looping chain never ends";
        EXPECT_EQ(directions, c.directions);
        // The callback refers to this row's local vector and the chain is still looping, so it
        // must be removed before the vector goes out of scope.
        player->beforePlayingEvent.Remove(token);
    }
}

TEST_F(TransformEffectTest, OnlyTheChosenKindsTakePart) {
    auto scale = std::make_shared<jigsaw::ScaleEffect>();
    scale->StartVec = {1, 1, 1};
    scale->EndVec = {3, 3, 3};
    scale->m_Time = 0.1f;
    player->m_scaleEffects.push_back(scale);
    Move(2, 0.1f);
    auto wait = std::make_shared<jigsaw::WaitEffect>();
    wait->m_ID = 3;
    wait->m_Time = 0.1f;
    Journal(*wait);
    player->m_waitEffects.push_back(wait);
    // The scale effect is listed but its kind is not chosen, so m_mainLine, filled when the chain
    // starts, receives two of the three effects.
    player->effectElement = Element::Move | Element::Wait;
    ASSERT_EQ(static_cast<int>(player->effectElement), 9);
    player->PlayEffect(false);
    ASSERT_EQ(player->m_mainLine.size(), 2u);
    RunUntilIdle();
    EXPECT_EQ(target->transform()->localScale(), Vector3::one()) << "the scale stayed out";
    EXPECT_EQ(target->transform()->localPosition().x, 1);
    EXPECT_NE(At("after", 3), -1) << "the wait ran";
}

// Any shared bit counts: -1 has all bits set and so contains Color, while 0 contains nothing. None
// has to answer false even against a value that has bits set.
TEST(TransformEffectEnumTest, HasEnumIsABitTest) {
    const std::tuple<int, Element, bool> cases[] = {
        {-1, Element::Color, true},   {0, Element::Move, false},  {9, Element::Move, true},
        {9, Element::Wait, true},     {9, Element::Scale, false}, {9, Element::None, false},
        {6, Element::Rotation, true},
    };
    for (const auto& [value, flag, expected] : cases) {
        EXPECT_EQ(VeltoTransformEffect::HasEnum(static_cast<Element>(value), flag), expected)
            << value << " has " << static_cast<int>(flag);
    }
}

// Unpaused, 0.5 s takes about 30 frames. The 60 paused frames still advance the frame count, so a
// distance above 60 between start and end shows that the effect resumed where it was held and did
// not run on.
TEST_F(TransformEffectTest, PauseHoldsEveryRunningEffect) {
    Move(1, 0.5f);
    player->PlayEffect(false);
    Frames(10);
    const float at = target->transform()->localPosition().x;
    player->SetPause(true);
    Frames(60);
    EXPECT_EQ(target->transform()->localPosition().x, at);
    EXPECT_TRUE(player->IsPlaying());
    player->SetPause(false);
    RunUntilIdle();
    EXPECT_EQ(target->transform()->localPosition().x, 1);
    EXPECT_GT(At("after", 1) - At("before", 1), 60) << "the pause lengthened the run";
}

TEST_F(TransformEffectTest, UndrivenAxesKeepTheirValuesAndSyncUsesOneCurve) {
    target->transform()->SetLocalPosition({5, 7, 9});
    auto move = Move(1, 0.2f);
    move->StartVec = {0, 0, 0};
    move->EndVec = {2, 4, 6};
    // Y is left out of the move, so it stays at the 7 set above instead of going to 4, while X and
    // Z reach 2 and 6.
    move->ctrlY = false;
    player->PlayEffect(false);
    RunUntilIdle();
    EXPECT_EQ(target->transform()->localPosition(), Vector3(2, 7, 6));

    move->animCuveType = VeltoTransformEffect::AnimCuveType::SyncAnimCurve;
    // The curve ends at 0.5, so the move stops halfway to (2, 4, 6). Y goes to 2 although ctrlY is
    // still false: in the sync mode that switch does not hold the axis back.
    move->AnimCurveForX = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    player->PlayEffect(false);
    RunUntilIdle();
    EXPECT_EQ(target->transform()->localPosition(), Vector3(1, 2, 3)) << "every axis through X's curve";
}

TEST_F(TransformEffectTest, StopAndToEndLeavesTheGroupAtItsEndAndStopLeavesItWhereItIs) {
    auto move = Move(1, 1.0f);
    auto rotation = std::make_shared<jigsaw::RotationEffect>();
    // The rotation sits in a list of its own and is placed in the chain by its id: with 1 it joins
    // the first move's group, ahead of the move with id 2.
    rotation->m_ID = 1;
    rotation->PlayAtSameTimeAsBeforeAnim = true;
    rotation->EndVec = {0, 0, 90};
    player->m_rotationEffects.push_back(rotation);
    Move(2, 1.0f)->EndVec = {5, 0, 0};

    player->PlayEffect(false);
    // Ten frames are about a sixth of the one-second move, so x must lie strictly between 0 and 1
    // when the chain is stopped.
    Frames(10);
    player->Stop();
    const float stoppedAt = target->transform()->localPosition().x;
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 1);
    Frames(30);
    EXPECT_EQ(target->transform()->localPosition().x, stoppedAt);
    EXPECT_FALSE(player->IsPlaying());

    player->PlayEffect(false);
    Frames(10);
    // Jumps the running group to its end values, x 1 and a turn of 90 degrees. The second move,
    // which would bring x to 5, has not started and is not applied.
    player->StopAndToEnd();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(target->transform()->localPosition().x, 1) << "the first group's end, not the second's";
    EXPECT_NEAR(target->transform()->localEulerAngles().z, 90, 1e-3);
}

// At a constant speed of 0.5 the 0.5 s move takes about 1 s. GetTime is given the fixture's own
// step of 1/60 s, so its answer can be compared with the frames actually played, to within one
// frame.
TEST_F(TransformEffectTest, TheSpeedCurveStretchesTheRunAndGetTimeAgrees) {
    auto move = Move(1, 0.5f);
    const float normal = move->GetTime(1.0f / 60);
    move->isUseSpeed = true;
    move->m_SpeedAnimCurve = engine::AnimationCurve::Constant(0, 1, 0.5f);
    const float slow = move->GetTime(1.0f / 60);
    EXPECT_NEAR(slow / normal, 2.0f, 0.05f);
    player->PlayEffect(false);
    RunUntilIdle();
    const float frames = static_cast<float>(At("after", 1) - At("before", 1));
    EXPECT_NEAR(frames / 60.0f, slow, 1.0f / 60 + 1e-4f) << "the run takes as long as GetTime said";

    // Speed falls from 1 to 0 towards the end, so progress never arrives there; GetTime answers -1
    // instead of stepping on for ever.
    move->m_SpeedAnimCurve = engine::AnimationCurve::Linear(0, 1, 0.5f, 0);
    EXPECT_EQ(move->GetTime(1.0f / 60), -1) << "a speed curve that reaches 0 never ends";
}

// The target carries no graphic here. The colour effect raises nothing, and 60 frames, ten times
// its length, do not carry the chain on to the move; only Stop ends it.
TEST_F(TransformEffectTest, AColourEffectWithoutATargetHoldsTheChainUntilStopped) {
    auto colour = std::make_shared<jigsaw::ColorEffect>();
    colour->m_ID = 1;
    colour->m_Time = 0.1f;
    Journal(*colour);
    player->m_colorEffects.push_back(colour);
    Move(2, 0.1f);
    player->PlayEffect(false);
    Frames(60);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(At("before", 1), -1);
    EXPECT_EQ(At("before", 2), -1) << "the chain waits on the effect that never started";
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TransformEffectTest, AColourEffectFadesAnInterfaceGraphic) {
    auto* image = target->AddComponent<engine::ui::Image>();
    image->SetColor({1, 0, 0, 0});
    auto colour = std::make_shared<jigsaw::ColorEffect>();
    colour->m_Time = 0.2f;
    colour->StartColor = {1, 1, 1, 0};
    colour->EndColor = {1, 1, 1, 1};
    // These three switches cover red, green and blue; alpha is still driven. The curve's colours
    // are white, so a red image at the end shows that green and blue were left alone.
    colour->ctrlX = colour->ctrlY = colour->ctrlZ = false;
    player->m_colorEffects.push_back(colour);
    player->PlayEffect(false);
    // Six frames are half of the 0.2 s fade, so alpha has to be strictly between its ends.
    Frames(6);
    const float mid = image->color().a;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    RunUntilIdle();
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1)) << "only alpha was driven";
}

TEST_F(TransformEffectTest, AChainOfZeroLengthEffectsLoopsFrameByFrame) {
    Move(1, 0)->EndVec = {3, 0, 0};
    Move(2, 0)->EndVec = {4, 0, 0};
    player->loop = Loop::Loop;
    player->PlayEffect(false);
    EXPECT_EQ(At("after", 2), At("after", 1)) << "the zero-length first effect carried the chain on";
    const std::size_t first = raised.size();
    Frames(3);
    EXPECT_GT(raised.size(), first) << "it played again";
    // One pass raises four entries, a before and an after for each of the two effects. Three
    // passes give 12, well under the limit, while a chain restarting within a frame would run far
    // past it.
    EXPECT_LT(raised.size(), first + 40) << "once a frame, not endlessly within one";
}

TEST_F(TransformEffectTest, PlaysByItselfOnItsFirstFrameAndWhenEnabled) {
    GameObject* holder = GameObject::Create("Holder");
    // Kept inactive while it is set up, so that the fields are filled in before the component is
    // first enabled.
    holder->SetActive(false);
    auto* own = holder->AddComponent<VeltoTransformEffect>();
    own->SetEffectObj(target);
    auto move = std::make_shared<MoveEffect>();
    move->m_Time = 0.1f;
    move->EndVec = {2, 0, 0};
    own->m_moveEffects.push_back(move);
    own->m_playOnFirstFrame = true;
    holder->SetActive(true);
    // Activation alone does not start the chain with m_playOnFirstFrame; it takes the next frame.
    EXPECT_FALSE(own->IsPlaying());
    Frame();
    EXPECT_TRUE(own->IsPlaying());
    holder->SetActive(false);
    EXPECT_FALSE(own->IsPlaying()) << "disabling stops it";
    own->m_playWhenEnabled = true;
    holder->SetActive(true);
    // Checked without a frame in between: m_playWhenEnabled starts the chain during activation
    // itself.
    EXPECT_TRUE(own->IsPlaying());
}

TEST_F(TransformEffectTest, HasRepeatIdFindsNeighboursSharingAnId) {
    Move(1, 0.1f);
    Move(2, 0.1f);
    EXPECT_FALSE(player->HasRepeatID());
    Move(2, 0.1f);
    EXPECT_TRUE(player->HasRepeatID());
}

// Instantiating the player copies its whole hierarchy, and the copy's effect object has to point
// at the copied child. If it still named the original child, that one would move to 2 and the
// first check would fail.
TEST_F(TransformEffectTest, ACopyAnimatesItsOwnNodes) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* own = root->AddComponent<VeltoTransformEffect>();
    own->SetEffectObj(child);
    auto move = std::make_shared<MoveEffect>();
    move->m_Time = 0.1f;
    move->EndVec = {2, 0, 0};
    own->m_moveEffects.push_back(move);
    auto* copy = engine::Object::Instantiate(own);
    ASSERT_NE(copy, own);
    copy->PlayEffect(false);
    // More than the 6 frames that 0.1 s needs, so the copy's move is finished.
    Frames(20);
    EXPECT_EQ(child->transform()->localPosition().x, 0) << "the original's node stayed";
    EXPECT_EQ(copy->transform()->Find("Child")->localPosition().x, 2);
}

// ---- The spline --------------------------------------------------------------------------

class BezierSplineTest : public services_test::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        spline = GameObject::Create("Path")->AddComponent<jigsaw::BezierSpline>();
        // Two straight curves along x, of lengths 3 and 6, their control points evenly spaced.
        spline->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}, {7, 0, 0}, {9, 0, 0}};
        // One mode per joint: two curves of four points share the middle one, which gives seven
        // points with joints at indices 0, 3 and 6.
        spline->modes = {jigsaw::BezierControlPointMode::Free, jigsaw::BezierControlPointMode::Free,
                         jigsaw::BezierControlPointMode::Free};
        // The points were assigned directly, so the lengths in lineLen have to be worked out from
        // them before a test relies on them.
        spline->ReBezierSizeProportion();
    }
    jigsaw::BezierSpline* spline = nullptr;
};

// Lengths are kept relative to the first curve: 3 and 6 become 1 and 2, so the first curve covers
// t up to 1/3. At t 0.5 the second curve is a quarter done, (1/2 - 1/3) / (2/3), which gives x = 3
// + 6/4 = 4.5. Values of t outside 0 to 1 are clamped to the ends.
TEST_F(BezierSplineTest, PointsAreSpreadByEachCurvesShareOfTheLength) {
    ASSERT_EQ(spline->lineLen.size(), 2u);
    EXPECT_FLOAT_EQ(spline->lineLen[0], 1);
    EXPECT_NEAR(spline->lineLen[1], 2, 1e-4);
    const std::pair<float, float> cases[] = {{0, 0}, {1.0f / 6, 1.5f}, {1.0f / 3, 3}, {0.5f, 4.5f},
                                             {1, 9}, {1.5f, 9},        {-1, 0}};
    for (const auto& [t, x] : cases) EXPECT_NEAR(spline->GetPoint(t).x, x, 1e-4) << "t " << t;
}

// The last point has local x 9, so with scale 2 and offset 10 it lies at 28. The direction stays
// at length 1 despite the scale.
TEST_F(BezierSplineTest, PointsAreInWorldSpace) {
    spline->transform()->SetPosition({10, 20, 0});
    spline->transform()->SetLocalScale({2, 2, 2});
    const Vector3 end = spline->GetPoint(1);
    EXPECT_NEAR(end.x, 28, 1e-4);
    EXPECT_NEAR(end.y, 20, 1e-4);
    EXPECT_NEAR(spline->GetDirection(0.5f).x, 1, 1e-4);
}

TEST_F(BezierSplineTest, EditingKeepsTheJointsModes) {
    // Index 3 is the joint between the two curves, and its mode ties points 2 and 4 together.
    spline->SetControlPointMode(3, jigsaw::BezierControlPointMode::Mirrored);
    // Point 4 follows to the mirror image through (3, 0): twice the joint minus (2, 1) gives (4,
    // -1).
    spline->SetControlPoint(2, {2, 1, 0});
    EXPECT_NEAR(spline->GetControlPoint(4).x, 4, 1e-4) << "mirrored across the joint at 3";
    EXPECT_NEAR(spline->GetControlPoint(4).y, -1, 1e-4);
    // The joint rises by 2 and both neighbours rise with it, from 1 to 3 and from -1 to 1, so the
    // mirroring still holds.
    spline->SetControlPoint(3, {3, 2, 0});
    EXPECT_NEAR(spline->GetControlPoint(2).y, 3, 1e-4) << "a moved joint carries its neighbours";
    EXPECT_NEAR(spline->GetControlPoint(4).y, 1, 1e-4);

    // A new curve brings three points, as it shares its first one with the end of the path: 7
    // becomes 10, and lineLen gains an entry.
    spline->AddCurve();
    EXPECT_EQ(spline->CurveCount(), 3);
    EXPECT_EQ(spline->ControlPointCount(), 10);
    EXPECT_EQ(spline->lineLen.size(), 3u);
    spline->DeleteCurve(4);
    EXPECT_EQ(spline->CurveCount(), 2);
    EXPECT_EQ(spline->modes.size(), 3u);
    spline->DeleteCurve(0);
    // With one curve left this call changes nothing, since a path keeps at least one.
    spline->DeleteCurve(0);
    EXPECT_EQ(spline->CurveCount(), 1) << "the last curve stays";
    spline->Reset();
    EXPECT_EQ(spline->GetPoint(1), Vector3(4, 0, 0));
}

// With all points in one place both curves have length 0, and dividing by such a length would give
// NaN. The exact comparison catches that, because NaN equals nothing.
TEST_F(BezierSplineTest, ADegeneratePathAnswersFinitePoints) {
    spline->points.assign(7, {1, 1, 1});
    spline->ReBezierSizeProportion();
    const Vector3 p = spline->GetPoint(0.4f);
    EXPECT_EQ(p, Vector3(1, 1, 1));
}

TEST_F(BezierSplineTest, AMoveFollowsTheSplineInWorldSpace) {
    GameObject* holder = GameObject::Create("Mover");
    GameObject* target = GameObject::Create("Target");
    auto* player = holder->AddComponent<VeltoTransformEffect>();
    player->SetEffectObj(target);
    auto move = std::make_shared<MoveEffect>();
    move->m_Time = 0.5f;
    move->animCuveType = VeltoTransformEffect::AnimCuveType::BezierCurve;
    move->bezierSpline = spline;
    player->m_moveEffects.push_back(move);
    // The path is raised by 5 and the target has no parent, so a y of 5 shows that the spline's
    // world position is used and not its local points.
    spline->transform()->SetPosition({0, 5, 0});
    Frame();
    player->PlayEffect(false);
    Frames(15);
    EXPECT_NEAR(target->transform()->position().y, 5, 1e-4);
    // Compares against the spline at the elapsed share of the move, dur over m_Time, so the check
    // does not depend on the exact frame reached.
    EXPECT_NEAR(target->transform()->position().x, spline->GetPoint(move->dur / move->m_Time).x, 1e-3);
    for (int i = 0; i < 60 && player->IsPlaying(); ++i) Frame();
    EXPECT_NEAR(target->transform()->position().x, 9, 1e-4);
}

// ---- The JSON form -----------------------------------------------------------------------

TEST_F(TransformEffectTest, AJsonChainPlaysAsWritten) {
    // A child of the player's object, which the colour effect finds by the name in its "target".
    // The effects that name no target act on the player's own effect object.
    GameObject* glow = GameObject::Create("Glow", object->transform());
    auto* image = glow->AddComponent<engine::ui::Image>();
    image->SetColor({1, 1, 1, 0});
    const char* chain = R"({"loop": "None", "effects": [
        {"kind": "scale", "id": 1, "time": 0.3, "from": [0, 0, 1], "to": [1, 1, 1], "ease": "OutBack"},
        {"kind": "color", "id": 1, "withPrevious": true, "time": 0.2, "target": "Glow",
         "from": [1, 1, 1, 0], "to": [1, 1, 1, 1]},
        {"kind": "rotation", "id": 2, "time": 0.2, "from": [0, 0, 0], "to": [0, 0, 30],
         "curve": [[0, 0], [0.5, 1], [1, 0]]},
        {"kind": "wait", "id": 3, "time": 0.1}]})";
    std::string error;
    ASSERT_TRUE(EffectChainJson::Load(*player, chain, &error)) << error;
    ASSERT_EQ(player->m_scaleEffects.size(), 1u);
    EXPECT_EQ(player->m_colorEffects.size(), 1u);
    player->PlayEffect(false);
    // Nine frames are 0.15 s, half of the scale's 0.3 s; out-back has already passed its end value
    // by then and settles back to 1 later.
    Frames(9);
    EXPECT_GT(target->transform()->localScale().x, 1.0f) << "out-back overshoots on the way";
    RunUntilIdle();
    EXPECT_NEAR(target->transform()->localScale().x, 1, 1e-4);
    EXPECT_EQ(image->color().a, 1);
    // The curve's last key is 0, so the rotation finishes at its "from" value although "to" is 30
    // degrees.
    EXPECT_NEAR(target->transform()->localEulerAngles().z, 0, 1e-3) << "the curve turns there and back";
}

// Each text is wrong in one respect: not JSON, a root that is no object, a missing or unknown
// word, a vector or curve key that is too short, a name that cannot be found, or a value of the
// wrong type.
TEST_F(TransformEffectTest, AnUnreadableJsonChainLeavesThePlayerAsItWas) {
    // Stands for the player's earlier content: Load may neither clear nor extend the list unless
    // the whole text is accepted.
    Move(1, 0.1f);
    const char* bad[] = {
        "not json",
        "[]",
        R"({"effects": [{"kind": "spin"}]})",
        R"({"effects": [{"id": 1}]})",
        R"({"effects": [{"kind": "move", "from": [1]}]})",
        R"({"effects": [{"kind": "move", "ease": "Wobbly"}]})",
        R"({"effects": [{"kind": "move", "curve": [[0]]}]})",
        R"({"effects": [{"kind": "move", "target": "Nowhere"}]})",
        R"({"effects": [{"kind": "move", "path": "Nowhere"}]})",
        R"({"effects": [{"kind": "color", "colorTarget": "Halo"}]})",
        R"({"loop": "Sometimes"})",
        R"({"elements": ["move", "jump"]})",
        R"({"effects": [{"kind": "move", "time": "long"}]})",
    };
    for (const char* text : bad) {
        // Fresh for each text, so a message left by an earlier one cannot hide a failure that sets
        // none.
        std::string error;
        EXPECT_FALSE(EffectChainJson::Load(*player, text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(player->m_moveEffects.size(), 1u) << text;
    }
}

}  // namespace
