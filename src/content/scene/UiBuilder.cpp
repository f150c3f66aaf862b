/*
 * Assembles interface trees from a few nested steps. Node creates an object with its rectangle,
 * Fill stretches one over its parent, and cards, buttons and the scrolling grid are put together
 * from these. RootCanvas starts a tree of its own and gives its scaler the shared limits. Objects
 * made here go on the interface layer, and the component a caller is likely to adjust further is
 * returned.
 */
#include "content/scene/UiBuilder.h"

#include "content/scene/InterfaceScale.h"
#include "content/scene/UiArt.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "services/ButtonDownEffect.h"

namespace jigsaw::content {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

RectTransform* UiBuilder::Node(const std::string& name, engine::Transform* parent, Vector2 anchor,
                               Vector2 size, Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kUiLayer);
    auto* rect = go->AddComponent<RectTransform>();
    // Both anchor corners coincide, so the size given next is the rectangle's real size and not a
    // difference from its parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* UiBuilder::Fill(const std::string& name, engine::Transform* parent) {
    RectTransform* rect = Node(name, parent);
    // Replaces the single-point anchors and default size that Node has just set.
    rect->Stretch();
    return rect;
}

Canvas* UiBuilder::RootCanvas(const std::string& name, engine::Camera* camera, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(kUiLayer);
    go->AddComponent<RectTransform>();
    InterfaceScale::Apply(*go->AddComponent<CanvasScaler>());
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

Image* UiBuilder::AddImage(RectTransform* node, engine::Color color) {
    auto* image = node->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

ScrollRect* UiBuilder::CardGridView(const std::string& name, engine::Transform* parent, float top,
                                    Vector2 cellSize, float spacing, int paddingTop, int margin) {
    RectTransform* view = Fill(name, parent);
    // Lowers only the upper edge: a top of 200 leaves the first 200 units of the parent free for a
    // header.
    view->SetOffsetMax({0, -top});
    // Clear, but it catches the drags between and around the cards.
    AddImage(view, {1, 1, 1, 0});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->wheelStepOfView = 1.0f / 3;

    RectTransform* content = Node("Content", view, {0, 1}, {0, 0});
    // Anchored along the view's whole upper edge with the pivot on it, the content takes the
    // view's width and grows downward as rows are added, so the first row stays at the top.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = {spacing, spacing};
    grid->padding.top = paddingTop;
    grid->padding.bottom = 120;
    grid->padding.left = margin;
    grid->padding.right = margin;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    // The height comes from the grid's rows and padding, which gives the scroll view its range;
    // the width is left to the anchors.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);
    return scroll;
}

Image* UiBuilder::AddCard(RectTransform* node, engine::Color color) {
    // Shadow first, so that the face is drawn over it.
    RectTransform* shadow = Fill("Shadow", node);
    // The blur reaches 24 units beyond the card and lies a little lower, as if lit from above.
    shadow->SetOffsetMin({-24, -34});
    // For a 420 x 140 card the shadow is 468 x 188 with its centre 10 units lower: 24 more on each
    // side, 14 above and 34 below.
    shadow->SetOffsetMax({24, 14});
    auto* shadowImage = shadow->gameObject()->AddComponent<Image>();
    shadowImage->SetSprite(UiArt::CardShadow());
    shadowImage->type = Image::Type::Sliced;
    shadowImage->SetColor({0, 0, 0, 1});
    // The shadow reaches past the card, so taking touches would make the card react outside its
    // visible edge.
    shadowImage->raycastTarget = false;
    RectTransform* face = Fill("Face", node);
    auto* image = face->gameObject()->AddComponent<Image>();
    image->SetSprite(UiArt::RoundedCard());
    // Slicing keeps the corners' shape while the middle stretches to the node's size.
    image->type = Image::Type::Sliced;
    image->SetColor(color);
    return image;
}

Text* UiBuilder::AddText(RectTransform* node, const std::string& text, int fontSize, engine::Color color,
                         TextAnchor alignment) {
    auto* label = node->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->SetColor(color);
    label->alignment = alignment;
    // Touches pass through the text to whatever lies behind it, such as a button's face.
    label->raycastTarget = false;
    return label;
}

Button* UiBuilder::AddButton(RectTransform* node, const std::string& label, engine::Color color,
                             engine::Color labelColor, bool clickSound) {
    Image* background = AddCard(node, color);
    auto* button = node->gameObject()->AddComponent<Button>();
    // The target is the face that AddCard returns, so the button's state shows on the card and not
    // on its shadow.
    button->SetTargetGraphic(background);
    ButtonDownEffect::AddTo(button, 0.96f, clickSound);
    // An empty label creates no child, leaving the face free for the caller's own content.
    // Otherwise the label is added after the card's children and so is drawn over them.
    if (!label.empty()) {
        RectTransform* text = Fill("Label", node);
        AddText(text, label, 44, labelColor, TextAnchor::MiddleCenter)->bold = true;
    }
    return button;
}

}  // namespace jigsaw::content
