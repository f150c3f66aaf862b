/*
 * Supplies the common look of card dialogs: dim background, centred frame, title, body, buttons
 * and icons. Frame comes first, since the other parts are placed inside the frame it returns, and
 * it also records the background and frame in the dialog.
 */
#include "content/dialogs/DialogCardArt.h"
#include "content/scene/IconArt.h"

#include <memory>

#include "content/dialogs/DialogFit.h"
#include "content/media/IconFiles.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "engine/core/AssetPath.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "services/ButtonDownEffect.h"

namespace jigsaw::content {

using engine::Vector2;
using namespace engine::ui;

Canvas* DialogCardArt::Canvas(const std::string& name) {
    // The camera is set when the dialog is shown.
    return UiBuilder::RootCanvas(name, nullptr, 0);
}

RectTransform* DialogCardArt::Frame(engine::ui::Canvas* canvas, Dialog* dialog, Vector2 size) {
    // The background is created before the frame, so as the earlier sibling it is drawn beneath
    // the card.
    RectTransform* background = UiBuilder::Fill("Background", canvas->transform());
    // The dim layer takes the touches meant for the screen below.
    dialog->background = UiBuilder::AddImage(background, Palette::dim);
    // The dim layer starts hidden; the dialog holds its image and so can reach it to show it.
    background->gameObject()->SetActive(false);
    RectTransform* frame = UiBuilder::Node("Frame", canvas->transform(), {0.5f, 0.5f}, size);
    UiBuilder::AddCard(frame, Palette::card);
    dialog->frameImage = frame;
    canvas->gameObject()->AddComponent<DialogFit>()->frame = frame;
    return frame;
}

Text* DialogCardArt::Title(RectTransform* frame, const std::string& text, float top) {
    // The width is read from sizeDelta, which equals the real width only while the frame is
    // anchored to a single point, as Frame makes it. A 900 wide frame gives a title of 620.
    const float width = frame->sizeDelta().x - 280;
    // The caller gives the distance down from the top edge to the centre of the text, hence the
    // minus sign.
    RectTransform* node = UiBuilder::Node("Title", frame, {0.5f, 1}, {width, 110}, {0, -top});
    Text* title = UiBuilder::AddText(node, text, 60, Palette::ink, TextAnchor::MiddleCenter);
    title->bold = true;
    return title;
}

Text* DialogCardArt::Body(RectTransform* frame, const std::string& text, float top, Vector2 size) {
    RectTransform* node = UiBuilder::Node("Body", frame, {0.5f, 1}, size, {0, -top});
    return UiBuilder::AddText(node, text, 44, Palette::ink, TextAnchor::MiddleCenter);
}

Button* DialogCardArt::CloseButton(RectTransform* frame) {
    // A 120 wide button centred 90 in from the corner keeps 30 units clear of both edges.
    RectTransform* close = UiBuilder::Node("CloseButton", frame, {1, 1}, {120, 120}, {-90, -90});
    Image* face = UiBuilder::AddImage(close, Palette::background);
    face->SetSprite(UiArt::Disc());
    auto* button = close->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    ButtonDownEffect::AddTo(button, 0.94f);
    // The icon is requested at 128 pixels for a 64 unit node, two pixels per unit, to stay sharp
    // when the canvas is scaled up.
    Icon(UiBuilder::Node("Icon", close, {0.5f, 0.5f}, {64, 64}), IconFiles::CLOSE, 128);
    return button;
}

Button* DialogCardArt::WideButton(const std::string& name, RectTransform* parent, Vector2 anchor,
                                  Vector2 size, Vector2 position, const std::string& label,
                                  engine::Color color, engine::Color labelColor) {
    RectTransform* node = UiBuilder::Node(name, parent, anchor, size, position);
    Button* button = UiBuilder::AddButton(node, label, color, labelColor);
    // The button helper sets its own label size, so it is changed afterwards, and skipped if there
    // is no such child.
    if (engine::Transform* text = node->Find("Label"))
        text->gameObject()->GetComponent<Text>()->fontSize = 50;
    return button;
}

Image* DialogCardArt::Icon(RectTransform* node, const char* file, int pixels) {
    return IconArt::AddImage(node, file, pixels);
}

}  // namespace jigsaw::content
