/*
 * Shows one picture file in a recycled row. Binding the row stores the file, asks the cache for
 * its thumbnail and takes the fingerprint from the result; that fingerprint decides whether the
 * remove button appears and which kept picture it removes. Leaving the view cancels the request
 * for the file last bound.
 */
#include "dialogs/PictureFileListItem.h"

#include "dialogs/RemovePictureDialog.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "pictures/OwnPictureFiles.h"

namespace jigsaw {

// A copy shows no file until it is bound.
PictureFileListItem::PictureFileListItem(const PictureFileListItem& other)
    : RecyclableListItem(other),
      rawImage(other.rawImage),
      nameText(other.nameText),
      removeBtn(other.removeBtn),
      brokenPicture(other.brokenPicture),
      thumbnails(other.thumbnails) {}

void PictureFileListItem::OnCloned(const engine::CloneMap& map) {
    RecyclableListItem::OnCloned(map);
    rawImage = map.Map(rawImage);
    nameText = map.Map(nameText);
    removeBtn = map.Map(removeBtn);
}

// Buttons do not copy their callbacks, so every item (template or copy) wires its own.
void PictureFileListItem::Awake() {
    if (engine::ui::Button* button = removeBtn.get())
        button->onClick.Add(this, &PictureFileListItem::OnRemoveClick);
}

// The button may already be gone by now, in which case there is nothing to unsubscribe from.
void PictureFileListItem::OnDestroy() {
    if (engine::ui::Button* button = removeBtn.get())
        button->onClick.Remove(this, &PictureFileListItem::OnRemoveClick);
    RecyclableListItem::OnDestroy();
}

void PictureFileListItem::Initialize(const PictureFile&) {}

void PictureFileListItem::Setup(const PictureFile& data) {
    file = data;
    if (engine::ui::Text* name = nameText.get()) name->SetText(data.name);
    const ThumbnailCache::Entry* made = thumbnails != nullptr ? thumbnails->Get(data) : nullptr;
    // The row may still hold the fingerprint of the file it showed before, so it is emptied while
    // the new thumbnail is not made. Otherwise the remove button could act on the wrong picture.
    fingerprint_ = made != nullptr ? made->fingerprint : std::string();
    // No entry yet clears the texture, a failed one shows the broken picture, and a finished one
    // shows its thumbnail.
    if (engine::ui::RawImage* image = rawImage.get())
        image->SetTexture(made == nullptr ? nullptr : made->failed ? brokenPicture : made->texture);
    if (engine::ui::Button* remove = removeBtn.get())
        remove->gameObject()->SetActive(!fingerprint_.empty() && OwnPictureFiles::IsKept(fingerprint_));
}

void PictureFileListItem::Removed() {
    if (thumbnails != nullptr) thumbnails->Cancel(file);
}

void PictureFileListItem::OnRemoveClick() {
    if (fingerprint_.empty()) return;
    std::shared_ptr<engine::Texture2D> shown = rawImage ? rawImage->texture() : nullptr;
    // The fingerprint is copied into the callback because the row may be bound to another file
    // before the player answers.
    RemovePictureDialog::ShowDialog(
        std::move(shown), [fingerprint = fingerprint_] { OwnPictureFiles::RemoveKept(fingerprint); });
}

}  // namespace jigsaw
