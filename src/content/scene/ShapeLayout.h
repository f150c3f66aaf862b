#pragma once
// Lays a tree out for the window's orientation: each registered node keeps the place it was
// authored with for portrait and takes a second place in landscape, switched whenever the window
// turns (a resized desktop window, a turned tablet) so that nothing waits for the next screen.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine::ui {
class RectTransform;
}

namespace jigsaw::content {

/// Where a rectangle sits in its parent.
struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    engine::Vector2 size, position;

    /// A rectangle anchored at one point of its parent (both anchor corners there).
    static Placement At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                        engine::Vector2 pivot = {0.5f, 0.5f});
    /// A rectangle stretched between two anchor points of its parent, its corners kept these
    /// offsets from them (as the lower-left and upper-right offsets of a rect transform).
    static Placement Between(engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offsetMin,
                             engine::Vector2 offsetMax);
    static Placement Of(const engine::ui::RectTransform& rect);
    void ApplyTo(engine::ui::RectTransform& rect) const;
};

class ShapeLayout : public engine::MonoBehaviour {
public:
    ShapeLayout() = default;

    /// `node` keeps its current place for portrait and takes `landscape` in landscape.
    void Add(engine::ui::RectTransform* node, const Placement& landscape);
    /// Puts every node where the window's orientation wants it now.
    void Apply();
    /// Whether the landscape places are in use.
    bool landscape() const { return landscape_ == 1; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ShapeLayout(*this));
    }

protected:
    ShapeLayout(const ShapeLayout& other) = default;
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    struct Entry {
        engine::ui::RectTransform* node = nullptr;
        Placement portrait, landscape;
    };
    std::vector<Entry> entries_;
    // -1 until first laid out.
    int landscape_ = -1;
};

}  // namespace jigsaw::content
