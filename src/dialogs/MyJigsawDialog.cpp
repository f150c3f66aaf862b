/*
 * Sorts the played records into two tabs by completion and opens whichever one is tapped. Showing
 * the dialog fills both lists, selects the unfinished tab and subscribes to picture removals. The
 * tab buttons and the removal event all end in one routine, which sets the buttons, the rows and
 * the empty hint together from the lists, so the lists must be refilled before it runs.
 */
#include "dialogs/MyJigsawDialog.h"

#include "core/Reg.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/RemovePictureDialog.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/scene/CloneMap.h"
#include "pictures/OwnPictureFiles.h"
#include "services/SoundHelper.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

// A copy starts with empty lists; they are filled when it is shown.
MyJigsawDialog::MyJigsawDialog(const MyJigsawDialog& other)
    : Dialog(other),
      ingBtn(other.ingBtn),
      finishBtn(other.finishBtn),
      scrollView(other.scrollView),
      itemTemplate(other.itemTemplate),
      emptyHint(other.emptyHint),
      emptyText(other.emptyText) {}

// The copied references still point at the template's parts. Mapping turns each to its counterpart
// in the copy, so that changing tabs here leaves the template alone.
void MyJigsawDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    ingBtn = map.Map(ingBtn);
    finishBtn = map.Map(finishBtn);
    scrollView = map.Map(scrollView);
    itemTemplate = map.Map(itemTemplate);
    emptyHint = map.Map(emptyHint);
    emptyText = map.Map(emptyText);
}

MyJigsawDialog* MyJigsawDialog::ShowDialog() {
    return dynamic_cast<MyJigsawDialog*>(DialogUtil::ShowDialog(kTemplateName));
}

// The subscribed lambda holds a bare `this`, so it has to leave the event before the dialog goes.
// A dialog that was never shown has no token to remove.
void MyJigsawDialog::OnDestroy() {
    if (removedToken_) OwnPictureFiles::EvtRemoved().Remove(*removedToken_);
    Dialog::OnDestroy();
}

void MyJigsawDialog::Show() {
    Dialog::Show();
    FillLists();
    SelectTab(true);
    // Showing the dialog again must not subscribe twice: the new token would replace the first,
    // which could then no longer be removed.
    if (!removedToken_)
        removedToken_ = OwnPictureFiles::EvtRemoved().Add([this](std::int32_t id) { OnPictureRemoved(id); });
}

void MyJigsawDialog::FillLists() {
    ingList.clear();
    finishedList.clear();
    for (const LevelRecord& record : GameProgressManager::Instance().GetPlayedList()) {
        if (!record) continue;
        (record->isComplete() ? finishedList : ingList).push_back(record);
    }
}

void MyJigsawDialog::OnPictureRemoved(std::int32_t) {
    // Both lists are rebuilt whole, so the id is not needed; passing the remembered tab keeps the
    // player on the one they were viewing.
    FillLists();
    SelectTab(unfinishedShown_);
}

void MyJigsawDialog::ShowAppearance() {
    FadeAppearance();
}

void MyJigsawDialog::SelectTab(bool unfinished) {
    unfinishedShown_ = unfinished;
    if (SelectButton* tab = ingBtn.get()) tab->SetSelect(unfinished);
    if (SelectButton* tab = finishBtn.get()) tab->SetSelect(!unfinished);
    const std::vector<LevelRecord>& shown = unfinished ? ingList : finishedList;
    SetupsList(shown);
    if (engine::GameObject* hint = emptyHint.get()) hint->SetActive(shown.empty());
    if (engine::ui::Text* text = emptyText.get())
        text->SetText(std::string(unfinished ? EMPTY_IN_PROGRESS_TEXT : EMPTY_FINISHED_TEXT));
}

void MyJigsawDialog::OnIngClick() {
    SelectTab(true);
    SoundHelper::Button();
}

void MyJigsawDialog::OnFinishedClick() {
    SelectTab(false);
    SoundHelper::Button();
}

void MyJigsawDialog::SetupsList(std::vector<LevelRecord> list) {
    RecyclableListHandler<LevelRecord>::ShowIn(listHandler, std::move(list), itemTemplate.get(),
                                               scrollView.get(),
                                               [this](const LevelRecord& data) { OnItemClick(data); });
}

void MyJigsawDialog::OnItemClick(const LevelRecord& data) {
    if (!data) return;
    if (OwnPictureFiles::IsOwn(data.get()) && !OwnPictureFiles::HasPicture(*data)) {
        // Nothing left to cut: what the player can still do is let it go.
        const std::shared_ptr<engine::Texture2D> missing =
            itemTemplate ? itemTemplate->missingPicture : nullptr;
        // The lambda copies `data` instead of keeping the reference, since it runs only after this
        // call, when the list row behind the reference may be gone.
        RemovePictureDialog::ShowDialog(missing, [data] { OwnPictureFiles::Remove(*data); });
        return;
    }
    SelectDifficultyDialog::ShowDialog(data);
    // Reported under "daily" like the daily list, as the analytics expect.
    Core::Reg::PlatformAPI().ReportRealTimeEvent("daily", std::to_string(data->cateId),
                                                 std::to_string(data->id));
}

}  // namespace jigsaw
