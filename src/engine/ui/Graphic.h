#pragma once
// Base of everything an interface draws: a colour, the triangles it fills its rectangle with,
// the texture they use, and whether touches hit it.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/InterfaceRole.h"
#include "engine/ui/UIMesh.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public MonoBehaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// A multiplier over the colour that controls set for their looks (pressed, disabled), so
    /// that the authored colour stays as it is.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// Off: touches pass through this graphic.
    bool raycastTarget = true;
    /// Optional: its texture replaces the graphic's, its tiling and offset move the picture.
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    /// The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    /// The texture the triangles sample; none draws plain colour.
    virtual Texture2D* mainTexture() const;
    BlendMode blendMode() const;
    /// Fills `mesh` with this graphic's triangles in its rectangle's coordinates.
    virtual void PopulateMesh(UIMesh& mesh);
    /// Whether a touch at the screen point, already known to be inside the rectangle, hits.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
    /// Screen pixels covered by one unit of this graphic's rectangle (for crisp text).
    float ScreenPixelsPerUnit() const;

protected:
    Graphic() { AddRoleBits(InterfaceRole::kGraphic); }
    Graphic(const Graphic& other) = default;
    void Awake() override;

    Color32 VertexColor() const { return Color32(color_ * tint_); }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace engine::ui
