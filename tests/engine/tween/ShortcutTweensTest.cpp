/*
 * Starts tweens through the transform and value shortcuts, advances the main tween manager by
 * hand, and compares what the transforms or callbacks then hold. Checks are made partway and at
 * the end, so both the path and the landing are covered. The manager and the loaded scenes are
 * shared by the whole program, so the table tests unload the scenes after each row to keep one
 * row's objects out of the next.
 */
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/WeakRef.h"
#include "engine/support/SceneTest.h"

using engine::Ease;
using engine::GameObject;
using engine::Object;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;
using namespace enginetest;

using ShortcutTweensTest = SceneTest;

namespace {

// The same delta goes in as scaled and as real time, so the result does not depend on which clock
// a tween follows.
void Step(float seconds) {
    engine::TweenManager::Main().Update(seconds, seconds);
}

// The tolerance is absolute. Near 1500.5 neighbouring floats lie about 0.00012 apart, so for the
// uniform scale row it accepts nothing but the exact value.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << ": " << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << ": " << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << ": " << actual << " vs " << expected;
}

}  // namespace

TEST_F(ShortcutTweensTest, EachShortcutDrivesItsPartOfTheTransform) {
    // Every transform starts at local (1, 1, 1) under a parent moved by (10, 0, 0) and doubled, so
    // world and local values differ. Rows: the tween, what to read, its value halfway and at the end.
    struct Case {
        const char* what;
        // Sets a linear ease, because the expected half values are plain midpoints; an eased tween
        // would be elsewhere at that time.
        std::function<void(Transform*)> start;
        std::function<Vector3(const Transform*)> read;
        Vector3 half, end;
    };
    const Case cases[] = {
        {"world position",
         [](Transform* t) {
             // The world start is 10 + 2 * 1 = 12 on x and 2 on y and z, so halfway to the origin
             // is (6, 1, 1).
             Tweens::Move(t, {0, 0, 0}, 1)->SetEase(Ease::Linear);
         },
         [](const Transform* t) { return t->position(); },
         {6, 1, 1},
         {0, 0, 0}},
        {"world x",
         [](Transform* t) { Tweens::MoveX(t, 0, 1)->SetEase(Ease::Linear); },
         [](const Transform* t) { return t->position(); },
         {6, 2, 2},
         {0, 2, 2}},
        {"world y",
         [](Transform* t) { Tweens::MoveY(t, 0, 1)->SetEase(Ease::Linear); },
         [](const Transform* t) { return t->position(); },
         {12, 1, 2},
         {12, 0, 2}},
        {"local position",
         [](Transform* t) {
             // Runs in the parent's space: from 1 to 3 the midpoint is 2, whatever the parent's
             // offset and scale.
             Tweens::LocalMove(t, {3, 3, 3}, 1)->SetEase(Ease::Linear);
         },
         [](const Transform* t) { return t->localPosition(); },
         {2, 2, 2},
         {3, 3, 3}},
        {"local x",
         [](Transform* t) { Tweens::LocalMoveX(t, 3, 1)->SetEase(Ease::Linear); },
         [](const Transform* t) { return t->localPosition(); },
         {2, 1, 1},
         {3, 1, 1}},
        {"local y",
         [](Transform* t) { Tweens::LocalMoveY(t, 667, 1)->SetEase(Ease::Linear); },
         [](const Transform* t) { return t->localPosition(); },
         {1, 334, 1},
         {1, 667, 1}},
        {"local z",
         [](Transform* t) { Tweens::LocalMoveZ(t, -1, 1)->SetEase(Ease::Linear); },
         [](const Transform* t) { return t->localPosition(); },
         {1, 1, 0},
         {1, 1, -1}},
        {"scale",
         [](Transform* t) { Tweens::Scale(t, Vector3(3, 5, 1), 1)->SetEase(Ease::Linear); },
         [](const Transform* t) { return t->localScale(); },
         {2, 3, 1},
         {3, 5, 1}},
        {"uniform scale",
         [](Transform* t) { Tweens::Scale(t, 3000.0f, 1)->SetEase(Ease::Linear); },
         [](const Transform* t) { return t->localScale(); },
         {1500.5f, 1500.5f, 1500.5f},
         {3000, 3000, 3000}},
    };
    for (const Case& c : cases) {
        Transform* parent = GameObject::Create("parent")->transform();
        parent->SetPosition({10, 0, 0});
        parent->SetLocalScale({2, 2, 2});
        Transform* t = GameObject::Create("t", parent)->transform();
        // Set after parenting and in local space; the parent then turns it into world (12, 2, 2).
        t->SetLocalPosition({1, 1, 1});
        c.start(t);
        Step(0.5f);
        ExpectNear(c.read(t), c.half, c.what);
        Step(0.5f);
        ExpectNear(c.read(t), c.end, c.what);
        EXPECT_EQ(Tweens::ActiveCount(), 0) << c.what << ": done and gone";
        // Removes this row's parent and child before the next row builds its own.
        engine::SceneManager::UnloadAll();
    }
}

// The pieces have no parent, so local and world rotation agree and the local angles can check both
// shortcuts.
TEST_F(ShortcutTweensTest, RotationsTakeTheShortWayAndLandOnTheTarget) {
    struct Case {
        const char* what;
        Vector3 from, to;
        bool local;
        // From 350 to 10 the short way is 20 degrees through zero, so halfway reads 0; plain
        // interpolation of the angles would give 180.
        float halfZ;
    };
    const Case cases[] = {
        {"a quarter turn", {0, 0, 0}, {0, 0, 90}, true, 45},
        {"across zero", {0, 0, 350}, {0, 0, 10}, true, 0},
        {"backwards", {0, 0, 90}, {0, 0, 0}, false, 45},
    };
    for (const Case& c : cases) {
        Transform* t = GameObject::Create("piece")->transform();
        t->SetLocalEulerAngles(c.from);
        (c.local ? Tweens::LocalRotate(t, c.to, 1) : Tweens::Rotate(t, c.to, 1))->SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(t->localEulerAngles().z, c.halfZ, 1e-3f) << c.what;
        Step(0.5f);
        // Compares rotations instead of angles, since different Euler angles can describe the same
        // rotation.
        EXPECT_TRUE(t->localRotation() == engine::Quaternion::Euler(c.to))
            << c.what << ": " << t->localEulerAngles();
        engine::SceneManager::UnloadAll();
    }
}

TEST_F(ShortcutTweensTest, KillingByTransformStopsItsTweensAndADestroyedTransformIsLeftAlone) {
    Transform* piece = GameObject::Create("piece")->transform();
    Transform* other = GameObject::Create("other")->transform();
    Tweens::Move(piece, {10, 0, 0}, 1);
    Tweens::Scale(piece, 2.0f, 1);
    Tweens::Move(other, {10, 0, 0}, 1);
    Step(0.1f);
    // Counts the move and the scale on this transform; the tween on the other one is left running.
    EXPECT_EQ(Tweens::Kill(piece), 2);
    const Vector3 stopped = piece->position();
    Step(0.5f);
    EXPECT_EQ(piece->position(), stopped) << "a killed tween no longer moves it";
    // Both moves began alike, so the surviving one must be ahead after another half second.
    EXPECT_GT(other->position().x, stopped.x);

    // A transform destroyed under a running tween, also inside a sequence: the tweens run out harmlessly.
    Transform* doomed = GameObject::Create("doomed")->transform();
    // Watches the transform without keeping it, so the test can tell that it is really gone.
    engine::WeakRef<Transform> ref = doomed;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::LocalMove(doomed, {5, 5, 5}, 0.5f));
    sequence->Join(Tweens::LocalRotate(doomed, {0, 0, 90}, 0.5f));
    Tweens::Scale(doomed, 3.0f, 0.5f);
    Step(0.1f);
    Object::DestroyImmediate(doomed->gameObject());
    EXPECT_FALSE(ref);
    // At 0.3 s the tweens are still within their 0.5 s, so this update meets the destroyed target
    // in mid-run. The next step goes past the end.
    Step(0.2f);
    Step(0.5f);
    EXPECT_FALSE(sequence->IsActive()) << "the sequence still completes";
}

TEST_F(ShortcutTweensTest, ValueTweensHandEveryStepToTheirCallback) {
    // Collects one entry per callback. Two steps must give exactly two, so neither creation nor
    // completion may add a call of its own.
    std::vector<float> floats;
    Tweens::FloatValue(0, 10, 1, [&floats](float v) { floats.push_back(v); })->SetEase(Ease::Linear);
    engine::Color last;
    Tweens::ColorValue(engine::Color(0, 0, 0, 0), engine::Color(1, 0.5f, 0, 1), 1, [&last](engine::Color c) {
        last = c;
    })->SetEase(Ease::Linear);
    // A quarter of the way from 0 to 10 is 2.5; the second step brings the total to exactly 1 s
    // and both tweens to their ends.
    Step(0.25f);
    Step(0.75f);
    ASSERT_EQ(floats.size(), 2u);
    EXPECT_NEAR(floats[0], 2.5f, 1e-5f);
    EXPECT_FLOAT_EQ(floats[1], 10);
    EXPECT_FLOAT_EQ(last.r, 1);
    EXPECT_FLOAT_EQ(last.g, 0.5f);
    EXPECT_FLOAT_EQ(last.a, 1);
}
