/*
 * Copies the shared scaling limits into a canvas scaler and reads the orientation from the current
 * screen size; a square window counts as portrait.
 */
#include "content/scene/InterfaceScale.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace jigsaw::content {

void InterfaceScale::Apply(engine::ui::CanvasScaler& scaler) {
    scaler.referenceResolution = {1080, 1920};
    scaler.minShortSide = kShortSide;
    scaler.preferredMinFactor = kMinFactor;
}

bool InterfaceScale::IsLandscape() {
    return engine::Screen::width() > engine::Screen::height();
}

}  // namespace jigsaw::content
