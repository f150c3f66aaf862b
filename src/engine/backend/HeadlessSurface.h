#pragma once
// An offscreen RGBA surface drawn by SDL's software renderer: the frames of tests and --headless
// runs, the same frames a window would show.
#include <memory>

#include "engine/backend/SdlRenderDevice.h"

struct SDL_Surface;

namespace engine {

class HeadlessSurface {
public:
    HeadlessSurface(int width, int height);
    ~HeadlessSurface();
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;

    RenderDevice& device() { return *device_; }
    int width() const;
    int height() const;
    /// A new surface of that size; textures upload again on their next draw.
    void Resize(int width, int height);

private:
    void Create(int width, int height);
    void Destroy();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
};

}  // namespace engine
