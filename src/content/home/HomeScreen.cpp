#include "content/home/HomeScreen.h"
#include "content/scene/IconArt.h"

#include <memory>
#include <string>

#include "content/media/IconFiles.h"
#include "content/scene/ShapeLayout.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/HomeController.h"
#include "dialogs/HomeListItem.h"
#include "dialogs/YourPicturesTile.h"
#include "engine/core/AssetPath.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/ButtonDownEffect.h"

namespace jigsaw::content {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

constexpr float kMargin = 40;
constexpr float kTitleHeight = 220;
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 170;
constexpr float kSquareWidth = 150;
constexpr float kRowSpacing = 20;
// Where the tiles begin below the screen's top edge.
constexpr float kTilesTop = kMargin + kTitleHeight + 36 + kRowHeight + 24;
// Landscape: the title and the buttons stand in a column at the left, the tiles fill the rest of
// the window in as many columns as fit (three on a 16:9 window of the least height, more on wider
// or larger windows), so that a wide window shows whole rows of pictures rather than a phone's
// column with one row under its header.
constexpr float kColumnWidth = 440;
constexpr float kColumnRight = kMargin + kColumnWidth;
constexpr float kWideTitleHeight = 330;
constexpr float kWideButtonsTop = kMargin + kWideTitleHeight + 36;
// The mystery cover's backing, a pale tint of the cover's lavender.
constexpr engine::Color kCoverBacking{0.93f, 0.90f, 0.99f, 1};

// Icons are drawn at twice the largest size they show at, so they stay crisp on dense screens.
RawImage* AddIcon(RectTransform* node, const char* file, int pixels) {
    return IconArt::AddPicture(node, file, pixels);
}

void BuildTitle(RectTransform* root, ShapeLayout* layout) {
    RectTransform* card = UiBuilder::Node("TitleCard", root, {0.5f, 1}, {kRowWidth, kTitleHeight},
                                          {0, -kMargin - kTitleHeight / 2});
    UiBuilder::AddCard(card, Palette::card)->raycastTarget = false;
    layout->Add(card, Placement::At({0, 1}, {kColumnWidth, kWideTitleHeight},
                                    {kMargin + kColumnWidth / 2, -kMargin - kWideTitleHeight / 2}));
    RectTransform* title = UiBuilder::Node("Title", card, {0.5f, 0.5f}, {kRowWidth - 80, 100}, {0, 30});
    UiBuilder::AddText(title, "Quorvane Jigsaw", 76, Palette::ink, TextAnchor::MiddleCenter)->bold = true;
    // In the narrow column the name stands on two lines and the line under it wraps.
    layout->Add(title, Placement::At({0.5f, 0.5f}, {kColumnWidth - 40, 190}, {0, 60}));
    RectTransform* subtitle = UiBuilder::Node("Subtitle", card, {0.5f, 0.5f}, {kRowWidth - 80, 60}, {0, -50});
    UiBuilder::AddText(subtitle, "Pick a picture and piece it together", 40, Palette::primary,
                       TextAnchor::MiddleCenter);
    layout->Add(subtitle, Placement::At({0.5f, 0.5f}, {kColumnWidth - 40, 100}, {0, -95}));
}

// A wide button: a coloured card with an icon on the left and a label beside it.
Button* WideButton(const char* name, RectTransform* row, float x, float width, engine::Color color,
                   const char* icon, const char* label, bool clickSound = true) {
    RectTransform* node = UiBuilder::Node(name, row, {0, 0.5f}, {width, kRowHeight}, {x + width / 2, 0});
    Button* button = UiBuilder::AddButton(node, "", color, Palette::card, clickSound);
    RectTransform* badge = UiBuilder::Node("IconBadge", node, {0, 0.5f}, {100, 100}, {20 + 50, 0});
    UiBuilder::AddImage(badge, {1, 1, 1, 0.92f})->raycastTarget = false;
    badge->GetComponent<Image>()->SetSprite(UiArt::Disc());
    RectTransform* iconNode = UiBuilder::Node("Icon", badge, {0.5f, 0.5f}, {76, 76});
    AddIcon(iconNode, icon, 152);
    const float labelLeft = 20 + 100 + 14;
    RectTransform* text = UiBuilder::Node("Label", node, {0, 0.5f}, {width - labelLeft - 24, kRowHeight},
                                          {labelLeft + (width - labelLeft - 24) / 2, 0});
    // Sized so that the longest label keeps clear of the button's right edge.
    Text* labelText = UiBuilder::AddText(text, label, 38, Palette::card, TextAnchor::MiddleLeft);
    labelText->bold = true;
    // One line: a label a little too long for a narrow button runs on rather than wrapping.
    labelText->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    return button;
}

Button* SquareButton(const char* name, RectTransform* row, const char* icon) {
    RectTransform* node =
        UiBuilder::Node(name, row, {1, 0.5f}, {kSquareWidth, kRowHeight}, {-kSquareWidth / 2, 0});
    Button* button = UiBuilder::AddButton(node, "", Palette::card, Palette::ink);
    RectTransform* iconNode = UiBuilder::Node("Icon", node, {0.5f, 0.5f}, {104, 104});
    AddIcon(iconNode, icon, 208);
    return button;
}

// A wide button's place in the landscape column: the `index`th from the column's top.
Placement ColumnPlace(int index) {
    return Placement::At({0.5f, 1}, {kColumnWidth, kRowHeight},
                         {0, -kRowHeight / 2 - static_cast<float>(index) * (kRowHeight + kRowSpacing)});
}

void BuildButtons(RectTransform* root, HomeController* controller, ShapeLayout* layout) {
    RectTransform* row = UiBuilder::Node("Buttons", root, {0.5f, 1}, {kRowWidth, kRowHeight},
                                         {0, -kMargin - kTitleHeight - 36 - kRowHeight / 2});
    // Landscape: the column below the title, down to the bottom margin.
    layout->Add(row,
                Placement::Between({0, 0}, {0, 1}, {kMargin, kMargin}, {kColumnRight, -kWideButtonsTop}));
    const float wide = (kRowWidth - kSquareWidth - 2 * kRowSpacing) / 2;
    engine::WeakRef<HomeController> weak(controller);
    // The daily handler plays the click itself.
    Button* daily =
        WideButton("DailyButton", row, 0, wide, Palette::accent, IconFiles::DAILY, "Daily", false);
    daily->onClick.Add([weak] {
        if (HomeController* c = weak.get()) c->OnDailyClick();
    });
    layout->Add(daily->GetComponent<RectTransform>(), ColumnPlace(0));
    Button* mine = WideButton("MyPuzzlesButton", row, wide + kRowSpacing, wide, Palette::primary,
                              IconFiles::MY_PUZZLES, "My Puzzles");
    mine->onClick.Add([weak] {
        if (HomeController* c = weak.get()) c->OnCollectionClick();
    });
    layout->Add(mine->GetComponent<RectTransform>(), ColumnPlace(1));
    Button* settings = SquareButton("SettingsButton", row, IconFiles::SETTINGS);
    settings->onClick.Add([weak] {
        if (HomeController* c = weak.get()) c->OnSettingClick();
    });
    // Landscape: in the column's lower left corner, out of the way as a desktop game keeps it.
    layout->Add(settings->GetComponent<RectTransform>(),
                Placement::At({0, 0}, {kSquareWidth, kRowHeight}, {kSquareWidth / 2, kRowHeight / 2}));
}

ScrollRect* BuildTileView(RectTransform* root, ShapeLayout* layout) {
    ScrollRect* view =
        UiBuilder::CardGridView("Tiles", root, kTilesTop, {HomeScreen::kTileWidth, HomeScreen::kTileHeight},
                                56, 28, static_cast<int>(kMargin));
    // Landscape: the whole height right of the column.
    layout->Add(view->GetComponent<RectTransform>(),
                Placement::Between({0, 0}, {1, 1}, {kColumnRight, 0}, {0, 0}));
    return view;
}

// The parts every tile shows: a card that is a button, a picture with the mystery cover over it
// (hidden), and a title below.
struct TileParts {
    RectTransform* tile;
    Button* button;
    RawImage* image;
    Text* name;
    GameObject* glass;
};

TileParts BuildTileParts(RectTransform* root, const char* nodeName) {
    RectTransform* tile =
        UiBuilder::Node(nodeName, root, {0.5f, 0.5f}, {HomeScreen::kTileWidth, HomeScreen::kTileHeight});
    Image* face = UiBuilder::AddCard(tile, Palette::card);
    auto* button = tile->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    ButtonDownEffect::AddTo(button, 0.96f);

    const float side = HomeScreen::kTileWidth - 2 * 22;
    RectTransform* picture = UiBuilder::Node("Picture", tile, {0.5f, 1}, {side, side}, {0, -22 - side / 2});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->raycastTarget = false;
    image->SetColor(Palette::background);  // shown until the picture is set

    RectTransform* glass = UiBuilder::Fill("Glass", picture);
    UiBuilder::AddImage(glass, kCoverBacking)->raycastTarget = false;
    RectTransform* cover = UiBuilder::Node("Cover", glass, {0.5f, 0.5f}, {side - 40, side - 40});
    AddIcon(cover, IconFiles::MYSTERY_COVER, 512);
    glass->gameObject()->SetActive(false);

    const float below = HomeScreen::kTileHeight - 22 - side;
    RectTransform* name = UiBuilder::Node("Name", tile, {0.5f, 0}, {side, below}, {0, below / 2});
    Text* text = UiBuilder::AddText(name, "", 46, Palette::ink, TextAnchor::MiddleCenter);
    text->bold = true;
    tile->gameObject()->SetActive(false);
    return {tile, button, image, text, glass->gameObject()};
}

HomeListItem* BuildTileTemplate(RectTransform* root) {
    const TileParts parts = BuildTileParts(root, "TileTemplate");
    auto* item = parts.tile->gameObject()->AddComponent<HomeListItem>();
    item->btn = parts.button;
    item->rawImage = parts.image;
    item->nameText = parts.name;
    item->glass = parts.glass;
    return item;
}

YourPicturesTile* BuildYourPicturesTemplate(RectTransform* root) {
    const TileParts parts = BuildTileParts(root, "YourPicturesTemplate");
    // Rasterised once the tile is first on screen.
    parts.image->SetTexture(IconArt::TextureWhenDrawn(IconFiles::YOUR_PICTURES, 512));
    parts.name->SetText("Your pictures");
    auto* tile = parts.tile->gameObject()->AddComponent<YourPicturesTile>();
    tile->btn = parts.button;
    return tile;
}

}  // namespace

HomeController* HomeScreen::Build(RectTransform* root) {
    // Opaque, and it takes the touches meant for the board and tray that wait under it.
    UiBuilder::AddImage(root, Palette::background);
    auto* controller = root->gameObject()->AddComponent<HomeController>();
    auto* layout = root->gameObject()->AddComponent<ShapeLayout>();
    BuildTitle(root, layout);
    BuildButtons(root, controller, layout);
    controller->scrollRect = BuildTileView(root, layout);
    controller->itemTemplate = BuildTileTemplate(root);
    controller->yourPicturesTemplate = BuildYourPicturesTemplate(root);
    return controller;
}

}  // namespace jigsaw::content
