#pragma once
// Sizes and places the board before each build, so that at the board camera's resting view the
// board and every band its loose pieces are scattered into lie on screen, clear of the
// interface at the top and the tray at the bottom.
#include <functional>

#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

namespace jigsaw {

class BoardFrame : public engine::MonoBehaviour {
public:
    /// Screen pixels the interface covers along the top and the tray along the bottom, asked at
    /// each build (the scene knows its canvases).
    std::function<float()> topClearPixels;
    std::function<float()> bottomClearPixels;
    /// The board's frame art, kept this many times the board's size around it.
    engine::Transform* inset = nullptr;
    float insetScale = 1.03f;
    /// The largest and smallest board side, world units. A screen too flat for the bands (a
    /// landscape window) keeps the smallest board, its bands partly off screen.
    float maxSize = 5.2f;
    float minSize = 2.0f;

    /// Gives the board node its size and place for an n x n cut on the current screen.
    void Frame(float n);
};

}  // namespace jigsaw
