#pragma once
// A copy of the graphic drawn underneath it, moved by effectDistance and tinted effectColor
// (a drop shadow); Outline draws four such copies around it.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine::ui {

class Shadow : public BaseMeshEffect {
public:
    Shadow() = default;
    Color effectColor{0, 0, 0, 0.5f};
    /// In the graphic's own units; (1, -1) is right and down.
    Vector2 effectDistance{1, -1};
    /// The copies take the graphic's alpha as well as their own.
    bool useGraphicAlpha = true;

    void ModifyMesh(UIMesh& mesh) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Shadow(*this));
    }

protected:
    Shadow(const Shadow& other) = default;
    /// Puts a moved, recoloured copy of `original` before everything already in `mesh`, so that
    /// it is drawn first.
    void AddCopyUnderneath(UIMesh& mesh, const UIMesh& original, Vector2 offset);
    // Kept between frames so that drawing an effect allocates nothing once warmed up.
    UIMesh original_;
    UIMesh result_;
};

class Outline : public Shadow {
public:
    Outline() = default;
    void ModifyMesh(UIMesh& mesh) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Outline(*this));
    }

protected:
    Outline(const Outline& other) = default;
};

}  // namespace engine::ui
