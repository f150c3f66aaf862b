#pragma once
// The toast's own canvas over the screens and dialogs (under the fade curtain): a dark rounded
// card with one or two lines of text near the bottom of the screen. None of it takes touches.
namespace engine {
class Camera;
}

namespace jigsaw {
class Toast;
}

namespace jigsaw::content {

class ToastOverlay {
public:
    /// "ToastCanvas/Toast" with its "Card" and "Label"; hidden until a message is shown.
    static Toast* Build(engine::Camera* uiCamera);
};

}  // namespace jigsaw::content
