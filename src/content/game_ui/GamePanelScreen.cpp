#include "content/game_ui/GamePanelScreen.h"
#include "content/scene/IconArt.h"

#include <memory>
#include <string>

#include "content/media/AssetFile.h"
#include "content/media/IconFiles.h"
#include "content/scene/CrispIcon.h"
#include "content/scene/ShapeLayout.h"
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
// How far a card's shadow reaches beyond its sides and below it.
constexpr float kShadowSide = 24;
constexpr float kShadowBelow = 34;
// The pressed look of a toggle: a pale teal card that the dark icons still read on.
constexpr engine::Color kActiveLook{0.74f, 0.91f, 0.88f, 1};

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
            pixels.Set(
                x, y,
                engine::Color32(engine::Color(kActiveLook.r, kActiveLook.g, kActiveLook.b, c.a / 255.0f)));
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(pixels));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetName("ui_card_active");
    return {engine::Sprite::FromTexture(texture, normal->border()), normal};
}

// A square card button with an icon in the middle, kept crisp at every scale unless `crisp` is
// false (an icon that later shows another picture).
Button* IconButton(const char* name, engine::Transform* parent, Vector2 anchor, float size, Vector2 position,
                   const char* icon, RawImage** iconImage = nullptr, bool crisp = true) {
    RectTransform* node = UiBuilder::Node(name, parent, anchor, {size, size}, position);
    Button* button = UiBuilder::AddButton(node, "", Palette::card, Palette::ink);
    RectTransform* iconNode = UiBuilder::Node("Icon", node, {0.5f, 0.5f}, {size * 0.62f, size * 0.62f});
    RawImage* image = AddIcon(iconNode, IconArt::Texture(icon, static_cast<int>(size * 1.3f)));
    if (crisp) iconNode->gameObject()->AddComponent<CrispIcon>()->file = icon;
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

// Two rows along the top, clear of the board: back, skins, the time and hint above; the tool
// bar's button, the tool bar and preview below. The tool bar closes by sliding up off the screen.
constexpr float kRow1 = -kMargin - GamePanelScreen::kButtonSize / 2;
constexpr float kRow2 = kRow1 - GamePanelScreen::kButtonSize - kGap;
constexpr float kSide = kMargin + GamePanelScreen::kButtonSize / 2;
// Landscape: the left buttons in one column (back, skins, the tool bar's button), the tool bar in a
// second column beside them, hint and preview in a column at the right; the board has the middle.
constexpr float kRow3 = kRow2 - GamePanelScreen::kButtonSize - kGap;
constexpr float kColumn2 = kMargin + GamePanelScreen::kButtonSize + kGap + GamePanelScreen::kToolSize / 2;

void BuildToolRow(RectTransform* root, GamePanel* panel, ShapeLayout* layout) {
    Button* toggle = IconButton("ToolsButton", root, {0, 1}, GamePanelScreen::kButtonSize, {kSide, kRow2},
                                IconFiles::TOOLBAR);
    layout->Add(
        toggle->GetComponent<RectTransform>(),
        Placement::At({0, 1}, {GamePanelScreen::kButtonSize, GamePanelScreen::kButtonSize}, {kSide, kRow3}));
    panel->bottomToolsBtn = toggle->transform();
    engine::Transform* toggleTransform = toggle->transform();
    OnClick(toggle, panel, [toggleTransform](GamePanel& p) { p.OnInOutBarClick(toggleTransform); });

    // Between the toggle and the preview button.
    const float left = kMargin + GamePanelScreen::kButtonSize + kGap;
    const float width = 1080 - 2 * left;
    // The bar's open place is its row's origin: it sits at local y 0 when open. The row reaches
    // past the tools by their cards' shadows, so that its mask does not cut them off square.
    RectTransform* row =
        UiBuilder::Node("ToolsRow", root, {0.5f, 1},
                        {width + 2 * kShadowSide, GamePanelScreen::kToolSize + 2 * kShadowBelow}, {0, kRow2});
    // The closed bar slides out of its row, which hides it whichever way the row runs.
    row->gameObject()->AddComponent<RectMask2D>();
    RectTransform* bar = UiBuilder::Fill("ToolsBar", row);
    bar->SetAnchoredPosition({0, GamePanel::kToolsBarClosedY});
    panel->toolsBar = bar;
    // Landscape: a column beside the left buttons, from the top margin down.
    // Only sideways: the closed bar, slid up by its fixed distance, must leave the column.
    layout->Add(
        row, Placement::At({0, 1},
                           {GamePanelScreen::kToolSize + 2 * kShadowSide, GamePanelScreen::kToolColumnHeight},
                           {kColumn2, -kMargin - GamePanelScreen::kToolColumnHeight / 2}));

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
    const float spacing = (width - count * GamePanelScreen::kToolSize) / (count - 1);
    for (int i = 0; i < count; ++i) {
        const float x =
            -width / 2 + GamePanelScreen::kToolSize / 2 + i * (GamePanelScreen::kToolSize + spacing);
        RawImage* icon = nullptr;
        Button* button = IconButton(tools[i].name, bar, {0.5f, 0.5f}, GamePanelScreen::kToolSize, {x, 0},
                                    tools[i].icon, &icon);
        // In landscape the bar is a column: the first tool at its top.
        const float y = GamePanelScreen::kToolColumnHeight / 2 - GamePanelScreen::kToolSize / 2 -
                        i * (GamePanelScreen::kToolSize + GamePanelScreen::kToolColumnGap);
        layout->Add(
            button->GetComponent<RectTransform>(),
            Placement::At({0.5f, 0.5f}, {GamePanelScreen::kToolSize, GamePanelScreen::kToolSize}, {0, y}));
        auto handler = tools[i].handler;
        OnClick(button, panel, [handler](GamePanel& p) { (p.*handler)(); });
        if (handler == &GamePanel::OnClearClick) panel->clearButton = button;
        if (handler == &GamePanel::OnOnlyEdgeClick) panel->onlyEdgeIcon = icon;
        if (handler == &GamePanel::RotateSwitch) panel->lockRotateBtn = button;
    }
}

engine::GameObject* Badge(const char* name, engine::Transform* parent, const char* icon) {
    RectTransform* badge = UiBuilder::Node(name, parent, {1, 1}, {72, 72}, {-14, -14});
    AddIcon(badge, IconArt::Texture(icon, 144));
    return badge->gameObject();
}

void BuildButtons(RectTransform* root, GamePanel* panel, GameSkinController* skins, ShapeLayout* layout) {
    const float size = GamePanelScreen::kButtonSize;
    OnClick(IconButton("BackButton", root, {0, 1}, size, {kSide, kRow1}, IconFiles::BACK), panel,
            [](GamePanel& p) { p.OnBackClick(); });

    Button* hint = IconButton("HintButton", root, {1, 1}, size, {-kSide, kRow1}, IconFiles::HINT);
    panel->hintButton = hint;
    OnClick(hint, panel, [](GamePanel& p) { p.OnHintClick(); });
    engine::GameObject* count = Badge("HintNum", hint->transform(), IconFiles::BADGE);
    RectTransform* number = UiBuilder::Fill("Count", count->transform());
    Text* text = UiBuilder::AddText(number, "", 38, Palette::card, TextAnchor::MiddleCenter);
    text->bold = true;
    panel->hintNum = count;
    panel->hintNumText = text;
    panel->hintAd = Badge("HintAd", hint->transform(), IconFiles::VIDEO);

    Button* preview = IconButton("PreviewButton", root, {1, 1}, size, {-kSide, kRow2}, IconFiles::PREVIEW);
    panel->previewButton = preview;
    OnClick(preview, panel, [](GamePanel& p) { p.OnPreviewClick(); });

    RawImage* skinIcon = nullptr;
    Button* skinButton = IconButton("SkinButton", root, {0, 1}, size, {kSide + size + kGap, kRow1},
                                    IconFiles::SKINS, &skinIcon, false);
    panel->skinBtnIco = skinIcon;
    layout->Add(skinButton->GetComponent<RectTransform>(),
                Placement::At({0, 1}, {size, size}, {kSide, kRow2}));
    OnClick(skinButton, panel, [](GamePanel& p) { p.OnInOutSkinBar(); });

    // The skin bar opens below the tool row at the right and closes off the right edge.
    const int skinCount = skins != nullptr ? skins->SkinCount() : 0;
    const float choice = GamePanelScreen::kToolSize;
    const float inner = 20;
    const float width = skinCount * choice + (skinCount > 0 ? skinCount - 1 : 0) * inner + 2 * inner;
    const float rowY = kRow2 - size / 2 - kGap - (choice + 2 * inner) / 2;
    RectTransform* area = UiBuilder::Node("SkinBarArea", root, {1, 1}, {width, choice + 2 * inner},
                                          {-kMargin - width / 2, rowY});
    // Landscape: along the top, left of the hint button.
    layout->Add(area,
                Placement::At({1, 1}, {width, choice + 2 * inner},
                              {-kMargin - size - kGap - width / 2, -kMargin - (choice + 2 * inner) / 2}));
    RectTransform* bar = UiBuilder::Node("SkinBar", area, {0.5f, 0.5f}, {width, choice + 2 * inner});
    UiBuilder::AddCard(bar, Palette::card);
    bar->SetAnchoredPosition({GamePanelScreen::kSkinBarClosedX, 0});
    panel->skinBar = bar;
    RectTransform* choices = UiBuilder::Fill("SkinChoices", bar);
    panel->skinBtnParent = choices;
    for (int i = 0; i < skinCount; ++i) {
        const float cx = -width / 2 + inner + choice / 2 + i * (choice + inner);
        RectTransform* node =
            UiBuilder::Node("Skin" + std::to_string(i), choices, {0.5f, 0.5f}, {choice, choice}, {cx, 0});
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
    RectTransform* label = UiBuilder::Node("TimeText", root, {0.5f, 1}, {340, 130}, {40, kRow1});
    Text* text = UiBuilder::AddText(label, "", 52, Palette::card, TextAnchor::MiddleCenter);
    text->bold = true;
    auto* shadow = label->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 0, 0.6f};
    shadow->effectDistance = {3, -4};
    panel->timeText = text;
    label->gameObject()->SetActive(false);
}

}  // namespace

GameSkinController* GamePanelScreen::BuildSkins(engine::GameObject* table,
                                                const std::vector<SkinEntry>& skins) {
    auto* controller = table->AddComponent<GameSkinController>();
    controller->table = table->GetComponent<engine::MeshRenderer>();
    const std::filesystem::path folder = engine::AssetPath::Get();
    for (const SkinEntry& skin : skins) {
        // A skin whose files are missing is left out rather than showing an empty table. The
        // pictures themselves are read when first shown: a list of thousands costs nothing at start.
        const auto textureFile = AssetFile::Resolve(folder, skin.texture, "skins list");
        const auto iconFile = AssetFile::Resolve(folder, skin.icon, "skins list");
        if (!textureFile || !iconFile) continue;
        auto texture = engine::Texture2D::LoadWhenUsed(textureFile->string());
        auto icon = engine::Texture2D::LoadWhenUsed(iconFile->string(), 256, 256);
        icon->SetWrapMode(engine::TextureWrapMode::Clamp);
        controller->textures.push_back(std::move(texture));
        controller->icos.push_back(std::move(icon));
    }
    if (controller->textures.empty() && controller->table != nullptr) {
        controller->textures.push_back(controller->table->sharedMaterial()->mainTexture());
        controller->icos.push_back(IconArt::Texture(IconFiles::SKINS, 256));
    }
    return controller;
}

GamePanel* GamePanelScreen::Build(RectTransform* root, GameJigsawPuzzle* puzzle, GameSkinController* skins) {
    auto* panel = root->gameObject()->AddComponent<GamePanel>();
    panel->jigsawPuzzle = puzzle;
    panel->btnBg = ButtonLooks();
    auto* layout = root->gameObject()->AddComponent<ShapeLayout>();
    BuildButtons(root, panel, skins, layout);
    BuildToolRow(root, panel, layout);
    BuildTime(root, panel);
    return panel;
}

}  // namespace jigsaw::content
