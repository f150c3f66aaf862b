#pragma once
// How a mesh is drawn: main texture with tiling and offset, tint colour, blending, and named float
// properties. "_LightUp" brightens what is drawn by its amount (a glow added on top).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Which triangles are skipped: Back skips those whose far side faces the camera (a triangle's
/// front is the side from which its corners run clockwise), Off draws both sides.
enum class CullMode { Off, Back };

class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Texture2D> mainTexture) : mainTexture_(std::move(mainTexture)) {}
    /// A copy with the same texture (shared), colour and properties.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
    /// Texture coordinates are multiplied by the scale, then the offset is added.
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    void SetMainTextureScale(Vector2 scale) { mainTextureScale_ = scale; }
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void SetMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    BlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode mode) { blendMode_ = mode; }
    CullMode cullMode() const { return cullMode_; }
    void SetCullMode(CullMode mode) { cullMode_ = mode; }

    /// Named float properties; an unset one reads 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasProperty(std::string_view name) const;

    /// The value of "_LightUp", kept apart so that drawing never looks it up by name.
    float lightUp() const { return lightUp_; }

private:
    std::string name_;
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 mainTextureScale_ = Vector2::one();
    Vector2 mainTextureOffset_;
    Color color_ = Color::white();
    BlendMode blendMode_ = BlendMode::Alpha;
    // Flat pieces and interface quads are seen from either side; closed shapes such as boxes
    // ask for Back, since nothing sorts the triangles of one mesh by depth.
    CullMode cullMode_ = CullMode::Off;
    std::unordered_map<std::string, float> floats_;
    float lightUp_ = 0.0f;
};

}  // namespace engine
