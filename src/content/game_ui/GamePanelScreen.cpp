#include "content/game_ui/GamePanelScreen.h"

#include <memory>
#include <string>

#include "content/media/IconFiles.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "engine/core/AssetPath.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game_ui/GamePanel.h"
#include "game_ui/GameSkinController.h"

namespace jigsaw::content {

using engine::Vector2;
using namespace engine::ui;

namespace {

constexpr float kMargin = 40;
constexpr float kGap = 24;
// The pressed look of a toggle: a pale teal card that the dark icons still read on.
constexpr engine::Color kActiveLook{0.74f, 0.91f, 0.88f, 1};

std::shared_ptr<engine::Texture2D> Icon(const char* file, int pixels) {
    auto texture = engine::Texture2D::Load(engine::AssetPath::Resolve(file).string(), pixels, pixels);
    if (texture) texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

RawImage* AddIcon(RectTransform* node, std::shared_ptr<engine::Texture2D> texture) {
    auto* image = node->gameObject()->AddComponent<RawImage>();
    image->SetTexture(std::move(texture));
    image->raycastTarget = false;
    return image;
}

// The two button looks: the interface's white card, and the same card tinted for "on".
std::array<std::shared_ptr<engine::Sprite>, 2> ButtonLooks() {
    const std::shared_ptr<engine::Sprite> normal = UiArt::RoundedCard();
    engine::Image pixels = normal->texture()->image();
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const engine::Color32 c = pixels.At(x, y);
            pixels.Set(x, y, engine::Color32(engine::Color(kActiveLook.r, kActiveLook.g, kActiveLook.b, c.a / 255.0f)));
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(pixels));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetName("ui_card_active");
    return {engine::Sprite::FromTexture(texture, normal->border()), normal};
}

// A square card button with an icon in the middle.
Button* IconButton(const char* name, engine::Transform* parent, Vector2 anchor, float size, Vector2 position,
                   const char* icon, RawImage** iconImage = nullptr) {
    RectTransform* node = UiBuilder::Node(name, parent, anchor, {size, size}, position);
    Button* button = UiBuilder::AddButton(node, "", Palette::card, Palette::ink);
    RectTransform* iconNode = UiBuilder::Node("Icon", node, {0.5f, 0.5f}, {size * 0.62f, size * 0.62f});
    RawImage* image = AddIcon(iconNode, Icon(icon, static_cast<int>(size * 1.3f)));
    if (iconImage != nullptr) *iconImage = image;
    return button;
}

template <typename Handler>
void OnClick(Button* button, GamePanel* panel, Handler handler) {
    engine::WeakRef<GamePanel> weak(panel);
    button->onClick.Add([weak, handler] {
        if (GamePanel* p = weak.get()) handler(*p);
    });
}

void BuildLeft(RectTransform* root, GamePanel* panel) {
    const float x = kMargin + GamePanelScreen::kButtonSize / 2;
    float top = -kMargin;
    OnClick(IconButton("BackButton", root, {0, 1}, GamePanelScreen::kButtonSize, {x, top - GamePanelScreen::kButtonSize / 2},
                       IconFiles::BACK),
            panel, [](GamePanel& p) { p.OnBackClick(); });
    top -= GamePanelScreen::kButtonSize + kGap;
    Button* toggle = IconButton("ToolsButton", root, {0, 1}, GamePanelScreen::kButtonSize,
                                {x, top - GamePanelScreen::kButtonSize / 2}, IconFiles::TOOLBAR);
    panel->bottomToolsBtn = toggle->transform();
    engine::Transform* toggleTransform = toggle->transform();
    OnClick(toggle, panel, [toggleTransform](GamePanel& p) { p.OnInOutBarClick(toggleTransform); });
    top -= GamePanelScreen::kButtonSize + 8;

    // The column slides up under the toggle to close; the mask hides it there. The mask is a
    // little wider than the buttons so that their shadows show.
    const float height = GamePanel::kToolsBarClosedY;
    const float pad = 36;
    RectTransform* mask = UiBuilder::Node("ToolsMask", root, {0, 1}, {GamePanelScreen::kToolSize + 2 * pad, height + 2 * pad},
                                          {x, top - height / 2 - pad});
    mask->gameObject()->AddComponent<RectMask2D>();
    RectTransform* bar = UiBuilder::Node("ToolsBar", mask, {0.5f, 0.5f}, {GamePanelScreen::kToolSize, height});
    bar->SetAnchoredPosition({0, GamePanel::kToolsBarClosedY});
    panel->toolsBar = bar;

    struct Tool {
        const char* name;
        const char* icon;
        void (GamePanel::*handler)();
    };
    const Tool tools[] = {
        {"ClearButton", IconFiles::CLEAR, &GamePanel::OnClearClick},
        {"EdgeButton", IconFiles::EDGE, &GamePanel::OnOnlyEdgeClick},
        {"PiecesOutButton", IconFiles::PIECES_OUT, &GamePanel::OnOutsidePieceClick},
        {"PiecesInButton", IconFiles::PIECES_IN, &GamePanel::OnInsidePieceClick},
        {"CameraLockButton", IconFiles::CAMERA_LOCK, &GamePanel::RotateSwitch},
    };
    const int count = static_cast<int>(std::size(tools));
    const float spacing = (height - count * GamePanelScreen::kToolSize) / (count - 1);
    for (int i = 0; i < count; ++i) {
        const float y = height / 2 - GamePanelScreen::kToolSize / 2 - i * (GamePanelScreen::kToolSize + spacing);
        RawImage* icon = nullptr;
        Button* button = IconButton(tools[i].name, bar, {0.5f, 0.5f}, GamePanelScreen::kToolSize, {0, y}, tools[i].icon, &icon);
        auto handler = tools[i].handler;
        OnClick(button, panel, [handler](GamePanel& p) { (p.*handler)(); });
        if (tools[i].handler == &GamePanel::OnClearClick) panel->clearButton = button;
        if (tools[i].handler == &GamePanel::OnOnlyEdgeClick) panel->onlyEdgeIcon = icon;
        if (tools[i].handler == &GamePanel::RotateSwitch) panel->lockRotateBtn = button;
    }
}

engine::GameObject* Badge(const char* name, engine::Transform* parent, const char* icon) {
    RectTransform* badge = UiBuilder::Node(name, parent, {1, 1}, {72, 72}, {-14, -14});
    AddIcon(badge, Icon(icon, 144));
    return badge->gameObject();
}

void BuildRight(RectTransform* root, GamePanel* panel, GameSkinController* skins) {
    const float size = GamePanelScreen::kButtonSize;
    const float x = -kMargin - size / 2;
    float top = -kMargin;
    Button* hint = IconButton("HintButton", root, {1, 1}, size, {x, top - size / 2}, IconFiles::HINT);
    panel->hintButton = hint;
    OnClick(hint, panel, [](GamePanel& p) { p.OnHintClick(); });
    engine::GameObject* count = Badge("HintNum", hint->transform(), IconFiles::BADGE);
    RectTransform* number = UiBuilder::Fill("Count", count->transform());
    Text* text = UiBuilder::AddText(number, "", 38, Palette::card, TextAnchor::MiddleCenter);
    text->bold = true;
    panel->hintNum = count;
    panel->hintNumText = text;
    panel->hintAd = Badge("HintAd", hint->transform(), IconFiles::VIDEO);
    top -= size + kGap;

    Button* preview = IconButton("PreviewButton", root, {1, 1}, size, {x, top - size / 2}, IconFiles::PREVIEW);
    panel->previewButton = preview;
    OnClick(preview, panel, [](GamePanel& p) { p.OnPreviewClick(); });
    top -= size + kGap;

    RawImage* skinIcon = nullptr;
    Button* skinButton = IconButton("SkinButton", root, {1, 1}, size, {x, top - size / 2}, IconFiles::SKINS, &skinIcon);
    panel->skinBtnIco = skinIcon;
    OnClick(skinButton, panel, [](GamePanel& p) { p.OnInOutSkinBar(); });

    // The skin bar opens to the left of its button and closes off the right edge of the screen.
    const int skinCount = skins != nullptr ? skins->SkinCount() : 0;
    const float choice = GamePanelScreen::kToolSize;
    const float inner = 20;
    const float width = skinCount * choice + (skinCount > 0 ? skinCount - 1 : 0) * inner + 2 * inner;
    const float areaRight = kMargin + size + kGap;
    RectTransform* area = UiBuilder::Node("SkinBarArea", root, {1, 1}, {width, choice + 2 * inner},
                                          {-areaRight - width / 2, top - size / 2});
    RectTransform* bar = UiBuilder::Node("SkinBar", area, {0.5f, 0.5f}, {width, choice + 2 * inner});
    UiBuilder::AddCard(bar, Palette::card);
    bar->SetAnchoredPosition({GamePanelScreen::kSkinBarClosedX, 0});
    panel->skinBar = bar;
    RectTransform* choices = UiBuilder::Fill("SkinChoices", bar);
    panel->skinBtnParent = choices;
    for (int i = 0; i < skinCount; ++i) {
        const float cx = -width / 2 + inner + choice / 2 + i * (choice + inner);
        RectTransform* node = UiBuilder::Node("Skin" + std::to_string(i), choices, {0.5f, 0.5f}, {choice, choice}, {cx, 0});
        auto* image = node->gameObject()->AddComponent<Image>();
        image->SetSprite(UiArt::RoundedCard());
        image->type = Image::Type::Sliced;
        image->SetColor(Palette::background);
        auto* button = node->gameObject()->AddComponent<Button>();
        button->SetTargetGraphic(image);
        button->pressedScale = 0.94f;
        RectTransform* icon = UiBuilder::Node("Icon", node, {0.5f, 0.5f}, {choice - 16, choice - 16});
        AddIcon(icon, nullptr);
        OnClick(button, panel, [i](GamePanel& p) { p.OnSkinReplace(i); });
    }
}

void BuildTime(RectTransform* root, GamePanel* panel) {
    // White on the table, with a soft drop shadow so that it reads on every skin.
    RectTransform* label = UiBuilder::Node("TimeText", root, {0.5f, 1}, {560, 130}, {0, -kMargin - 75});
    Text* text = UiBuilder::AddText(label, "", 64, Palette::card, TextAnchor::MiddleCenter);
    text->bold = true;
    auto* shadow = label->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 0, 0.6f};
    shadow->effectDistance = {3, -4};
    panel->timeText = text;
    label->gameObject()->SetActive(false);
}

}  // namespace

GameSkinController* GamePanelScreen::BuildSkins(engine::GameObject* table, const std::vector<SkinEntry>& skins) {
    auto* controller = table->AddComponent<GameSkinController>();
    controller->table = table->GetComponent<engine::MeshRenderer>();
    for (const SkinEntry& skin : skins) {
        auto texture = engine::Texture2D::Load(engine::AssetPath::Resolve(skin.texture).string());
        auto icon = engine::Texture2D::Load(engine::AssetPath::Resolve(skin.icon).string(), 256, 256);
        // A skin whose files are missing is left out rather than showing an empty table.
        if (!texture || !icon) continue;
        icon->SetWrapMode(engine::TextureWrapMode::Clamp);
        controller->textures.push_back(std::move(texture));
        controller->icos.push_back(std::move(icon));
    }
    if (controller->textures.empty() && controller->table != nullptr) {
        controller->textures.push_back(controller->table->sharedMaterial()->mainTexture());
        controller->icos.push_back(Icon(IconFiles::SKINS, 256));
    }
    return controller;
}

GamePanel* GamePanelScreen::Build(RectTransform* root, GameJigsawPuzzle* puzzle, GameSkinController* skins) {
    auto* panel = root->gameObject()->AddComponent<GamePanel>();
    panel->jigsawPuzzle = puzzle;
    panel->btnBg = ButtonLooks();
    BuildLeft(root, panel);
    BuildRight(root, panel, skins);
    BuildTime(root, panel);
    return panel;
}

}  // namespace jigsaw::content
