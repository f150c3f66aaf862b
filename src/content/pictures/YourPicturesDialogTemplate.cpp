/*
 * Builds the picture browser's object tree and registers the builder function as a prefab. The
 * canvas comes first, because the dialog component sits on it and the page with its header, list,
 * item template and note hangs below. Each step fills in the dialog fields that lead to its parts.
 * The item template and the note are left inactive, so neither shows in a fresh dialog.
 */
#include "content/pictures/YourPicturesDialogTemplate.h"

#include <string>

#include "content/dialogs/PictureListArt.h"
#include "content/media/IconFiles.h"
#include "content/scene/IconArt.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/PictureFileListItem.h"
#include "dialogs/YourPicturesDialog.h"
#include "engine/scene/Resources.h"

namespace jigsaw::content {

using namespace engine::ui;

namespace {

// The list starts 30 units below the header; the note is placed from the same line.
constexpr float kListTop = PictureListArt::kHeaderHeight + 30;
constexpr float kInset = 20;
constexpr float kPictureSide = PictureListArt::kItemWidth - 2 * kInset;

// The note is 520 high and centred 320 below the list's top, so it begins 60 below that line. It
// starts with the looking text, and emptyText lets the dialog replace it.
void EmptyHint(YourPicturesDialog* dialog, RectTransform* page) {
    RectTransform* hint = UiBuilder::Node("Empty", page, {0.5f, 1}, {960, 520}, {0, -kListTop - 320});
    Text* text =
        UiBuilder::AddText(UiBuilder::Fill("Text", hint), std::string(YourPicturesDialog::LOOKING_TEXT), 44,
                           Palette::ink, TextAnchor::MiddleCenter);
    text->lineSpacing = 1.25f;
    hint->gameObject()->SetActive(false);
    dialog->emptyHint = hint->gameObject();
    dialog->emptyText = text;
}

// Makes the tile template. The button is the one ItemNode put on the node, so that call has to
// come before the lookup.
PictureFileListItem* Item(RectTransform* parent) {
    RectTransform* node = PictureListArt::ItemNode(parent);
    auto* item = node->gameObject()->AddComponent<PictureFileListItem>();
    item->uiButton = node->GetComponent<Button>();

    RectTransform* picture = UiBuilder::Node("Picture", node, {0.5f, 1}, {kPictureSide, kPictureSide},
                                             {0, -kInset - kPictureSide / 2});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->raycastTarget = false;
    image->SetColor(Palette::background);  // shown until the thumbnail is made
    item->rawImage = image;
    // Hangs under the picture, not the tile, so it is placed by the picture and hidden with it.
    item->removeBtn = PictureListArt::RemoveButton(picture);
    item->brokenPicture = IconArt::Texture(IconFiles::PICTURE_MISSING, 512);

    // The name takes all the height left under the picture. A tile of 500 by 600, say, has a
    // picture side of 460, which leaves 600 - 20 - 460 = 120, centred 60 above the bottom edge.
    const float below = PictureListArt::kItemHeight - kInset - kPictureSide;
    RectTransform* name = UiBuilder::Node("Name", node, {0.5f, 0}, {kPictureSide, below}, {0, below / 2});
    Text* text = UiBuilder::AddText(name, "", 34, Palette::ink, TextAnchor::MiddleCenter);
    text->bold = true;
    item->nameText = text;
    node->gameObject()->SetActive(false);
    return item;
}

engine::GameObject* Build() {
    // The camera is set when the dialog is shown.
    Canvas* canvas = UiBuilder::RootCanvas(std::string(YourPicturesDialogTemplate::kName), nullptr, 0);
    auto* dialog = canvas->gameObject()->AddComponent<YourPicturesDialog>();
    RectTransform* page = PictureListArt::Page(canvas, dialog);
    PictureListArt::Header(page, dialog, "Your pictures");
    dialog->scrollView = PictureListArt::ListView(page, kListTop);
    // The template's parent is the page, not the list, so it takes no place among the listed
    // items.
    dialog->itemTemplate = Item(page);
    EmptyHint(dialog, page);
    return canvas->gameObject();
}

}  // namespace

// The dialog is found by this exact path, and its canvas carries the same kName.
void YourPicturesDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
