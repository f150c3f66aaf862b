/*
 * Binds a reusable list entry to one level record and keeps its badges in step with the progress
 * store. Setup picks the picture, calls Refresh and registers for the return home; that event
 * calls Refresh again without reloading the picture. Removed and OnDestroy both end the
 * registration, because the event bus refers to the item by its address. Removing a player's own
 * picture goes through a confirmation dialog first.
 */
#include "dialogs/ImageListItem.h"

#include <stdexcept>

#include "core/Reg.h"
#include "dialogs/PictureLoader.h"
#include "dialogs/RemovePictureDialog.h"
#include "engine/scene/CloneMap.h"
#include "pictures/OwnPictureFiles.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

using Core::Events::AppEventType;

namespace {
// Has to stay equal to EPictureCategory::Mystery, because cateId is compared with it as a plain
// integer.
constexpr int kMysteryCategory = -2;
}  // namespace

// A copy shows nothing yet and listens to nothing until it is bound.
ImageListItem::ImageListItem(const ImageListItem& other)
    : RecyclableListItem(other),
      btn(other.btn),
      rawImage(other.rawImage),
      glass(other.glass),
      progress(other.progress),
      rotate(other.rotate),
      pieces(other.pieces),
      removeBtn(other.removeBtn),
      missingPicture(other.missingPicture) {}

// missingPicture is left out because it is a shared texture, not a reference into the copied scene
// nodes.
void ImageListItem::OnCloned(const engine::CloneMap& map) {
    RecyclableListItem::OnCloned(map);
    btn = map.Map(btn);
    rawImage = map.Map(rawImage);
    glass = map.Map(glass);
    progress = map.Map(progress);
    rotate = map.Map(rotate);
    pieces = map.Map(pieces);
    removeBtn = map.Map(removeBtn);
}

// Buttons do not copy their callbacks, so every item (template or copy) wires its own.
void ImageListItem::Awake() {
    if (engine::ui::Button* button = removeBtn.get())
        button->onClick.Add(this, &ImageListItem::OnRemoveClick);
}

void ImageListItem::OnDestroy() {
    if (engine::ui::Button* button = removeBtn.get())
        button->onClick.Remove(this, &ImageListItem::OnRemoveClick);
    // An item can be destroyed while still bound, without a call to Removed; the bus would then
    // call into a dead object.
    StopListening();
    RecyclableListItem::OnDestroy();
}

void ImageListItem::Initialize(const LevelRecord&) {}

void ImageListItem::Setup(const LevelRecord& data) {
    levelData = data;
    std::shared_ptr<engine::Texture2D> picture;
    if (OwnPictureFiles::IsOwn(data.get())) {
        picture = OwnPictureFiles::Small(*data);
        if (!picture) picture = missingPicture;
    } else if (const PictureLoader* catalogue = PictureLoader::Instance(); catalogue != nullptr && data) {
        // A record of a picture the catalogue no longer holds shows an empty frame, not a crash.
        try {
            picture = catalogue->GetThumbnailByCategory(data->cateId, data->id);
        } catch (const std::out_of_range&) {
        }
    }
    // Set even when no picture was found, so that a reused item does not keep the picture of its
    // previous record.
    if (engine::ui::RawImage* image = rawImage.get()) image->SetTexture(std::move(picture));
    Refresh();
    // Removed first, so an item rebound many times is still called once per return home.
    auto& bus = Core::Reg::EventDispatcher();
    bus.RemoveEventListener(AppEventType::BACK_HOME, {this, &ImageListItem::OnBackHome});
    bus.AddEventListener(AppEventType::BACK_HOME, {this, &ImageListItem::OnBackHome}, 0);
}

void ImageListItem::Removed() {
    StopListening();
}

void ImageListItem::StopListening() {
    Core::Reg::EventDispatcher().RemoveEventListener(AppEventType::BACK_HOME,
                                                     {this, &ImageListItem::OnBackHome});
}

void ImageListItem::OnBackHome(Core::Events::AppEvent&) {
    Refresh();
}

void ImageListItem::Refresh() {
    // The store's answer, not the fields of levelData, decides whether the picture counts as
    // played and which numbers are shown.
    const std::shared_ptr<LevelData> stored = GameProgressManager::Instance().GetPlayedData(levelData.get());
    engine::ui::Text* progressText = progress.get();
    if (progressText != nullptr) {
        // The badge is the text's parent, so switching it off hides the percentage too, and the
        // old text can stay in place.
        if (engine::Transform* badge = progressText->transform()->parent())
            badge->gameObject()->SetActive(stored != nullptr);
        if (stored) progressText->SetText(ProgressText(stored->puzzleProgress()));
    }
    if (engine::GameObject* mark = rotate.get()) mark->SetActive(stored != nullptr && stored->rotate);
    if (engine::ui::Text* count = pieces.get()) {
        count->gameObject()->SetActive(stored != nullptr);
        if (stored) count->SetText(PiecesText(stored->size));
    }
    // Depends on the category alone, so a mystery picture stays covered after it has been played.
    if (engine::GameObject* cover = glass.get())
        cover->SetActive(levelData && levelData->cateId == kMysteryCategory);
    if (engine::ui::Button* remove = removeBtn.get())
        remove->gameObject()->SetActive(OwnPictureFiles::IsOwn(levelData.get()));
    // Runs last, so that a derived item can change what the steps above have set.
    RefreshStep();
}

void ImageListItem::OnRemoveClick() {
    if (!OwnPictureFiles::IsOwn(levelData.get())) return;
    // Captured by value: the item may be bound to another record or destroyed before the player
    // answers, and the shared pointer keeps this record alive until then.
    const LevelRecord record = levelData;
    std::shared_ptr<engine::Texture2D> shown = rawImage ? rawImage->texture() : nullptr;
    RemovePictureDialog::ShowDialog(std::move(shown), [record] { OwnPictureFiles::Remove(*record); });
}

std::string ImageListItem::ProgressText(int percent) {
    return std::to_string(percent) + "%";
}

std::string ImageListItem::PiecesText(int size) {
    // The count is the square of size, so 6 gives "36 Pieces". Widening comes before the
    // multiplication because 50000 would give 2500000000, too large for a 32-bit int.
    return std::to_string(static_cast<long long>(size) * size) + " Pieces";
}

}  // namespace jigsaw
