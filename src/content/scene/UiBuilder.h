#pragma once
// Short hands for authoring interface trees in code, the way a scene editor would lay them out:
// rectangles by anchors and size, cards with shadows, texts and buttons.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace jigsaw::content {

class UiBuilder {
public:
    /// The layer every interface object is on (the interface camera draws only it).
    static constexpr int kUiLayer = 5;

    /// A rectangle under `parent` anchored at `anchor` (both corners), of `size`, at `position`.
    static engine::ui::RectTransform* Node(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 anchor = {0.5f, 0.5f},
                                           engine::Vector2 size = {100, 100},
                                           engine::Vector2 position = {0, 0});
    /// A rectangle filling its parent.
    static engine::ui::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    /// A root canvas drawn by `camera`, scaled from the 1080 x 1920 reference.
    static engine::ui::Canvas* RootCanvas(const std::string& name, engine::Camera* camera, int sortingOrder);

    static engine::ui::Image* AddImage(engine::ui::RectTransform* node, engine::Color color);
    /// A vertical scroll view filling `parent` below `top`, its content a centred grid of cards of
    /// `cellSize` spaced by `spacing`, with `margin` at the sides, `paddingTop` above the first row
    /// (room for its shadows) and room below to scroll the last row clear.
    static engine::ui::ScrollRect* CardGridView(const std::string& name, engine::Transform* parent, float top,
                                                engine::Vector2 cellSize, float spacing, int paddingTop,
                                                int margin);
    /// A rounded card of `color` with a soft shadow: children "Shadow" and "Face" (the face's
    /// image is answered; later children draw over it).
    static engine::ui::Image* AddCard(engine::ui::RectTransform* node, engine::Color color);
    static engine::ui::Text* AddText(engine::ui::RectTransform* node, const std::string& text, int fontSize,
                                     engine::Color color, engine::ui::TextAnchor alignment);
    /// A rounded button with a centred label; it shrinks a little while pressed and clicks
    /// (`clickSound` false for a button whose handler plays the sound itself).
    static engine::ui::Button* AddButton(engine::ui::RectTransform* node, const std::string& label,
                                         engine::Color color, engine::Color labelColor,
                                         bool clickSound = true);
};

}  // namespace jigsaw::content
