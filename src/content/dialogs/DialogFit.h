#pragma once
// Keeps a dialog's frame inside the window with a margin: when the frame as authored would not
// fit the canvas (a low landscape window, a small desktop window), the whole dialog is drawn
// smaller through its canvas scaler, rather than cut off. Checked every frame, so a window
// resized under an open dialog refits it at once.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine::ui {
class RectTransform;
}

namespace jigsaw::content {

class DialogFit : public engine::MonoBehaviour {
public:
    DialogFit() = default;

    /// The frame to keep inside the window (its size is read each time, so a frame laid out
    /// anew for the window's shape is fitted at its new size).
    engine::ui::RectTransform* frame = nullptr;
    /// Canvas units kept free around the frame.
    float margin = 36;
    /// A child of the frame that may reach beyond its top or bottom edge (a ribbon over its top),
    /// kept inside the window too; read each time, as the frame is.
    engine::ui::RectTransform* overhanging = nullptr;

    /// The canvas scaler's fit for a frame of `size` on a canvas of `canvas` units (at fit 1).
    static float FitFor(engine::Vector2 size, engine::Vector2 canvas, float margin);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new DialogFit(*this));
    }

protected:
    DialogFit(const DialogFit& other) = default;
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
    // Canvas units the overhanging part reaches beyond the frame's top or bottom edge.
    float Overhang() const;
};

}  // namespace jigsaw::content
