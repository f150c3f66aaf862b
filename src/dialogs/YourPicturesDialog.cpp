/*
 * Fills the picture list from a folder scan that Show starts and Update polls. When the scan is
 * done, Update moves its result into the list handler and drops the scan, so the list is built
 * once per Show. After that the rows are refreshed when a thumbnail arrives or a picture is
 * removed.
 */
#include "dialogs/YourPicturesDialog.h"

#include "dialogs/DialogUtil.h"
#include "dialogs/OwnPictureStart.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "pictures/OwnPictureFiles.h"
#include "pictures/PictureFolders.h"

namespace jigsaw {

// A copy lists nothing until it is shown.
YourPicturesDialog::YourPicturesDialog(const YourPicturesDialog& other)
    : Dialog(other),
      scrollView(other.scrollView),
      itemTemplate(other.itemTemplate),
      emptyHint(other.emptyHint),
      emptyText(other.emptyText) {}

void YourPicturesDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    scrollView = map.Map(scrollView);
    itemTemplate = map.Map(itemTemplate);
    emptyHint = map.Map(emptyHint);
    emptyText = map.Map(emptyText);
}

YourPicturesDialog* YourPicturesDialog::ShowDialog() {
    // Null means either that the dialog is showing already or that what was opened is not of this
    // type.
    if (Dialog::CheckDialogShowing(kTemplateName)) return nullptr;
    return dynamic_cast<YourPicturesDialog*>(DialogUtil::ShowDialog(kTemplateName));
}

std::string YourPicturesDialog::NothingFoundText() {
    std::string text = "No PNG or JPEG pictures in";
    for (const auto& folder : PictureFolders::All()) text += "\n" + folder.string();
    return text + "\n\nDrop a picture on the window\nto play it.";
}

void YourPicturesDialog::Show() {
    Dialog::Show();
    thumbnails_ = std::make_unique<ThumbnailCache>();
    if (PictureFileListItem* item = itemTemplate.get()) item->thumbnails = thumbnails_.get();
    scan_ = std::make_unique<PictureFolderScan>(PictureFolders::All());
    ShowHint(std::string(LOOKING_TEXT));
    // The callback captures this, so the token is kept for OnDestroy to take it off; otherwise a
    // later removal would call into a destroyed dialog.
    removedToken_ = OwnPictureFiles::EvtRemoved().Add([this](std::int32_t) {
        if (listHandler_) listHandler_->Refresh();
    });
}

void YourPicturesDialog::ShowAppearance() {
    FadeAppearance();
}

// An empty text hides the hint, any other shows it.
void YourPicturesDialog::ShowHint(const std::string& text) {
    if (engine::GameObject* hint = emptyHint.get()) hint->SetActive(!text.empty());
    if (engine::ui::Text* label = emptyText.get()) label->SetText(text);
}

void YourPicturesDialog::Update() {
    if (scan_ && scan_->Done()) {
        std::vector<PictureFile> found = scan_->Found();
        // The result is taken out first, as this destroys the scan; the null pointer also keeps
        // the block from running again next frame.
        scan_.reset();
        // Emptiness has to be read before the list is moved from below.
        ShowHint(found.empty() ? NothingFoundText() : std::string());
        RecyclableListHandler<PictureFile>::ShowIn(listHandler_, std::move(found), itemTemplate.get(),
                                                   scrollView.get(),
                                                   [this](const PictureFile& file) { OnItemClick(file); });
    }
    // The rows in view pick up the thumbnails that have arrived.
    if (thumbnails_ && thumbnails_->Poll() && listHandler_) listHandler_->Refresh();
}

void YourPicturesDialog::OnDestroy() {
    if (removedToken_) OwnPictureFiles::EvtRemoved().Remove(*removedToken_);
    Dialog::OnDestroy();
}

void YourPicturesDialog::OnItemClick(const PictureFile& file) {
    OwnPictureStart::Open(file.path.string());
}

}  // namespace jigsaw
