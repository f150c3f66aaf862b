#include "content/game_ui/GuideDialogTemplate.h"

#include <string>

#include "content/media/IconFiles.h"
#include "content/scene/IconArt.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game_ui/GuideDialog.h"

namespace jigsaw::content {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

// Lighter than a dialog's dim: the board and the tray stay readable under the lesson.
constexpr engine::Color kLessonDim{0, 0, 0, 0.28f};

// The card that says what to do, high on the screen, clear of the tray and the hand's path.
void AddSpeech(RectTransform* panel, const std::string& text) {
    RectTransform* card = UiBuilder::Node("Speech", panel, {0.5f, 0.5f}, {860, 220}, {0, 330});
    UiBuilder::AddCard(card, Palette::card)->raycastTarget = false;
    RectTransform* label = UiBuilder::Node("Text", card, {0.5f, 0.5f}, {780, 180});
    Text* words = UiBuilder::AddText(label, text, 52, Palette::ink, TextAnchor::MiddleCenter);
    words->bold = true;
    words->raycastTarget = false;
}

void BuildDragPanel(GuideDialog* dialog, RectTransform* frame) {
    RectTransform* panel = UiBuilder::Fill("DragPanel", frame);
    AddSpeech(panel, "Drag a piece up from the tray onto the board");
    // Placed on the tray's first slot when the lesson opens.
    RectTransform* hand = UiBuilder::Node("Hand", panel, {0.5f, 0.5f}, {220, 220}, {0, -700});
    IconArt::AddImage(hand, IconFiles::GUIDE_HAND, 320);
    dialog->piece_DragHand = hand;
    panel->gameObject()->SetActive(false);
    dialog->piece_DragPanel = panel->gameObject();
}

void BuildRotatePanel(GuideDialog* dialog, RectTransform* frame) {
    RectTransform* panel = UiBuilder::Fill("RotatePanel", frame);
    AddSpeech(panel, "Tap a piece to turn it a quarter turn");
    // On the board's middle, or on the piece the lesson is about.
    RectTransform* circle = UiBuilder::Node("Circle", panel, {0.5f, 0.5f}, {260, 260}, {0, -40});
    IconArt::AddImage(circle, IconFiles::GUIDE_CIRCLE, 360);
    dialog->rotate_circle = circle;
    RectTransform* hand = UiBuilder::Node("Hand", panel, {0.5f, 0.5f}, {220, 220}, {70, -150});
    IconArt::AddImage(hand, IconFiles::GUIDE_HAND, 320);
    dialog->rotate_DragHand = hand;
    panel->gameObject()->SetActive(false);
    dialog->piece_RotatePanel = panel->gameObject();
}

GameObject* Build() {
    // Above the other dialogs: a lesson can open while one closes. The camera is set when shown.
    Canvas* canvas = UiBuilder::RootCanvas(std::string(GuideDialogTemplate::kName), nullptr, 0);
    auto* dialog = canvas->gameObject()->AddComponent<GuideDialog>();

    // The dim is the tap area: a tap on it ends the lesson. The drag lesson shrinks it to the
    // part above the tray, so that the tray shows undimmed and its pieces can be taken.
    RectTransform* area = UiBuilder::Fill("TouchArea", canvas->transform());
    Image* dim = UiBuilder::AddImage(area, kLessonDim);
    auto* button = area->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(dim);
    engine::WeakRef<GuideDialog> weak(dialog);
    button->onClick.Add([weak] {
        if (GuideDialog* d = weak.get()) d->OnClick();
    });
    dialog->background = dim;
    dialog->touchArea = area;
    area->gameObject()->SetActive(false);

    RectTransform* frame = UiBuilder::Fill("Frame", canvas->transform());
    dialog->frameImage = frame;
    BuildDragPanel(dialog, frame);
    BuildRotatePanel(dialog, frame);
    return canvas->gameObject();
}

}  // namespace

void GuideDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
