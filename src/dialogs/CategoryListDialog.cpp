/*
 * Shows the pictures of one category and passes a tapped one on to the difficulty dialog.
 * ShowDialog packs category and title into a context, Show reads them back, and Init builds the
 * records that fill the list. The records stay with the dialog, because a tap needs them again to
 * find the picture's texture.
 */
#include "dialogs/CategoryListDialog.h"

#include "core/Reg.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/scene/CloneMap.h"

namespace jigsaw {

// A copy builds its own records and list when shown.
CategoryListDialog::CategoryListDialog(const CategoryListDialog& other)
    : DialogT(other), scrollRect(other.scrollRect), itemTemplate(other.itemTemplate), title(other.title) {}

void CategoryListDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    scrollRect = map.Map(scrollRect);
    itemTemplate = map.Map(itemTemplate);
    title = map.Map(title);
}

CategoryListDialog* CategoryListDialog::ShowDialog(int category, const std::string& name) {
    // A caller gets null when the list is already on the dialog stack, so the result must be
    // checked before use.
    if (Dialog::CheckDialogShowing(kTemplateName)) return nullptr;
    auto context = std::make_shared<CategoryListDialogContext>(category, name);
    return dynamic_cast<CategoryListDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::move(context), true));
}

void CategoryListDialog::Show() {
    Dialog::Show();
    // Without a context the dialog still opens, with its title untouched and no list built.
    if (!dialogContext) return;
    if (engine::ui::Text* text = title.get()) text->SetText(dialogContext->CategoryName());
    Init(dialogContext->Category());
}

void CategoryListDialog::ShowAppearance() {
    FadeAppearance();
}

void CategoryListDialog::Init(int category) {
    data2Texture = PictureRecords::OfCategory(category);
    SetupZsList(data2Texture->Records());
}

void CategoryListDialog::SetupZsList(std::vector<LevelRecord> list) {
    // The callback holds a plain pointer to this dialog, so it is valid only while the dialog
    // lives.
    RecyclableListHandler<LevelRecord>::ShowIn(listHandler, std::move(list), itemTemplate.get(),
                                               scrollRect.get(),
                                               [this](const LevelRecord& data) { OnItemClick(data); });
}

void CategoryListDialog::OnItemClick(const LevelRecord& data) {
    if (!data) return;
    SelectDifficultyDialog::ShowDialog(data2Texture ? data2Texture->TextureOf(data) : nullptr, data);
    Core::Reg::PlatformAPI().ReportRealTimeEvent("category", std::to_string(data->cateId),
                                                 std::to_string(data->id));
}

}  // namespace jigsaw
