#include "content/scene/ToastOverlay.h"

#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Toast.h"

namespace jigsaw::content {

using namespace engine::ui;

namespace {

// Above every dialog, below the fade curtain (1000).
constexpr int kSortingOrder = 900;
constexpr engine::Color kCardColor{0.149f, 0.275f, 0.325f, 0.94f};

}  // namespace

Toast* ToastOverlay::Build(engine::Camera* uiCamera) {
    Canvas* canvas = UiBuilder::RootCanvas("ToastCanvas", uiCamera, kSortingOrder);
    canvas->SetSortingLayerName("UI");
    canvas->SetPlaneDistance(40);
    // Clear of the tray and the game panel's bottom row, over the home screen's tiles.
    RectTransform* node = UiBuilder::Node("Toast", canvas->transform(), {0.5f, 0}, {940, 190}, {0, 520});
    auto* group = node->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    RectTransform* card = UiBuilder::Fill("Card", node);
    UiBuilder::AddCard(card, kCardColor)->raycastTarget = false;
    RectTransform* label = UiBuilder::Node("Label", node, {0.5f, 0.5f}, {860, 160});
    Text* text = UiBuilder::AddText(label, "", 40, engine::Color{1, 1, 1, 1}, TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    // On the canvas, which stays active, so that the toast is there before its first message.
    auto* toast = canvas->gameObject()->AddComponent<Toast>();
    toast->group = group;
    toast->label = text;
    node->gameObject()->SetActive(false);
    return toast;
}

}  // namespace jigsaw::content
