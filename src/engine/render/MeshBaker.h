#pragma once
// Draws one flat mesh with its material's texture mapping into a block of pixels on the CPU, as the
// renderer would draw it at the texture's own resolution: the picture's texels times the vertex
// colours, the mesh's coverage in alpha (edges smoothed). What atlas baking is made of; safe to
// call from several threads on different targets.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace engine {

class Mesh;

/// Where a mesh falls on its texture, in baked texels counted from the picture's top-left corner.
struct MeshFootprint {
    int x = 0, y = 0;
    int width = 0, height = 0;  ///< a clear border included
    float texelScale = 1;       ///< baked texels per picture pixel
    // The local position of texel coordinates (X, Y) is (ax X + bx, ay Y + by).
    float ax = 0, bx = 0, ay = 0, by = 0;

    /// The rectangle in the mesh's local plane that the footprint covers.
    Rect LocalRect() const;
};

class MeshBaker {
public:
    /// Coverage samples per texel along each axis.
    static constexpr int kSamples = 2;
    /// Clear texels round the mesh, so that filtering never reaches a neighbour in an atlas.
    static constexpr int kBorder = 1;

    /// The footprint of `mesh` on a picture of `width` x `height` pixels at `texelScale`, with
    /// texture coordinates multiplied by `uvScale` and moved by `uvOffset`; nullopt when its
    /// positions are not an axis-aligned linear image of its texture coordinates in the z = 0
    /// plane (then only its own triangles can show it).
    static std::optional<MeshFootprint> Measure(const Mesh& mesh, int width, int height, Vector2 uvScale,
                                                Vector2 uvOffset, float texelScale);

    /// Draws the mesh into `target` with the footprint's top-left texel at (left, top).
    static void Draw(const Mesh& mesh, const Image& picture, Vector2 uvScale, Vector2 uvOffset,
                     const MeshFootprint& footprint, Image& target, int left, int top);
};

}  // namespace engine
