/*
 * Assembles the category page from the shared picture list parts and registers the builder under
 * the dialog's resource path. The builder stores the title, scroll view and item template in the
 * dialog component.
 */
#include "content/dialogs/CategoryListDialogTemplate.h"

#include <string>

#include "content/dialogs/PictureListArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/CategoryListDialog.h"
#include "engine/scene/Resources.h"

namespace jigsaw::content {

namespace {

engine::GameObject* Build() {
    // The camera is set when the dialog is shown.
    engine::ui::Canvas* canvas =
        UiBuilder::RootCanvas(std::string(CategoryListDialogTemplate::kName), nullptr, 0);
    auto* dialog = canvas->gameObject()->AddComponent<CategoryListDialog>();
    engine::ui::RectTransform* page = PictureListArt::Page(canvas, dialog);
    // The title starts empty; the dialog keeps the text object so that it can be filled in later.
    dialog->title = PictureListArt::Header(page, dialog, "");
    // The list begins 20 units below the header.
    dialog->scrollRect = PictureListArt::ListView(page, PictureListArt::kHeaderHeight + 20);
    dialog->itemTemplate = PictureListArt::Item<ImageListItem>(page);
    return canvas->gameObject();
}

}  // namespace

void CategoryListDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
