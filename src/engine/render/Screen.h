#pragma once
// The size of the drawing surface in pixels, as the backend last reported it.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    /// Pixels per inch; 96 when the backend cannot tell.
    static float dpi();
    static bool fullScreen();

    /// Set by the backend at start and whenever the output changes size.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetFullScreenState(bool fullScreen);
};

}  // namespace engine
