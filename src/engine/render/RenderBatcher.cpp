#include "engine/render/RenderBatcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/UprightQuad.h"

namespace engine {

namespace {

constexpr float kMaxTilesPerTriangle = 256;

std::optional<PixelRect> ToDevice(const Rect& r, float outputHeight) {
    const int x0 = static_cast<int>(std::floor(r.xMin()));
    const int x1 = static_cast<int>(std::ceil(r.xMax()));
    const int top = static_cast<int>(std::floor(outputHeight - r.yMax()));
    const int bottom = static_cast<int>(std::ceil(outputHeight - r.yMin()));
    return PixelRect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (!a) return b;
    if (!b) return a;
    const int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    const int x1 = std::min(a->x + a->width, b->x + b->width),
              y1 = std::min(a->y + a->height, b->y + b->height);
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

DeviceVertex Lerp(const DeviceVertex& a, const DeviceVertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
             mixByte(a.color.a, b.color.a)},
            mix(a.u, b.u),
            mix(a.v, b.v)};
}

// Keeps the part of `poly` where coordinate(v) * sign >= limit * sign (Sutherland-Hodgman).
void ClipPolygon(std::vector<DeviceVertex>& poly, std::vector<DeviceVertex>& out, bool useU, float limit,
                 float sign) {
    out.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const DeviceVertex& a = poly[i];
        const DeviceVertex& b = poly[(i + 1) % n];
        const float da = ((useU ? a.u : a.v) - limit) * sign;
        const float db = ((useU ? b.u : b.v) - limit) * sign;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
    }
    poly.swap(out);
}

}  // namespace

void RenderBatcher::BeginCamera(const Camera& camera) {
    camera_ = &camera;
    outputHeight_ = static_cast<float>(device_.height());
    worldToDevice_ = camera.WorldToDeviceMatrix(outputHeight_);
    cameraClip_ = ToDevice(camera.pixelRect(), outputHeight_);
    pending_.clip = cameraClip_;
}

void RenderBatcher::SetRendererClip(const std::optional<Rect>& clip) {
    pending_.clip = clip ? Intersect(cameraClip_, ToDevice(*clip, outputHeight_)) : cameraClip_;
}

void RenderBatcher::Use(Texture2D* texture, BlendMode blend) {
    pending_.texture = texture ? texture->DeviceTexture(device_) : 0;
    halfTexel_ = texture && texture->width() > 0 && texture->height() > 0
                     ? Vector2(0.5f / static_cast<float>(texture->width()),
                               0.5f / static_cast<float>(texture->height()))
                     : Vector2(0.5f, 0.5f);
    pending_.blend = blend;
    if (pending_ == current_) return;
    Flush();
    current_ = pending_;
}

void RenderBatcher::Flush() {
    if (!indices_.empty()) {
        device_.SetClipRect(current_.clip);
        device_.DrawTriangles(current_.texture, current_.blend, vertices_, indices_);
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

void RenderBatcher::AddTriangle(const DeviceVertex (&tri)[3], bool repeat) {
    for (const DeviceVertex& v : tri) {
        // SDL refuses a whole draw call when one texture coordinate lies outside 0..1, so such
        // triangles are cut at the texture's borders first.
        if (v.u < 0 || v.u > 1 || v.v < 0 || v.v > 1) {
            AddSplit(tri, repeat);
            return;
        }
    }
    Emit(tri);
}

void RenderBatcher::Emit(const DeviceVertex (&tri)[3]) {
    const int base = static_cast<int>(vertices_.size());
    for (const DeviceVertex& v : tri) {
        vertices_.push_back(v);
        DeviceVertex& out = vertices_.back();
        // Cutting leaves coordinates a rounding error past the border; images store their top row first.
        out.u = std::clamp(v.u, 0.0f, 1.0f);
        out.v = 1.0f - std::clamp(v.v, 0.0f, 1.0f);
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void RenderBatcher::EmitShared(std::span<const DeviceVertex> vertices, std::span<const int> triangles) {
    const int base = static_cast<int>(vertices_.size());
    for (const DeviceVertex& v : vertices) {
        vertices_.push_back(v);
        vertices_.back().v = 1.0f - v.v;  // images store their top row first
    }
    for (int index : triangles) indices_.push_back(base + index);
}

bool RenderBatcher::CoversQuad(const std::vector<int>& triangles) {
    if (triangles.size() != 6) return false;
    int used = 0;
    for (int index : triangles) {
        if (index < 0 || index > 3) return false;
        used |= 1 << index;
    }
    return used == 0xF;
}

void RenderBatcher::RoundCorners(std::span<DeviceVertex, 4> quad) {
    // The software renderer cuts a copy's corners to whole pixels: rounded here, the copy covers
    // the pixels its two triangles would.
    for (DeviceVertex& v : quad) v.x = std::round(v.x), v.y = std::round(v.y);
}

void RenderBatcher::EmitUpright(std::span<DeviceVertex, 4> quad, const UprightQuad& corners) {
    RoundCorners(quad);
    EmitShared(quad, corners.CopiedTriangles());
}

float RenderBatcher::PixelsPerTexel(std::span<const DeviceVertex, 4> quad, const UprightQuad& corners,
                                    const Texture2D* texture) {
    if (texture == nullptr) return 0;
    const DeviceVertex &tl = quad[corners.topLeft], &tr = quad[corners.topRight],
                       &bl = quad[corners.bottomLeft];
    const float texelsAcross = std::abs(tr.u - tl.u) * static_cast<float>(texture->width());
    const float texelsDown = std::abs(bl.v - tl.v) * static_cast<float>(texture->height());
    if (texelsAcross <= 0 || texelsDown <= 0) return std::numeric_limits<float>::infinity();
    return std::max((tr.x - tl.x) / texelsAcross, (bl.y - tl.y) / texelsDown);
}

bool RenderBatcher::EmitTiles(std::span<const DeviceVertex, 4> quad, const UprightQuad& corners) {
    const PixelRect clip = current_.clip.value_or(PixelRect{0, 0, device_.width(), device_.height()});
    tiles_.clear();
    if (!corners.CutIntoTiles(quad, clip, static_cast<int>(kMaxTilesPerTriangle), tiles_)) return false;
    // Every tile comes corner by corner from the top-left.
    const std::array<int, 6> tile = UprightQuad{}.CopiedTriangles();
    for (size_t i = 0; i + 3 < tiles_.size(); i += 4)
        EmitShared(std::span<const DeviceVertex>(tiles_.data() + i, 4), tile);
    return true;
}

void RenderBatcher::Bands(float lo, float hi, bool repeat, std::vector<Band>& bands) {
    bands.clear();
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (repeat) {
        // One band per tile, its coordinates moved back into 0..1.
        for (int i = static_cast<int>(std::floor(lo)); static_cast<float>(i) < hi; ++i)
            bands.push_back(
                {static_cast<float>(i), static_cast<float>(i + 1), -static_cast<float>(i), -1.0f});
        return;
    }
    // Clamped: what lies before the texture shows its first texels, what lies past it its last.
    if (lo < 0) bands.push_back({-inf, 0.0f, 0.0f, 0.0f});
    if (hi > 0 && lo < 1) bands.push_back({0.0f, 1.0f, 0.0f, -1.0f});
    if (hi > 1) bands.push_back({1.0f, inf, 0.0f, 1.0f});
}

void RenderBatcher::AddSplit(const DeviceVertex (&tri)[3], bool repeat) {
    float u0 = tri[0].u, u1 = tri[0].u, v0 = tri[0].v, v1 = tri[0].v;
    for (const DeviceVertex& v : tri) {
        u0 = std::min(u0, v.u), u1 = std::max(u1, v.u);
        v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
    }
    // A triangle over very many tiles is drawn with clamped edges rather than in thousands of pieces.
    if (repeat && (u1 - u0 + 1) * (v1 - v0 + 1) > kMaxTilesPerTriangle) repeat = false;
    Bands(u0, u1, repeat, uBands_);
    Bands(v0, v1, repeat, vBands_);
    std::vector<DeviceVertex>& poly = tilePolygon_;
    std::vector<DeviceVertex>& tmp = tileScratch_;
    for (const Band& bu : uBands_) {
        for (const Band& bv : vBands_) {
            poly.assign(tri, tri + 3);
            if (std::isfinite(bu.lo)) ClipPolygon(poly, tmp, true, bu.lo, 1);
            if (std::isfinite(bu.hi)) ClipPolygon(poly, tmp, true, bu.hi, -1);
            if (std::isfinite(bv.lo)) ClipPolygon(poly, tmp, false, bv.lo, 1);
            if (std::isfinite(bv.hi)) ClipPolygon(poly, tmp, false, bv.hi, -1);
            if (poly.size() < 3) continue;
            // A clamped part samples the middle of the edge texels: SDL's software renderer does
            // not read a coordinate of exactly 0 or 1 as the edge.
            for (DeviceVertex& v : poly) {
                v.u =
                    bu.clampTo >= 0 ? std::clamp(bu.clampTo, halfTexel_.x, 1 - halfTexel_.x) : v.u + bu.shift;
                v.v =
                    bv.clampTo >= 0 ? std::clamp(bv.clampTo, halfTexel_.y, 1 - halfTexel_.y) : v.v + bv.shift;
            }
            for (size_t k = 1; k + 1 < poly.size(); ++k) {
                const DeviceVertex piece[3] = {poly[0], poly[k], poly[k + 1]};
                Emit(piece);
            }
        }
    }
}

void RenderBatcher::DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material,
                             Color tint) {
    const auto& positions = mesh.vertices();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    const auto& triangles = mesh.triangles();
    if (positions.empty() || triangles.empty()) return;

    Texture2D* texture = material.mainTexture().get();
    const bool repeat = texture && texture->wrapMode() == TextureWrapMode::Repeat;
    const Matrix4x4 toDevice = worldToDevice_ * localToWorld;
    const Vector2 scale = material.mainTextureScale();
    const Vector2 offset = material.mainTextureOffset();
    const Color base = material.color() * tint;
    // Without vertex colours every vertex has the material's: converted once, not per vertex.
    const Color32 base32(base);

    scratch_.resize(positions.size());
    bool inside = true;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = toDevice.MultiplyPoint3x4(positions[i]);
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2::zero();
        const Color32 c = i < colors.size() ? Color32(colors[i] * base) : base32;
        scratch_[i] = {p.x, p.y, c, uv.x * scale.x + offset.x, uv.y * scale.y + offset.y};
        inside = inside && InTexture(scratch_[i]);
    }

    // Device y points down, so a triangle that runs clockwise on screen has a positive cross
    // product here; a mirroring placement turns every triangle over, and its front stays its front.
    const bool cull = material.cullMode() == CullMode::Back;
    const float front = localToWorld.determinant() < 0 ? -1.0f : 1.0f;
    // A quad that shows upright on screen goes to the device as rectangles it copies: a repeating
    // texture (the table) one a tile, a quad within its texture (a shadow, the board's inset) as
    // one, unless magnified: the copy filters where the rasteriser takes the nearest texel, which
    // shows when a texel covers more than a pixel (a held piece's soft shadow, zoomed in, came out
    // a pixel closer to the piece), and a magnified quad is one of few on screen anyway.
    const std::optional<UprightQuad> upright =
        !cull && positions.size() == 4 && CoversQuad(triangles)
            ? UprightQuad::Of(std::span<const DeviceVertex, 4>(scratch_.data(), 4))
            : std::nullopt;
    const std::span<const DeviceVertex, 4> quad(scratch_.data(), 4);
    const bool copied =
        upright && inside && upright->TextureUpright(quad) && PixelsPerTexel(quad, *upright, texture) <= 1.0f;
    auto emit = [&] {
        if (copied) {
            EmitUpright(std::span<DeviceVertex, 4>(scratch_.data(), 4), *upright);
            return;
        }
        if (upright && repeat && EmitTiles(std::span<const DeviceVertex, 4>(scratch_.data(), 4), *upright))
            return;
        if (inside && !cull) {
            EmitShared(scratch_, triangles);
            return;
        }
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const DeviceVertex tri[3] = {scratch_[triangles[t]], scratch_[triangles[t + 1]],
                                         scratch_[triangles[t + 2]]};
            if (cull) {
                const float cross = (tri[1].x - tri[0].x) * (tri[2].y - tri[0].y) -
                                    (tri[1].y - tri[0].y) * (tri[2].x - tri[0].x);
                if (cross * front < 0) continue;
            }
            AddTriangle(tri, repeat);
        }
    };
    Use(texture, material.blendMode());
    emit();

    // The glow: the same triangles once more, added on top in proportion to the amount.
    const float glow = material.lightUp();
    if (Glows(glow)) {
        const Color32 lift(Color(glow, glow, glow, 1.0f));
        for (DeviceVertex& v : scratch_) v.color = {lift.r, lift.g, lift.b, v.color.a};
        Use(texture, BlendMode::Additive);
        emit();
    }
}

bool RenderBatcher::DrawBake(const MeshBake& bake, const Matrix4x4& localToWorld, const Material& material) {
    Texture2D* page = bake.page.get();
    const Matrix4x4 toDevice = worldToDevice_ * localToWorld;
    if (!page || BakeMagnification(bake, toDevice) > kMaxBakeMagnification) return false;
    const Color base = material.color();
    DrawDeviceQuad(page, toDevice, bake.local, base, material.blendMode(), bake.uv);
    // The glow is the bake once more, added on top: one rectangle, so no seams inside the piece.
    const float glow = material.lightUp();
    if (Glows(glow))
        DrawDeviceQuad(page, toDevice, bake.local, {glow, glow, glow, base.a}, BlendMode::Additive, bake.uv);
    return true;
}

float RenderBatcher::BakeMagnification(const MeshBake& bake, const Matrix4x4& toDevice) {
    const Vector3 across = toDevice.MultiplyVector({bake.local.width, 0, 0});
    const Vector3 down = toDevice.MultiplyVector({0, bake.local.height, 0});
    const float texelsAcross = std::abs(bake.uv.width) * static_cast<float>(bake.page->width());
    const float texelsDown = std::abs(bake.uv.height) * static_cast<float>(bake.page->height());
    if (texelsAcross <= 0 || texelsDown <= 0) return std::numeric_limits<float>::infinity();
    const float pixelsAcross = std::hypot(across.x, across.y), pixelsDown = std::hypot(down.x, down.y);
    return std::max(pixelsAcross / texelsAcross, pixelsDown / texelsDown);
}

void RenderBatcher::DrawQuad(Texture2D* texture, const Matrix4x4& localToWorld, Rect rect, Color color,
                             BlendMode blend, Rect uv) {
    DrawDeviceQuad(texture, worldToDevice_ * localToWorld, rect, color, blend, uv);
}

void RenderBatcher::DrawDeviceQuad(Texture2D* texture, const Matrix4x4& toDevice, Rect rect, Color color,
                                   BlendMode blend, Rect uv) {
    const Color32 c(color);
    const Vector3 corners[4] = {{rect.xMin(), rect.yMin(), 0},
                                {rect.xMax(), rect.yMin(), 0},
                                {rect.xMax(), rect.yMax(), 0},
                                {rect.xMin(), rect.yMax(), 0}};
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    DeviceVertex q[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = toDevice.MultiplyPoint3x4(corners[i]);
        q[i] = {p.x, p.y, c, us[i], vs[i]};
    }
    Use(texture, blend);
    if (InTexture(q[0]) && InTexture(q[2])) {
        static const std::array<int, 6> kQuad = {0, 1, 2, 0, 2, 3};
        const std::optional<UprightQuad> upright = UprightQuad::Of(q);
        if (upright && upright->TextureUpright(q)) {
            EmitUpright(q, *upright);
            return;
        }
        // Upright with the texture turned a quarter: still whole pixels, as the renderer draws it.
        if (upright) RoundCorners(q);
        EmitShared(q, kQuad);
        return;
    }
    const DeviceVertex a[3] = {q[0], q[1], q[2]}, b[3] = {q[0], q[2], q[3]};
    AddTriangle(a, false);
    AddTriangle(b, false);
}

void RenderBatcher::DrawScreenTriangles(Texture2D* texture, BlendMode blend,
                                        std::span<const ScreenVertex> vertices,
                                        std::span<const int> indices) {
    Use(texture, blend);
    const bool repeat = texture && texture->wrapMode() == TextureWrapMode::Repeat;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        DeviceVertex tri[3];
        for (int k = 0; k < 3; ++k) {
            const ScreenVertex& s = vertices[indices[t + k]];
            tri[k] = {s.position.x, outputHeight_ - s.position.y, s.color, s.uv.x, s.uv.y};
        }
        AddTriangle(tri, repeat);
    }
}

}  // namespace engine
