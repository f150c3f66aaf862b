#include "puzzle/BoardFrame.h"

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/CameraLimits.h"

namespace jigsaw {

void BoardFrame::Frame(float n) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (width <= 0 || height <= 0 || n < 1) return;
    // The resting view of the board camera: centred on the world's origin, half-height s.
    const float s = CameraLimits::CreationSize(width, height);
    const float worldPerPixel = 2.0f * s / static_cast<float>(height);
    const float halfWidth = s * static_cast<float>(width) / static_cast<float>(height);
    const float top = s - (topClearPixels ? topClearPixels() : 0.0f) * worldPerPixel;
    const float bottom = -s + (bottomClearPixels ? bottomClearPixels() : 0.0f) * worldPerPixel;
    const BoardPlacement placement = BoardLayout::FitBoard(n, halfWidth, top, bottom, maxSize, minSize);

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

}  // namespace jigsaw
