/*
 * Builds the fixed parts of a picture-list dialog from UI nodes: the dimmed page, its header, the
 * scroll view and the card that entries are made from. Page comes first, because Header and
 * ListView hang their nodes on the page it returns. For an entry, the Item template in the class
 * declaration calls ItemNode for the card and its button, then FillItem, which adds the picture
 * with its overlays and stores them in the item's fields. Overlays that depend on the entry's
 * state start hidden. Nothing is remembered here between calls.
 */
#include "content/dialogs/PictureListArt.h"
#include "content/scene/IconArt.h"

#include <memory>

#include "content/media/IconFiles.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "engine/core/AssetPath.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace jigsaw::content {

using engine::Vector2;
using namespace engine::ui;

namespace {

// Keep this a whole number: ListView casts it to int, so 40.5 would silently become 40.
constexpr float kMargin = 40;
constexpr float kInset = 20;
// The inset is taken off both sides: 470 - 2 * 20 leaves a square picture of 430.
constexpr float kPictureSide = PictureListArt::kItemWidth - 2 * kInset;
// The mystery cover's backing, as on the home screen's tile.
constexpr engine::Color kCoverBacking{0.93f, 0.90f, 0.99f, 1};

RawImage* AddIcon(RectTransform* node, const char* file, int pixels) {
    return IconArt::AddPicture(node, file, pixels);
}

}  // namespace

RectTransform* PictureListArt::Page(Canvas* canvas, Dialog* dialog) {
    RectTransform* background = UiBuilder::Fill("Background", canvas->transform());
    // The dim layer takes the touches meant for the home screen below.
    dialog->background = UiBuilder::AddImage(background, Palette::dim);
    background->gameObject()->SetActive(false);
    // Created after the dim layer, so that as the later sibling it is drawn over it. The page
    // stays active while the dim layer starts switched off.
    RectTransform* page = UiBuilder::Fill("Frame", canvas->transform());
    UiBuilder::AddImage(page, Palette::background);
    dialog->frameImage = page;
    return page;
}

Text* PictureListArt::Header(RectTransform* page, Dialog* dialog, const std::string& titleText) {
    // Nodes are placed by their centre: 160 high and centred 100 below the page's top, the card
    // runs from 20 to 180, which leaves 20 free at either end of the 200 strip.
    RectTransform* header =
        UiBuilder::Node("Header", page, {0.5f, 1}, {1000, kHeaderHeight - 40}, {0, -kHeaderHeight / 2});
    UiBuilder::AddCard(header, Palette::card)->raycastTarget = false;
    RectTransform* titleNode = UiBuilder::Node("Title", header, {0.5f, 0.5f}, {720, 110});
    Text* title = UiBuilder::AddText(titleNode, titleText, 64, Palette::ink, TextAnchor::MiddleCenter);
    title->bold = true;

    RectTransform* close = UiBuilder::Node("CloseButton", header, {1, 0.5f}, {120, 120}, {-90, 0});
    Image* face = UiBuilder::AddImage(close, Palette::background);
    face->SetSprite(UiArt::Disc());
    auto* button = close->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.94f;
    AddIcon(UiBuilder::Node("Icon", close, {0.5f, 0.5f}, {64, 64}), IconFiles::CLOSE, 128);
    // The handler holds the dialog weakly, so a click after the dialog is gone does nothing
    // instead of reaching a dead object.
    engine::WeakRef<Dialog> weak(dialog);
    button->onClick.Add([weak] {
        if (Dialog* d = weak.get()) d->Close();
    });
    return title;
}

ScrollRect* PictureListArt::ListView(RectTransform* page, float top) {
    return UiBuilder::CardGridView("List", page, top, {kItemWidth, kItemHeight}, 40, 24,
                                   static_cast<int>(kMargin));
}

RectTransform* PictureListArt::ItemNode(RectTransform* parent) {
    RectTransform* node = UiBuilder::Node("ItemTemplate", parent, {0.5f, 0.5f}, {kItemWidth, kItemHeight});
    Image* face = UiBuilder::AddCard(node, Palette::card);
    auto* button = node->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.96f;
    return node;
}

// Expects a node from ItemNode: the entry's button is looked up on it, not created here. The order
// of creation matters too, since later siblings are drawn over earlier ones.
void PictureListArt::FillItem(ImageListItem* item, RectTransform* node) {
    item->btn = node->GetComponent<Button>();
    item->uiButton = item->btn;

    // The centre lies 20 + 215 = 235 below the card's top, so the gap above the picture equals the
    // one at its sides.
    RectTransform* picture = UiBuilder::Node("Picture", node, {0.5f, 1}, {kPictureSide, kPictureSide},
                                             {0, -kInset - kPictureSide / 2});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->raycastTarget = false;
    image->SetColor(Palette::background);  // shown until the picture is set
    item->rawImage = image;

    // Comes before the badge, the rotate mark and the remove button, so that these stay visible on
    // a covered picture. The opaque backing fills all 430 units, while the cover art is 390 wide
    // and would leave a 20 unit rim of the picture showing on its own.
    RectTransform* glass = UiBuilder::Fill("Glass", picture);
    UiBuilder::AddImage(glass, kCoverBacking)->raycastTarget = false;
    AddIcon(UiBuilder::Node("Cover", glass, {0.5f, 0.5f}, {kPictureSide - 40, kPictureSide - 40}),
            IconFiles::MYSTERY_COVER, 512);
    glass->gameObject()->SetActive(false);
    item->glass = glass->gameObject();

    // The progress badge: a coral pill over the picture's lower left corner.
    RectTransform* badge = UiBuilder::Node("ProgressBadge", picture, {0, 0}, {150, 70}, {16 + 75, 16 + 35});
    Image* pill = UiBuilder::AddImage(badge, Palette::accent);
    pill->SetSprite(UiArt::RoundedCard());
    pill->type = Image::Type::Sliced;
    // The card art's corner radius of 36 divided by the wanted 30 gives 1.2; a larger multiplier
    // makes the corners smaller.
    pill->pixelsPerUnitMultiplier = 36.0f / 30.0f;
    pill->raycastTarget = false;
    Text* percent = UiBuilder::AddText(UiBuilder::Fill("Progress", badge), "0%", 40, Palette::card,
                                       TextAnchor::MiddleCenter);
    percent->bold = true;
    item->progress = percent;
    // The hidden object is the pill, but the item's field holds the text inside it. To show the
    // progress, activate the text's parent; activating the text alone shows nothing.
    badge->gameObject()->SetActive(false);

    RectTransform* mark = UiBuilder::Node("RotateMark", picture, {1, 0}, {80, 80}, {-16 - 40, 16 + 40});
    Image* disc = UiBuilder::AddImage(mark, Palette::card);
    disc->SetSprite(UiArt::Disc());
    disc->raycastTarget = false;
    AddIcon(UiBuilder::Node("Icon", mark, {0.5f, 0.5f}, {56, 56}), IconFiles::ROTATE, 112);
    mark->gameObject()->SetActive(false);
    item->rotate = mark->gameObject();

    // What is left under the picture: 560 - 20 - 430 = 110. The text node fills this strip, with
    // its centre 55 above the card's bottom edge.
    const float below = kItemHeight - kInset - kPictureSide;
    RectTransform* piecesNode =
        UiBuilder::Node("Pieces", node, {0.5f, 0}, {kPictureSide, below}, {0, below / 2});
    Text* pieces = UiBuilder::AddText(piecesNode, "", 40, Palette::ink, TextAnchor::MiddleCenter);
    pieces->bold = true;
    // Here the text sits on the hidden node itself, unlike the progress text, so its own object is
    // the one to activate.
    piecesNode->gameObject()->SetActive(false);
    item->pieces = pieces;

    item->removeBtn = RemoveButton(picture);
    item->missingPicture = IconArt::Texture(IconFiles::PICTURE_MISSING, 512);
}

// Wires up no click action: the caller gets the button and has to add one. The centre lies 66 in
// from both edges, which leaves 16 between the disc and the picture's corner.
Button* PictureListArt::RemoveButton(RectTransform* picture) {
    // Only the player's own pictures show it: a round button over the picture's top right corner.
    RectTransform* remove =
        UiBuilder::Node("RemoveButton", picture, {1, 1}, {100, 100}, {-16 - 50, -16 - 50});
    // This face goes on taking touches, unlike the badge and the rotate mark, so a tap here
    // presses this button and not the card's.
    Image* face = UiBuilder::AddImage(remove, Palette::card);
    face->SetSprite(UiArt::Disc());
    auto* button = remove->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.92f;
    AddIcon(UiBuilder::Node("Icon", remove, {0.5f, 0.5f}, {64, 64}), IconFiles::REMOVE, 128);
    remove->gameObject()->SetActive(false);
    return button;
}

// The parent is the card and not the picture, so kInset is added to the usual 16: the centre at
// (91, -76) puts the chip 16 inside the picture's top left corner. The chip is left active.
Text* PictureListArt::DayLabel(RectTransform* item) {
    RectTransform* dayNode =
        UiBuilder::Node("DateDay", item, {0, 1}, {110, 80}, {kInset + 16 + 55, -kInset - 16 - 40});
    Image* chip = UiBuilder::AddImage(dayNode, Palette::primary);
    chip->SetSprite(UiArt::RoundedCard());
    chip->type = Image::Type::Sliced;
    // 36 / 24 = 1.5 gives corners of radius 24, by the same rule as the progress pill.
    chip->pixelsPerUnitMultiplier = 36.0f / 24.0f;
    chip->raycastTarget = false;
    Text* day = UiBuilder::AddText(UiBuilder::Fill("Text", dayNode), "01", 44, Palette::card,
                                   TextAnchor::MiddleCenter);
    day->bold = true;
    return day;
}

}  // namespace jigsaw::content
