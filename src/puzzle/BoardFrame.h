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
    /// Screen pixels the interface covers at each side (buttons standing in columns on a wide
    /// screen); the board and its side bands keep between them.
    std::function<float()> sideClearPixels;
    /// The board's frame art, kept this many times the board's size around it.
    engine::Transform* inset = nullptr;
    float insetScale = 1.03f;
    /// The largest and smallest board side, world units. A screen too small for the bands keeps
    /// the smallest board, its bands partly off screen.
    float maxSize = 5.2f;
    float minSize = 2.0f;

    /// Gives the board node its size and place for an n x n cut on the current screen, seen by
    /// the board camera at its creation view.
    void Frame(float n);

protected:
    /// A window resized after the build: the board and every piece keep their places; when the
    /// board and its bands no longer fit the new free area at the camera's resting view, or fill
    /// much less of it than they could, that view is moved and sized so that they fill it (and
    /// shown at once).
    void LateUpdate() override;

private:
    // A resized window keeps the resting view while the board and its bands take at least this
    // share of the size the free area allows.
    static constexpr float kLeastShare = 0.75f;

    float framedN_ = 0;
    // The board and its bands fitted the free area when framed.
    bool fitted_ = false;
    int framedWidth_ = 0, framedHeight_ = 0;
};

}  // namespace jigsaw
