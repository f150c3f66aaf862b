#pragma once
// Keeps a screen canvas laid out for the window's current shape: matched to the width while the
// window is tall (a phone held upright), to the height once it is wider than 0.6 of its height
// (a tablet, or a desktop window turned wide), so that a reshaped window never squeezes a screen
// into a sliver.
#include <memory>

#include "engine/scene/MonoBehaviour.h"

namespace jigsaw::content {

class ScreenShapeMatch : public engine::MonoBehaviour {
public:
    ScreenShapeMatch() = default;

    /// The canvas scaler's weight for a window of that size: 1 (height) when wider than 0.6 of
    /// its height, else 0 (width).
    static float MatchFor(int width, int height);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ScreenShapeMatch(*this));
    }

protected:
    ScreenShapeMatch(const ScreenShapeMatch& other) = default;
    void Update() override;

private:
    int width_ = -1;
    int height_ = -1;
};

}  // namespace jigsaw::content
