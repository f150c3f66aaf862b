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
    const float reach = BoardLayout::ScatterReach(n) * placement.side;
    fitted_ = reach <= halfWidth + 1e-4f && 2.0f * reach <= top - bottom + 1e-4f;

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
    // A board kept larger than its screen allows is left as it is.
    if (camera == nullptr || !fitted_) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float sideClear = sideClearPixels ? sideClearPixels() : 0.0f;
    const float top = h - (topClearPixels ? topClearPixels() : 0.0f);
    const float bottom = bottomClearPixels ? bottomClearPixels() : 0.0f;
    if (w <= 2.0f * sideClear || top <= bottom) return;
    // The board with its bands spans twice the reach.
    const float span = 2.0f * BoardLayout::ScatterReach(framedN_) * transform()->localScale().x;
    const engine::Vector3 board = transform()->position();
    // The view the camera follows the new shape with (the board's width kept) may still hold the
    // board and its bands in the free area, and not much smaller than the area allows (a wide
    // window narrowed to an upright one would leave a stamp): then the player's zoom stays as it is.
    const engine::Vector3 rest = camera->originPos;
    const float restPerPixel = 2.0f * camera->originOrthographicSize / h;
    const float worldPerPixel = std::max(span / (w - 2.0f * sideClear), span / (top - bottom));
    const float half = span * 0.5f / restPerPixel;
    const float cx = w * 0.5f + (board.x - rest.x) / restPerPixel;
    const float cy = h * 0.5f + (board.y - rest.y) / restPerPixel;
    const bool fits =
        cx - half >= sideClear && cx + half <= w - sideClear && cy - half >= bottom && cy + half <= top;
    if (fits && restPerPixel <= worldPerPixel / kLeastShare) return;
    const float freeMiddle = (top + bottom) * 0.5f - h * 0.5f;
    camera->SetRestingView({board.x, board.y - freeMiddle * worldPerPixel, rest.z}, worldPerPixel * h * 0.5f);
}

}  // namespace jigsaw
