#pragma once
// Collects the triangles of one camera pass in device pixels and hands them to the device in as
// few calls as possible: consecutive draws with the same texture, blending and clip share one call.
// Its buffers live across frames, so steady drawing allocates nothing.
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBake.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/UprightQuad.h"

namespace engine {

class Camera;

/// A vertex in screen pixels (origin bottom-left) with texture coordinates (v = 0 at the bottom).
struct ScreenVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

class RenderBatcher {
public:
    explicit RenderBatcher(RenderDevice& device) : device_(device) {}

    /// Starts the pass of `camera`: drawing is clipped to its viewport from now on.
    void BeginCamera(const Camera& camera);
    /// Narrows the clip to a renderer's own rectangle (screen pixels), or back to the viewport.
    void SetRendererClip(const std::optional<Rect>& clip);
    /// Sends what is still collected.
    void Flush();

    /// A mesh placed by `localToWorld`, tinted by `tint` on top of the material's colour.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material,
                  Color tint = Color::white());
    /// A mesh's bake: its one rectangle placed by `localToWorld`, coloured, blended and lit up as
    /// `material` says (the same look as DrawMesh of the mesh it was baked from). A bake that would
    /// be magnified on screen (a fine cut in the tray's large slots, a close zoom) draws nothing and
    /// returns false: its mesh, whose outline is geometry, looks better there.
    bool DrawBake(const MeshBake& bake, const Matrix4x4& localToWorld, const Material& material);
    /// A textured quad: `rect` in the local xy plane of `localToWorld`, the part `uv` of the
    /// texture on it (texture coordinates, v up; a negative size flips it).
    void DrawQuad(Texture2D* texture, const Matrix4x4& localToWorld, Rect rect, Color color, BlendMode blend,
                  Rect uv = Rect(0, 0, 1, 1));
    /// Triangles already in screen pixels (what interface canvases draw).
    void DrawScreenTriangles(Texture2D* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
                             std::span<const int> indices);

    const Camera* camera() const { return camera_; }
    RenderDevice& device() { return device_; }
    /// Device calls made since construction (tests and benchmarks read it).
    int drawCalls() const { return drawCalls_; }

private:
    // Device pixels a baked texel may spread over before the mesh looks better than its bake.
    static constexpr float kMaxBakeMagnification = 2.0f;

    // Device pixels per baked texel, the larger of the two directions, with `toDevice` placing it.
    static float BakeMagnification(const MeshBake& bake, const Matrix4x4& toDevice);
    // DrawQuad with the quad's local-to-device matrix already worked out.
    void DrawDeviceQuad(Texture2D* texture, const Matrix4x4& toDevice, Rect rect, Color color,
                        BlendMode blend, Rect uv);

    struct State {
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        std::optional<PixelRect> clip;
        bool operator==(const State&) const = default;
    };
    /// A stretch of texture coordinates along one axis, and how coordinates inside it are drawn.
    struct Band {
        float lo, hi;
        float shift;    // added to a coordinate in the band (repeating tiles)
        float clampTo;  // or, when 0 or 1, the coordinate every point of the band takes (clamped edges)
    };
    void Use(Texture2D* texture, BlendMode blend);
    /// Whether a "_LightUp" of `amount` changes any pixel (below half a colour step it does not).
    static bool Glows(float amount) { return amount * 255.0f >= 0.5f; }
    /// Appends one triangle whose uv are in texture space (v up); a triangle reaching past 0..1 is
    /// cut at the texture's borders, its parts tiled (repeat) or pinned to the edge (clamp).
    void AddTriangle(const DeviceVertex (&tri)[3], bool repeat);
    void AddSplit(const DeviceVertex (&tri)[3], bool repeat);
    void Emit(const DeviceVertex (&tri)[3]);
    /// Appends vertices that all lie within the texture once, with the triangles that share them:
    /// the software renderer copies two triangles that share a rectangle's corners as one rectangle.
    void EmitShared(std::span<const DeviceVertex> vertices, std::span<const int> triangles);
    /// Whether six indices make two triangles over all four vertices of a quad.
    static bool CoversQuad(const std::vector<int>& triangles);
    /// Device pixels a texel of `texture` covers on an upright quad, the larger of the two directions.
    static float PixelsPerTexel(std::span<const DeviceVertex, 4> quad, const UprightQuad& corners,
                                const Texture2D* texture);
    /// An upright quad's corners moved onto whole pixels.
    static void RoundCorners(std::span<DeviceVertex, 4> quad);
    /// An upright quad within its texture, as the one rectangle the software renderer copies.
    void EmitUpright(std::span<DeviceVertex, 4> quad, const UprightQuad& corners);
    /// An upright quad of a repeating texture as one copied rectangle per tile in the clip; false
    /// when it cannot be cut so (its texture turned on it, too many tiles).
    bool EmitTiles(std::span<const DeviceVertex, 4> quad, const UprightQuad& corners);
    static bool InTexture(const DeviceVertex& v) { return v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1; }
    static void Bands(float lo, float hi, bool repeat, std::vector<Band>& bands);

    RenderDevice& device_;
    const Camera* camera_ = nullptr;
    Matrix4x4 worldToDevice_;
    float outputHeight_ = 0;
    std::optional<PixelRect> cameraClip_;
    State pending_;
    State current_;
    std::vector<DeviceVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DeviceVertex> scratch_;
    std::vector<DeviceVertex> tilePolygon_;
    std::vector<DeviceVertex> tileScratch_;
    std::vector<DeviceVertex> tiles_;
    // Half a texel of the texture in use, in texture coordinates.
    Vector2 halfTexel_{0.5f, 0.5f};
    std::vector<Band> uBands_;
    std::vector<Band> vBands_;
    int drawCalls_ = 0;
};

}  // namespace engine
