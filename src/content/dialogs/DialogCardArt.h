#pragma once
// What the small card dialogs (completion, clear confirmation, rating, settings) share on screen:
// the dim background and the rounded card as frame, a title, a round close button, wide labelled
// buttons and icons from the asset folder.
#include <string>

#include "dialogs/Dialog.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jigsaw::content {

class DialogCardArt {
public:
    /// Height of the wide buttons: well above the 96-unit touch target.
    static constexpr float kButtonHeight = 150;

    /// A root canvas `name` with `dialog` (a D added to it) over a dim "Background" and a card
    /// "Frame" of `size` in the middle; the dialog's background and frame are set. Answers the dialog.
    template <typename D>
    static D* Make(const std::string& name, engine::Vector2 size, engine::ui::RectTransform** frame) {
        engine::ui::Canvas* canvas = Canvas(name);
        auto* dialog = canvas->gameObject()->template AddComponent<D>();
        *frame = Frame(canvas, dialog, size);
        return dialog;
    }

    /// A bold title `top` units below the frame's top edge.
    static engine::ui::Text* Title(engine::ui::RectTransform* frame, const std::string& text, float top);
    /// Body text in a box of `size` whose centre lies `top` below the frame's top edge.
    static engine::ui::Text* Body(engine::ui::RectTransform* frame, const std::string& text, float top,
                                  engine::Vector2 size);
    /// The round close button in the frame's top right corner (its handler is the caller's).
    static engine::ui::Button* CloseButton(engine::ui::RectTransform* frame);
    /// A wide rounded button with a bold label.
    static engine::ui::Button* WideButton(const std::string& name, engine::ui::RectTransform* parent,
                                          engine::Vector2 anchor, engine::Vector2 size,
                                          engine::Vector2 position, const std::string& label,
                                          engine::Color color, engine::Color labelColor);
    /// An SVG icon of the asset folder drawn at `pixels` square into `node`.
    static engine::ui::Image* Icon(engine::ui::RectTransform* node, const char* file, int pixels);

private:
    static engine::ui::Canvas* Canvas(const std::string& name);
    static engine::ui::RectTransform* Frame(engine::ui::Canvas* canvas, Dialog* dialog, engine::Vector2 size);
};

}  // namespace jigsaw::content
