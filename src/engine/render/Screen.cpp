#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
// A portrait phone until a backend says otherwise, so that code run without one sees sane sizes.
int screenWidth = 540;
int screenHeight = 960;
float screenDpi = 96.0f;
bool screenFull = false;
}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
float Screen::dpi() {
    return screenDpi;
}
bool Screen::fullScreen() {
    return screenFull;
}

void Screen::SetResolution(int width, int height) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    screenDpi = dpi > 0 ? dpi : 96.0f;
}
void Screen::SetFullScreenState(bool fullScreen) {
    screenFull = fullScreen;
}

}  // namespace engine
