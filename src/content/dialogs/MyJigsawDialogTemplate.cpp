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

constexpr float kTabsTop = PictureListArt::kHeaderHeight + 20;
constexpr float kTabHeight = 130;

SelectButton* Tab(const char* name, const char* label, RectTransform* row, float x) {
    RectTransform* node = UiBuilder::Node(name, row, {0.5f, 0.5f}, {480, kTabHeight}, {x, 0});
    Image* face = UiBuilder::AddCard(node, Palette::card);
    auto* button = node->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.96f;
    RectTransform* highlight = UiBuilder::Fill("SelectedBg", node);
    Image* fill = UiBuilder::AddImage(highlight, Palette::primary);
    fill->SetSprite(UiArt::RoundedCard());
    fill->type = Image::Type::Sliced;
    fill->raycastTarget = false;
    highlight->gameObject()->SetActive(false);
    Text* text =
        UiBuilder::AddText(UiBuilder::Fill("Label", node), label, 50, Palette::ink, TextAnchor::MiddleCenter);
    text->bold = true;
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

    RectTransform* row =
        UiBuilder::Node("Tabs", page, {0.5f, 1}, {1000, kTabHeight}, {0, -kTabsTop - kTabHeight / 2});
    dialog->ingBtn = Tab("InProgressTab", "In Progress", row, -250);
    dialog->finishBtn = Tab("FinishedTab", "Finished", row, 250);
    engine::WeakRef<MyJigsawDialog> weak(dialog);
    dialog->ingBtn->GetComponent<Button>()->onClick.Add([weak] {
        if (MyJigsawDialog* d = weak.get()) d->OnIngClick();
    });
    dialog->finishBtn->GetComponent<Button>()->onClick.Add([weak] {
        if (MyJigsawDialog* d = weak.get()) d->OnFinishedClick();
    });

    dialog->scrollView = PictureListArt::ListView(page, kTabsTop + kTabHeight + 30);
    dialog->itemTemplate = PictureListArt::Item<ImageListItem>(page);
    return canvas->gameObject();
}

}  // namespace

void MyJigsawDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
