/*
 * Checks the table that ties layer names to the numbers 0 to 31, the bit masks made from it, and
 * how a mesh guards its triangle list. The table is reached through static calls, so a name set by
 * one test is there for whatever runs after it in the same process.
 */
#include "engine/render/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

TEST(LayerMask, NamedLayersBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    // The pieces' drag layer must be the one their ray casts search (31).
    for (const Case c : {Case{"Default", 0}, Case{"UI", 5}, Case{"NoLight", 8}, Case{"DragPiece", 31}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
    }
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // An unnamed layer and a number out of range both give an empty name.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST(LayerMask, MasksAndBits) {
    // Bits 0 and 5, so 1 + 32 = 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 0b100001);
    // Layer 31 is the sign bit, so its mask is a negative int; compare masks with 0 by !=, not >.
    EXPECT_EQ(LayerMask::GetMask({"DragPiece"}), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), 0);
    EXPECT_EQ(LayerMask::Bit(40), 0);
    EXPECT_EQ(LayerMask::Bit(-1), 0);
}

TEST(LayerMask, ContentCanNameFreeLayersOnly) {
    EXPECT_TRUE(LayerMask::SetLayerName(20, "Tray"));
    EXPECT_EQ(LayerMask::NameToLayer("Tray"), 20);
    EXPECT_FALSE(LayerMask::SetLayerName(20, "Other")) << "taken number";
    // Layer 21 itself is free here; the name alone causes the refusal.
    EXPECT_FALSE(LayerMask::SetLayerName(21, "UI")) << "taken name";
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Out"));
}

TEST(Mesh, TrianglesMustIndexTheVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow the indices 0 to 2.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1, -1}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::out_of_range);
    EXPECT_TRUE(mesh.triangles().empty()) << "a refused list leaves the old one";
    mesh.SetTriangles({0, 2, 1});
    EXPECT_EQ(mesh.triangles().size(), 3u);
    EXPECT_EQ(mesh.bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh.bounds().size, Vector3(1, 1, 0));
}

}  // namespace
}  // namespace engine
