/*
 * Builds the page of the player's own puzzles and registers it as a prefab. Header, tabs, picture
 * list and empty note are stacked downwards from shared offsets, and the parts that change with
 * the chosen tab are handed to the dialog. Clicks on the tabs go back to the dialog, which does
 * the switching; nothing here fills the list.
 */
#include "content/dialogs/MyJigsawDialogTemplate.h"

#include <string>

#include "content/dialogs/PictureListArt.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/MyJigsawDialog.h"
#include "engine/scene/Resources.h"

namespace jigsaw::content {

using namespace engine::ui;

namespace {

// Each offset builds on the one before, so a taller header or tab row pushes the list and the
// empty note down with it: the list starts 20 + 130 + 30 = 180 units below the header.
constexpr float kTabsTop = PictureListArt::kHeaderHeight + 20;
constexpr float kTabHeight = 130;
constexpr float kListTop = kTabsTop + kTabHeight + 30;
// The primary teal deepened until white bold text on it passes a 4.5:1 contrast.
constexpr engine::Color kSelectedTab{0.159f, 0.480f, 0.467f, 1};

// A calm note over an empty tab: what is missing and how to begin.
void EmptyHint(MyJigsawDialog* dialog, RectTransform* page) {
    // The note's centre lies 260 below the list's top; being 300 high, it covers 110 to 410 units
    // below that line.
    RectTransform* hint = UiBuilder::Node("Empty", page, {0.5f, 1}, {900, 300}, {0, -kListTop - 260});
    Text* text =
        UiBuilder::AddText(UiBuilder::Fill("Text", hint), std::string(MyJigsawDialog::EMPTY_IN_PROGRESS_TEXT),
                           48, Palette::ink, TextAnchor::MiddleCenter);
    text->lineSpacing = 1.25f;
    // Hidden at first, with the in-progress wording as its initial text; the dialog receives both
    // the object and the text, to show the one and change the other.
    hint->gameObject()->SetActive(false);
    dialog->emptyHint = hint->gameObject();
    dialog->emptyText = text;
}

// Both looks of the tab are built at once: the plain face with a dark label, and over it a
// highlight that covers both. Selecting is then only a matter of switching the highlight on. It
// starts off, so a new tab looks unselected.
SelectButton* Tab(const char* name, const char* label, RectTransform* row, float x) {
    RectTransform* node = UiBuilder::Node(name, row, {0.5f, 0.5f}, {480, kTabHeight}, {x, 0});
    Image* face = UiBuilder::AddCard(node, Palette::card);
    auto* button = node->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.96f;
    Text* text =
        UiBuilder::AddText(UiBuilder::Fill("Label", node), label, 50, Palette::ink, TextAnchor::MiddleCenter);
    text->bold = true;
    // Selected: a deep teal face with its own white label, which reads clearly on it.
    RectTransform* highlight = UiBuilder::Fill("SelectedBg", node);
    Image* fill = UiBuilder::AddImage(highlight, kSelectedTab);
    fill->SetSprite(UiArt::RoundedCard());
    fill->type = Image::Type::Sliced;
    fill->raycastTarget = false;
    UiBuilder::AddText(UiBuilder::Fill("Label", highlight), label, 50, Palette::card,
                       TextAnchor::MiddleCenter)
        ->bold = true;
    highlight->gameObject()->SetActive(false);
    auto* tab = node->gameObject()->AddComponent<SelectButton>();
    tab->selectedBg = highlight->gameObject();
    return tab;
}

engine::GameObject* Build() {
    // The camera is set when the dialog is shown.
    Canvas* canvas = UiBuilder::RootCanvas(std::string(MyJigsawDialogTemplate::kName), nullptr, 0);
    auto* dialog = canvas->gameObject()->AddComponent<MyJigsawDialog>();
    RectTransform* page = PictureListArt::Page(canvas, dialog);
    PictureListArt::Header(page, dialog, "My Puzzles");

    // Two tabs of 480 centred at -250 and 250 leave a gap of 20 between them and 10 at each end of
    // the 1000 wide row.
    RectTransform* row =
        UiBuilder::Node("Tabs", page, {0.5f, 1}, {1000, kTabHeight}, {0, -kTabsTop - kTabHeight / 2});
    dialog->ingBtn = Tab("InProgressTab", "In Progress", row, -250);
    dialog->finishBtn = Tab("FinishedTab", "Finished", row, 250);
    engine::WeakRef<MyJigsawDialog> weak(dialog);
    // The handler holds the dialog weakly, so a click after it is gone does nothing.
    dialog->ingBtn->GetComponent<Button>()->onClick.Add([weak] {
        if (MyJigsawDialog* d = weak.get()) d->OnIngClick();
    });
    dialog->finishBtn->GetComponent<Button>()->onClick.Add([weak] {
        if (MyJigsawDialog* d = weak.get()) d->OnFinishedClick();
    });

    dialog->scrollView = PictureListArt::ListView(page, kListTop);
    dialog->itemTemplate = PictureListArt::Item<ImageListItem>(page);
    // Added after the list so that the note is drawn over it.
    EmptyHint(dialog, page);
    return canvas->gameObject();
}

}  // namespace

void MyJigsawDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
