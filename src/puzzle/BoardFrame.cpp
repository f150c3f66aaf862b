#include "puzzle/BoardFrame.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/CameraLimits.h"
#include "puzzle/GameCamera.h"

namespace jigsaw {

void BoardFrame::Frame(float n) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (width <= 0 || height <= 0 || n < 1) return;
    // The resting view of the board camera: centred on the world's origin, half-height s.
    const float s = CameraLimits::CreationSize(width, height);
    const float worldPerPixel = 2.0f * s / static_cast<float>(height);
    const float halfWidth = s * static_cast<float>(width) / static_cast<float>(height) -
                            (sideClearPixels ? sideClearPixels() : 0.0f) * worldPerPixel;
    const float top = s - (topClearPixels ? topClearPixels() : 0.0f) * worldPerPixel;
    const float bottom = -s + (bottomClearPixels ? bottomClearPixels() : 0.0f) * worldPerPixel;
    const BoardPlacement placement = BoardLayout::FitBoard(n, halfWidth, top, bottom, maxSize, minSize);

    framedN_ = n;
    framedWidth_ = width;
    framedHeight_ = height;
    if (GameCamera* camera = GameCamera::Instance())
        camera->SetRestingView(camera->creationPos(), CameraLimits::CreationSize(width, height));

    engine::Transform* t = transform();
    const engine::Vector3 at = t->position();
    t->SetPosition({at.x, placement.centreY, at.z});
    const float z = t->localScale().z;
    t->SetLocalScale({placement.side, placement.side, z});
    if (inset != nullptr) {
        const engine::Vector3 insetAt = inset->position();
        inset->SetPosition({insetAt.x, placement.centreY, insetAt.z});
        const float insetSide = placement.side * insetScale;
        inset->SetLocalScale({insetSide, insetSide, inset->localScale().z});
    }
}

void BoardFrame::LateUpdate() {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (framedN_ < 1 || width <= 0 || height <= 0 || (width == framedWidth_ && height == framedHeight_))
        return;
    framedWidth_ = width;
    framedHeight_ = height;
    GameCamera* camera = GameCamera::Instance();
    if (camera == nullptr) return;
    const float side = static_cast<float>(width) - 2.0f * (sideClearPixels ? sideClearPixels() : 0.0f);
    const float top = static_cast<float>(height) - (topClearPixels ? topClearPixels() : 0.0f);
    const float bottom = bottomClearPixels ? bottomClearPixels() : 0.0f;
    if (side <= 0 || top <= bottom) return;
    // The board with its bands spans twice the reach; the free area must hold it both ways.
    const float span = 2.0f * BoardLayout::ScatterReach(framedN_) * transform()->localScale().x;
    const float worldPerPixel = std::max(span / side, span / (top - bottom));
    const engine::Vector3 board = transform()->position();
    const float freeMiddle = (top + bottom) * 0.5f - static_cast<float>(height) * 0.5f;
    const engine::Vector3 at = camera->transform()->position();
    camera->SetRestingView({board.x, board.y - freeMiddle * worldPerPixel, at.z},
                           worldPerPixel * static_cast<float>(height) * 0.5f);
}

}  // namespace jigsaw
