/*
 * Keeps an SDL surface in memory, with a software renderer drawing into it and a render device on
 * top. The three are made and torn down together, so a device() reference taken before Resize no
 * longer holds after it.
 */
#include "engine/backend/HeadlessSurface.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

HeadlessSurface::HeadlessSurface(int width, int height) {
    Create(width, height);
}

HeadlessSurface::~HeadlessSurface() {
    Destroy();
}

int HeadlessSurface::width() const {
    return surface_->w;
}
int HeadlessSurface::height() const {
    return surface_->h;
}

void HeadlessSurface::Resize(int width, int height) {
    Destroy();
    Create(width, height);
}

void HeadlessSurface::Create(int width, int height) {
    // Sizes below 1 are raised to 1, so 0 by 20 gives a 1 by 20 surface.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        throw std::runtime_error(std::string("cannot create the headless surface: ") + SDL_GetError());
    device_ = std::make_unique<SdlRenderDevice>(renderer_);
}

// Runs against the order of creation, as each part uses the one made before it.
void HeadlessSurface::Destroy() {
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

}  // namespace engine
