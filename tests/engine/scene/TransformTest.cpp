/*
 * Checks the transform hierarchy: how local values combine with those of the parents into world
 * values, and how links between parents and children change. Most tests build a small tree with
 * Make, change one thing and compare the result with numbers worked out by hand, using ExpectNear
 * for float error. Others cover sibling order, activity inherited from parents, swapping an
 * object's transform for another type, and the cached world matrices. Calls that should be refused
 * run with the log switched off, which is switched on again straight after.
 */
#include <cmath>
#include <functional>
#include "engine/core/Debug.h"

#include "engine/math/Quaternion.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using namespace enginetest;

using TransformTest = SceneTest;

namespace {

// Compares each axis on its own within 0.0001; the text names the case, since many calls sit in
// loops.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << ": " << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << ": " << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << ": " << actual << " vs " << expected;
}

// The parent is linked first and the values set afterwards, so all three are local to that parent,
// not world values.
Transform* Make(const char* name, Vector3 position, Vector3 euler, Vector3 scale,
                Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name, parent)->transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
    return t;
}

}  // namespace

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnderTurnedAndScaledParents) {
    struct Case {
        const char* what;
        Vector3 position, euler, scale;
    };
    // In the second case the child's offset from the parent is (5,6,7) - (1,2,3) = (4,4,4).
    // Turning that back a quarter gives (4,-4,4), and halving it gives the local position (2,-2,2)
    // with local scale 0.5.
    const Case parents[] = {
        {"moved", {3, -2, 1}, {0, 0, 0}, {1, 1, 1}},
        {"quarter turn, doubled", {1, 2, 3}, {0, 0, 90}, {2, 2, 2}},
        {"half turn about y (the board)", {0, 0, 5}, {0, 180, 0}, {9, 9, 1}},
        {"turned on all axes, uneven scale", {-4, 1, 2}, {30, 45, 60}, {2, 2, 2}},
        {"uneven scale, aligned turn", {1, 1, 1}, {0, 0, 180}, {1, 3, 0.5f}},
        {"inside a scaled grandparent", {2, 0, 0}, {0, 0, 270}, {0.5f, 0.5f, 0.5f}},
    };
    Transform* grandparent = Make("grand", {1, 1, 0}, {0, 0, 45}, {2, 2, 2});
    for (const Case& p : parents) {
        // Only the last case hangs under the grandparent. There the scales 2 and 0.5 cancel and
        // the turns 45 and 270 add up to 315 degrees, so both levels must be undone, not just the
        // nearest one.
        Transform* parent = Make("parent", p.position, p.euler, p.scale,
                                 std::string_view(p.what).starts_with("inside") ? grandparent : nullptr);
        Transform* child = Make("child", {5, 6, 7}, {0, 0, 90}, {1, 1, 1});
        const Vector3 position = child->position();
        const Quaternion rotation = child->rotation();
        // With true, the local values are recomputed so that the world placement stays. The
        // expected values were therefore read before this call.
        child->SetParent(parent, true);
        EXPECT_EQ(child->parent(), parent);
        ExpectNear(child->position(), position, p.what);
        EXPECT_TRUE(child->rotation() == rotation) << p.what;
        ExpectNear(child->lossyScale(), {1, 1, 1}, p.what);
        // And back to the root: still in place.
        child->SetParent(nullptr, true);
        ExpectNear(child->position(), position, p.what);
        // At the root local and world scale are the same, so the compensating scale taken on under
        // the parent has to be gone again.
        ExpectNear(child->localScale(), {1, 1, 1}, p.what);
    }
}

TEST_F(TransformTest, SetParentWithoutWorldStaysKeepsLocalValues) {
    Transform* parent = Make("parent", {10, 0, 0}, {0, 0, 90}, {2, 2, 2});
    Transform* child = Make("child", {1, 0, 0}, {0, 0, 0}, {1, 1, 1});
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {1, 0, 0}, "local kept");
    // The local (1,0,0) is doubled to (2,0,0), turned a quarter about z to (0,2,0), then moved by
    // the parent's (10,0,0).
    ExpectNear(child->position(), {10, 2, 0}, "moved with the parent");
    ExpectNear(child->eulerAngles(), {0, 0, 90}, "turned with the parent");
    ExpectNear(child->lossyScale(), {2, 2, 2}, "scaled with the parent");
}

TEST_F(TransformTest, WorldValuesFollowParentChanges) {
    Transform* parent = Make("parent", {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    Transform* child = Make("child", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, parent);
    ExpectNear(child->position(), {1, 0, 0}, "before");
    // Only the parent changes from here on; the child's world values must follow without any call
    // on the child.
    parent->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(child->position(), {-1, 0, 0}, "half turn about y");
    ExpectNear(child->right(), Vector3::left(), "right follows");
    ExpectNear(child->forward(), Vector3::back(), "forward follows");
    parent->SetLocalScale({3, 3, 3});
    ExpectNear(child->position(), {-3, 0, 0}, "scaled");
    child->SetPosition({0, 6, 0});
    // World y 6 divided by the parent's scale 3 gives 2; the half turn about y leaves the y axis
    // alone.
    ExpectNear(child->localPosition(), {0, 2, 0}, "world to local");
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3},
               "point round trip");
    // A direction is only turned, a vector is turned and scaled: (1,0,0) becomes (-1,0,0) here and
    // (-3,0,0) in the next check.
    ExpectNear(parent->TransformDirection({1, 0, 0}), {-1, 0, 0}, "direction ignores scale");
    ExpectNear(parent->TransformVector({1, 0, 0}), {-3, 0, 0}, "vector scales");
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    Transform* a = Make("a", {}, {}, {1, 1, 1});
    Transform* b = Make("b", {}, {}, {1, 1, 1}, a);
    Transform* c = Make("c", {}, {}, {1, 1, 1}, b);
    engine::Debug::SetLogEnabled(false);
    // c lies two levels below a, so accepting this would close a loop, and any walk up to the root
    // would never end.
    a->SetParent(c);
    a->SetParent(a);
    engine::Debug::SetLogEnabled(true);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->root(), a);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
    Transform* root = Make("root", {}, {}, {1, 1, 1});
    Transform* a = Make("a", {}, {}, {1, 1, 1}, root);
    Transform* b = Make("b", {}, {}, {1, 1, 1}, root);
    Transform* c = Make("c", {}, {}, {1, 1, 1}, root);
    Make("deep", {}, {}, {1, 1, 1}, b);
    // Joins the children's names in sibling order, so a whole order can be compared as one short
    // string.
    auto order = [root] {
        std::string names;
        for (int i = 0; i < root->childCount(); ++i) names += root->GetChild(i)->gameObject()->name();
        return names;
    };
    EXPECT_EQ(order(), "abc");
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "abc");
    // Indices out of range are clamped: 99 moves a to the end and -3 moves it back to the front.
    a->SetSiblingIndex(99);
    EXPECT_EQ(order(), "bca");
    a->SetSiblingIndex(-3);
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // Unlike SetSiblingIndex, GetChild does not clamp: with three children the valid indices are 0
    // to 2.
    EXPECT_THROW(root->GetChild(3), std::out_of_range);

    // A whole new order at once; one that is not exactly the children is refused.
    root->SetChildOrder({c, a, b});
    EXPECT_EQ(order(), "cab");
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    engine::Debug::SetLogEnabled(false);
    // Three ways to be wrong: a child left out, one named twice in place of another, and a
    // transform that is not a child. The last two have the right length, so comparing counts alone
    // would let them through.
    root->SetChildOrder({c, a});
    root->SetChildOrder({c, a, a});
    root->SetChildOrder({c, a, root});
    engine::Debug::SetLogEnabled(true);
    EXPECT_EQ(order(), "cab");
    root->SetChildOrder({a, b, c});
    // Children leave from the front, the middle and the back, the rest keeping their order.
    Transform* d = Make("d", {}, {}, {1, 1, 1}, root);
    Transform* other = Make("other", {}, {}, {1, 1, 1});
    a->SetParent(other);
    EXPECT_EQ(order(), "bcd");
    d->SetParent(other);
    c->SetParent(other);
    EXPECT_EQ(order(), "b");
    b->SetParent(other);
    EXPECT_EQ(root->childCount(), 0);
    // Each SetParent adds at the end, so the order of the loop becomes the sibling order. This
    // also brings back b, with deep still below it, for the path lookups that follow.
    for (Transform* t : {a, d, c, b}) t->SetParent(root);
    EXPECT_EQ(order(), "adcb");

    EXPECT_EQ(root->Find("b/deep")->gameObject()->name(), "deep");
    EXPECT_EQ(root->Find("b/missing"), nullptr);
    EXPECT_EQ(root->Find("deep"), nullptr) << "only direct children match a path part";

    // Roots are siblings too.
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().front(), other->gameObject());
}

TEST_F(TransformTest, ReparentingChangesActivityInHierarchy) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* item = GameObject::Create("item");
    item->AddComponent<Recorder>("i");
    Take();
    // The item's own active flag is untouched; it goes inactive only through its new parent. Its
    // Recorder hears OnDisable and nothing else, and OnEnable once it leaves that parent.
    item->transform()->SetParent(off->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_EQ(Take(), (Lines{"i:OnDisable"}));
    item->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"i:OnEnable"}));
}

namespace {

// Stands in for the interface's rect transform.
class SizedTransform : public Transform {
public:
    float width = 0;
};

}  // namespace

TEST_F(TransformTest, AddingADerivedTransformReplacesTheTransformInPlace) {
    Transform* parent = Make("parent", {1, 0, 0}, {}, {1, 1, 1});
    Transform* node = Make("node", {2, 3, 4}, {0, 0, 90}, {5, 5, 5}, parent);
    Make("child", {1, 0, 0}, {}, {1, 1, 1}, node);
    Make("after", {}, {}, {1, 1, 1}, parent);
    // Fetched before the swap, because the old transform is replaced below and node is not used
    // after that.
    GameObject* go = node->gameObject();
    auto* sized = go->AddComponent<SizedTransform>();
    EXPECT_EQ(go->transform(), sized);
    EXPECT_EQ(go->GetComponent<SizedTransform>(), sized);
    EXPECT_EQ(sized->parent(), parent);
    // The sibling named after makes this count: a transform removed and added again at the end
    // would read 1.
    EXPECT_EQ(sized->GetSiblingIndex(), 0);
    ASSERT_EQ(sized->childCount(), 1);
    // The link has to be right in both directions: the child must point up at the new transform,
    // not at the one it replaced.
    EXPECT_EQ(sized->GetChild(0)->parent(), sized);
    ExpectNear(sized->localPosition(), {2, 3, 4}, "placement kept");
    // The child's (1,0,0) is scaled by 5 and turned to (0,5,0), then moved by (2,3,4) and the
    // parent's (1,0,0), giving (3,8,4). So turn and scale were carried over too.
    ExpectNear(sized->GetChild(0)->position(), {3, 8, 4}, "children follow the new transform");
}

TEST_F(TransformTest, ComponentSearchesRespectActivity) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    hidden->SetActive(false);
    auto* deep = GameObject::Create("deep", hidden->transform())->AddComponent<Recorder>("deep");
    auto* visible = GameObject::Create("visible", root->transform())->AddComponent<Recorder>("visible");
    // Without the flag the hidden branch is passed over. With true it is searched, and deep comes
    // first because hidden was created before visible.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), visible);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    auto* top = root->AddComponent<Recorder>("top");
    // root is active and holds top, yet a search that starts inside an inactive branch finds
    // nothing unless inactive objects are asked for.
    EXPECT_EQ(deep->GetComponentInParent<Recorder>(), nullptr) << "the inactive branch is skipped";
    EXPECT_EQ(deep->GetComponentInParent<Recorder>(true), deep);
    // The search upwards begins at the object itself, so visible finds its own Recorder before
    // top. Starting from its parent finds top.
    EXPECT_EQ(visible->GetComponentInParent<Recorder>(), visible);
    EXPECT_EQ(visible->transform()->parent()->gameObject()->GetComponentInParent<Recorder>(), top);
    EXPECT_EQ(GameObject::Find("visible"), visible->gameObject());
    EXPECT_EQ(GameObject::Find("deep"), nullptr);
}

TEST_F(TransformTest, QuarterTurnsThroughTheHierarchyReadBackAsWholeDegreesFrom0To360) {
    // Parent and child turns, and the child's world Euler angles they add up to.
    struct Case {
        Vector3 parent, child, world;
    };
    // The turns add up modulo 360: 270 + 270 = 540 reads 180, -90 reads 270 and 450 reads 90.
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 270}, {0, 0, 0}},  // a full turn reads 0, never 360
        {{0, 0, 270}, {0, 0, 270}, {0, 0, 180}},
        {{0, 0, -90}, {0, 0, 0}, {0, 0, 270}},    // negative input reads back positive
        {{0, 180, 0}, {0, 0, 90}, {0, 180, 90}},  // the board's half turn with a turned piece
        {{0, 180, 0}, {0, 180, 0}, {0, 0, 0}},
        {{90, 0, 0}, {0, 0, 0}, {90, 0, 0}},
        {{0, 90, 0}, {0, 90, 0}, {0, 180, 0}},
        {{0, 0, 450}, {0, 0, 0}, {0, 0, 90}},
    };
    for (const Case& c : cases) {
        Transform* parent = Make("parent", {}, c.parent, {1, 1, 1});
        Transform* child = Make("child", {}, c.child, {1, 1, 1}, parent);
        const Vector3 world = child->eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(world[axis], 0.0f) << c.parent << " + " << c.child;
            EXPECT_LT(world[axis], 360.0f) << c.parent << " + " << c.child;
            // Compared exactly, not within a tolerance, so a reading such as 89.99999 fails.
            EXPECT_EQ(world[axis], std::round(world[axis]))
                << c.parent << " + " << c.child << " reads " << world;
        }
        // Compared as rotations, because several Euler triples can describe the same turn:
        // (0,180,0) and (180,0,180) are one example.
        EXPECT_TRUE(Quaternion::Euler(world) == Quaternion::Euler(c.world))
            << c.parent << " + " << c.child << " reads " << world;
        const Vector3 local = child->localEulerAngles();
        EXPECT_TRUE(Quaternion::Euler(local) == Quaternion::Euler(c.child)) << local;
    }
    // A piece turned a quarter at a time by Rotate reads 90, 180, 270, then 0 again.
    Transform* piece = Make("piece", {}, {}, {1, 1, 1});
    const float expected[] = {90, 180, 270, 0};
    for (float z : expected) {
        // Each turn builds on the rotation left by the one before, so error that added up over the
        // four steps would show in the exact comparison.
        piece->Rotate({0, 0, 90});
        EXPECT_EQ(piece->localEulerAngles().z, z);
    }
}

TEST_F(TransformTest, MovingAndTurningInOwnOrWorldAxes) {
    Transform* parent = Make("parent", {0, 0, 0}, {0, 0, 90}, {2, 2, 2});
    Transform* t = Make("t", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, parent);
    // The child starts at world (0,2,0), its local 1 doubled by the parent. The step turns with
    // the axes but is not scaled, so it ends at y 3 and not 4.
    t->Translate({1, 0, 0});  // along its own right, which the parent turned to world up
    ExpectNear(t->position(), {0, 3, 0}, "own axes");
    t->Translate({1, 0, 0}, engine::Space::World);
    ExpectNear(t->position(), {1, 3, 0}, "world axes");
    // The world turn was 90, inherited from the parent, and becomes 180. The parent accounts for
    // 90 of that, which leaves 90 as the local value.
    t->Rotate({0, 0, 90}, engine::Space::World);
    ExpectNear(t->eulerAngles(), {0, 0, 180}, "world turn");
    ExpectNear(t->localEulerAngles(), {0, 0, 90}, "seen from the parent");
    t->SetRotation(Quaternion::identity());
    // To stand straight in the world the child must undo the parent's 90 degrees; -90 reads back
    // as 270.
    ExpectNear(t->localEulerAngles(), {0, 0, 270}, "world rotation set through a turned parent");
    ExpectNear(t->up(), Vector3::up(), "its up is the world's again");
    EXPECT_TRUE(t->localToWorldMatrix().MultiplyPoint({0, 0, 0}) == t->position());
    ExpectNear(t->worldToLocalMatrix().MultiplyPoint(t->TransformPoint({1, 2, 3})), {1, 2, 3},
               "matrix round trip");
}

TEST_F(TransformTest, WorldMatricesFollowEveryChangeAboveThem) {
    // The matrix is kept between reads; after each change it must agree with the point mapping,
    // which is worked out afresh every time.
    Transform* grand = Make("grand", {1, 0, 0}, {0, 0, 0}, {1, 1, 1});
    Transform* parent = Make("parent", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, grand);
    Transform* child = Make("child", {0, 0, 1}, {0, 0, 0}, {1, 1, 1}, parent);
    Transform* other = Make("other", {5, 5, 5}, {0, 90, 0}, {2, 2, 2});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on the same tree, each starting from what the last one left. Moving
    // one would change what the later ones test: other counts as the new grandparent only after
    // the parent has moved under it.
    const Case cases[] = {
        {"grandparent moved",
         [&] {
             grand->SetLocalPosition({3, 0, 0});
         }},
        {"grandparent turned",
         [&] {
             grand->SetLocalEulerAngles({0, 0, 90});
         }},
        {"parent scaled",
         [&] {
             parent->SetLocalScale({2, 3, 4});
         }},
        {"parent set in world space",
         [&] {
             parent->SetPosition({-2, 2, 0});
         }},
        {"child moved itself",
         [&] {
             child->Translate({1, 0, 0});
         }},
        {"parent moved elsewhere, keeping the world", [&] { parent->SetParent(other, true); }},
        {"the new grandparent turned",
         [&] {
             other->Rotate({0, 0, 45});
         }},
        {"child to the root, keeping local values", [&] { child->SetParent(nullptr, false); }},
        {"child back, keeping the world", [&] { child->SetParent(parent, true); }},
        {"parent's transform replaced", [&] { parent->gameObject()->AddComponent<Transform>(); }},
        {"the replacement moved",
         [&] {
             child->parent()->SetLocalPosition({0, -7, 0});
         }},
    };
    // Differs from zero on every axis, so a stale turn or scale shows as well as a stale position;
    // the origin would reveal only the position.
    const Vector3 probe{0.5f, -1.5f, 2.0f};
    for (const Case& c : cases) {
        (void)child->localToWorldMatrix();  // cache it before the change
        c.change();
        ExpectNear(child->localToWorldMatrix().MultiplyPoint(probe), child->TransformPoint(probe), c.what);
        // The inverse matrix must be brought up to date as well: mapping the probe out and back
        // has to return it.
        ExpectNear(child->worldToLocalMatrix().MultiplyPoint(child->TransformPoint(probe)), probe, c.what);
    }
}

TEST_F(TransformTest, AFlattenedParentGivesFiniteValuesNotInfinities) {
    // A parent scaled to nothing along an axis (a card flipping, a tray folding) cannot keep a
    // child's world placement; the child's values must still be numbers, never inf or NaN.
    Transform* flat = Make("flat", {1, 2, 3}, {0, 0, 30}, {0, 1, 1});
    Transform* child = Make("child", {4, 5, 6}, {0, 0, 90}, {1, 1, 1});
    // Keeping the world placement means dividing by the parent's scale, which is 0 along x here. A
    // plain division would give an infinity, or NaN for 0/0.
    child->SetParent(flat, true);
    auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    EXPECT_TRUE(finite(child->localPosition())) << child->localPosition();
    EXPECT_TRUE(finite(child->localScale())) << child->localScale();
    EXPECT_TRUE(finite(child->position())) << child->position();
    EXPECT_TRUE(finite(flat->InverseTransformPoint({7, 8, 9})));
    EXPECT_TRUE(finite(child->lossyScale()));
    // With the scale restored, a bad number stored in the child earlier would still come out in
    // its world position.
    flat->SetLocalScale({1, 1, 1});
    child->SetParent(nullptr, true);
    EXPECT_TRUE(finite(child->position()));
}
