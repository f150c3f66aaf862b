/*
 * Casts rays at box colliders and checks whether, where and in what order they are hit. The first
 * tests ask a single collider directly, covering position, rotation, scale and a parent's
 * transform. Later ones go through Physics, which gathers hits over the scene, sorts them by
 * distance and filters them by layer, distance and active state. The last test checks the size a
 * box takes from a mesh already on its object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveFactory.h"
#include "engine/scene/Transform.h"
#include "engine/support/SceneTest.h"

namespace engine {
namespace {

using RaycastTest = enginetest::SceneTest;

// The collider is added before the transform is set, so a later hit shows that it follows the
// current transform. No mesh is present, and the box is then one unit wide on each side before
// scaling.
GameObject* Box(Vector3 position, Vector3 euler, Vector3 scale, int layer = 0) {
    GameObject* go = GameObject::Create("box");
    go->AddComponent<BoxCollider>();
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
    go->transform()->SetLocalScale(scale);
    go->SetLayer(layer);
    return go;
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(RaycastTest, CastAgainstOneBoxFollowsItsTurnAndScale) {
    struct Case {
        const char* name;
        Vector3 position, euler, scale;
        Vector3 origin, direction;
        float maxDistance;
        bool hit;
        float distance;
        Vector3 normal;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Distances run to the near face, not the centre. A unit box at the origin starts at z = -0.5,
    // so a ray from z = -10 travels 9.5. A height of 4 reaches up to y = 2, so 1.9 hits and 2.1
    // misses. In the turned bar's own axes (0.6, 0.6) becomes about (0.85, 0), inside its half
    // length of 1, while (0.9, 0) becomes about (0.64, -0.64), far beyond its half thickness of
    // 0.1. The 4 long box turned onto x starts at -2, giving 8.
    const Case cases[] = {
        {"unit box head on",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, -10},
         {0, 0, 1},
         inf,
         true,
         9.5f,
         {0, 0, -1}},
        {"uneven scale, inside its tall side",
         {5, 0, 0},
         {0, 0, 0},
         {2, 4, 1},
         {5, 1.9f, -10},
         {0, 0, 1},
         inf,
         true,
         9.5f,
         {0, 0, -1}},
        {"uneven scale, just above it",
         {5, 0, 0},
         {0, 0, 0},
         {2, 4, 1},
         {5, 2.1f, -10},
         {0, 0, 1},
         inf,
         false,
         0,
         {}},
        // A 2 x 0.2 bar turned 45 degrees: (0.9, 0) lies inside the unturned bar but beside the turned one,
        // (0.6, 0.6) the other way round.
        {"turned bar misses where the unturned one is",
         {0, 0, 0},
         {0, 0, 45},
         {2, 0.2f, 1},
         {0.9f, 0, -5},
         {0, 0, 1},
         inf,
         false,
         0,
         {}},
        {"turned bar hits along its diagonal",
         {0, 0, 0},
         {0, 0, 45},
         {2, 0.2f, 1},
         {0.6f, 0.6f, -5},
         {0, 0, 1},
         inf,
         true,
         4.5f,
         {0, 0, -1}},
        // A quarter turn about y lays the box's long local z along world x.
        {"quarter turn about y, from the side",
         {0, 0, 0},
         {0, 90, 0},
         {1, 1, 4},
         {-10, 0, 0},
         {1, 0, 0},
         inf,
         true,
         8.0f,
         {-1, 0, 0}},
        {"from above, normal up",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 10, 0},
         {0, -1, 0},
         inf,
         true,
         9.5f,
         {0, 1, 0}},
        {"thin pick plane",
         {0, 0, 2},
         {0, 180, 0},
         {10, 10, 0.0001f},
         {3, -4, -10},
         {0, 0, 1},
         inf,
         true,
         12.0f,
         {0, 0, -1}},
        {"beyond the maximum distance",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, -10},
         {0, 0, 1},
         9.0f,
         false,
         0,
         {}},
        {"origin inside the box", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, inf, false, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, -10}, {0, 0, -1}, inf, false, 0, {}},
    };
    for (const Case& c : cases) {
        GameObject* go = Box(c.position, c.euler, c.scale);
        const Collider* collider = go->GetComponent<BoxCollider>();
        const Ray ray(c.origin, c.direction);
        RaycastHit hit;
        ASSERT_EQ(collider->Raycast(ray, hit, c.maxDistance), c.hit) << c.name;
        if (c.hit) {
            // The looser tolerance covers the thin plane, whose near face lies 0.00005 in front of
            // the 12 given in the table.
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
            // The directions in the table have length 1, so the distance is also the ray parameter
            // of the hit point.
            ExpectNear(hit.point, ray.GetPoint(c.distance), c.name);
            ExpectNear(hit.normal, c.normal, c.name);
            EXPECT_EQ(hit.collider, collider) << c.name;
        }
        Object::DestroyImmediate(go);
    }
}

TEST_F(RaycastTest, ChildOfATurnedAndScaledParentIsHitWhereItIsDrawn) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = Box({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});  // parent's x is world y, doubled: world (0, 2, 0)
    RaycastHit hit;
    const Collider* collider = child->GetComponent<BoxCollider>();
    // The parent's scale makes the child 2 units wide, spanning y from 1 to 3 and z from -1 to 1.
    // A ray at y = 2.9 therefore hits, 9 units from z = -10.
    EXPECT_TRUE(collider->Raycast(Ray({0, 2.9f, -10}, {0, 0, 1}), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // This is where the child would sit if the parent's turn were ignored.
    EXPECT_FALSE(collider->Raycast(Ray({2, 0, -10}, {0, 0, 1}), hit, 100.0f));
}

TEST_F(RaycastTest, AllHitsNearestFirstWithinTheLayerMask) {
    // The near faces are at z = -0.5, 4.5 and 1.5, so the distances from z = -10 are 9.5, 14.5 and
    // 11.5. The far box is created before the middle one, so creation order would not pass for
    // sorting.
    GameObject* nearBox = Box({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 31);
    GameObject* farBox = Box({0, 0, 5}, {0, 0, 0}, {1, 1, 1}, 31);
    GameObject* uiBox = Box({0, 0, 2}, {0, 0, 0}, {1, 1, 1}, 5);
    Box({3, 0, 0}, {0, 0, 0}, {1, 1, 1}, 31);  // off the ray
    const Ray ray({0, 0, -10}, {0, 0, 1});

    // The mask has one bit per layer, and layer 31 is the sign bit of an int; a mask that comes
    // out negative must still work.
    const auto pieces = Physics::RaycastAll(ray, 100.0f, 1 << 31);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].collider->gameObject(), nearBox);
    EXPECT_EQ(pieces[1].collider->gameObject(), farBox);

    // Without a mask the box on layer 5 counts too and falls between the other two.
    const auto everything = Physics::RaycastAll(ray);
    ASSERT_EQ(everything.size(), 3u);
    EXPECT_EQ(everything[1].collider->gameObject(), uiBox);

    EXPECT_TRUE(Physics::RaycastAll(ray, 100.0f, 1 << 8).empty());
    // A mask of -1 has all bits set. The limit of 12 lets through 9.5 and 11.5 but not 14.5.
    EXPECT_EQ(Physics::RaycastAll(ray, 12.0f, -1).size(), 2u) << "the far box lies beyond 12";

    // The near box is closer but on another layer, so the mask has to be applied before the
    // nearest hit is chosen.
    auto nearest = Physics::Raycast(ray, 100.0f, 1 << 5);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->collider->gameObject(), uiBox);

    // Inactive objects and disabled colliders take no part.
    nearBox->SetActive(false);
    farBox->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(Physics::RaycastAll(ray, 100.0f, 1 << 31).empty());
    nearBox->SetActive(true);
    // The one hit is the near box, active again; the far box's collider is still disabled.
    ASSERT_EQ(Physics::RaycastAll(ray, 100.0f, 1 << 31).size(), 1u);
    Object::DestroyImmediate(nearBox);
    EXPECT_TRUE(Physics::RaycastAll(ray, 100.0f, 1 << 31).empty()) << "destroyed colliders are gone";
}

TEST_F(RaycastTest, BoxAddedToAMeshFitsItsBounds) {
    GameObject* go = GameObject::Create("piece");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, -1, 0}});
    // The mesh must be there before the collider is added, as the box takes its bounds at that
    // point.
    go->AddComponent<MeshFilter>(mesh);
    auto* box = go->AddComponent<BoxCollider>();
    // x runs from 0 to 2 and y from -1 to 0, so the centre is (1, -0.5) and the size 2 by 1.
    ExpectNear(box->center(), {1, -0.5f, 0}, "centre");
    ExpectNear(box->size(), {2, 1, 0}, "size");
    RaycastHit hit;
    // The box has no depth at all, and a ray straight at it must still hit, at z = 0.
    EXPECT_TRUE(box->Raycast(Ray({1.9f, -0.9f, -1}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);

    GameObject* cube = PrimitiveFactory::CreateCube("cube");
    ExpectNear(cube->GetComponent<BoxCollider>()->size(), {1, 1, 1}, "cube");
}

}  // namespace
}  // namespace engine
