/*
 * Celebrates a solved puzzle and offers further pictures of the same category. ShowDialog packs
 * the result into a context, which is stored before Show runs, and Show fills the picture, the
 * time and the recommendations from it. GetRecommend builds new records for unplayed pictures and
 * remembers the catalogue entry of each in data2Texture, where OnItemClick finds it to open the
 * difficulty dialog. OnSubmitClick closes the dialog and hands control back through the context's
 * callback.
 */
#include "dialogs/JigsawClearDialog.h"

#include <algorithm>
#include <stdexcept>

#include "core/Reg.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/PictureLoader.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/scene/CloneMap.h"
#include "engine/tween/ShortcutTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "services/AudioController.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

using engine::Vector3;

JigsawClearDialog::JigsawClearDialog(const JigsawClearDialog& other)
    : DialogT(other),
      rawImage(other.rawImage),
      fireWork(other.fireWork),
      awesome(other.awesome),
      awesomeCurve(other.awesomeCurve),
      celebration(other.celebration),
      timeText(other.timeText),
      recommendContainer(other.recommendContainer),
      scrollRect(other.scrollRect),
      itemTemplate(other.itemTemplate) {}

// The base call comes first because the background and frame references belong to Dialog; the
// lines below cover only what this class adds.
void JigsawClearDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    rawImage = map.Map(rawImage);
    fireWork = map.Map(fireWork);
    awesome = map.Map(awesome);
    celebration = map.Map(celebration);
    timeText = map.Map(timeText);
    recommendContainer = map.Map(recommendContainer);
    scrollRect = map.Map(scrollRect);
    itemTemplate = map.Map(itemTemplate);
}

JigsawClearDialog* JigsawClearDialog::ShowDialog(std::shared_ptr<engine::Texture2D> texture,
                                                 std::shared_ptr<LevelData> levelData,
                                                 std::function<void()> callback, std::string timeTaken) {
    auto context = std::make_shared<JigsawClearDialogContext>(std::move(texture), std::move(levelData),
                                                              std::move(callback), std::move(timeTaken));
    // The helper returns the DialogT base type, hence the cast; a null from a failed opening
    // passes through it as null.
    return dynamic_cast<JigsawClearDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::move(context), true));
}

void JigsawClearDialog::Show() {
    Dialog::Show();
    GetRecommend();
    if (engine::ui::RawImage* image = rawImage.get())
        image->SetTexture(dialogContext ? dialogContext->texture : nullptr);
    if (engine::ui::Text* text = timeText.get()) {
        const std::string time = dialogContext ? dialogContext->timeTaken : std::string();
        // An empty time hides the whole line, so the bare prefix set below is not seen. A time of
        // "3:20" reads "Solved in 3:20".
        text->gameObject()->SetActive(!time.empty());
        text->SetText("Solved in " + time);
    }
    if (engine::ParticleSystem* firework = fireWork.get()) firework->Play();
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(CLEAR_SOUND);
}

void JigsawClearDialog::ShowAppearance(engine::Ease ease, float overshoot) {
    // Cleared before the frame check, so a template without a frame does not leave the dialog
    // marked as animating.
    isAnimationTranslate = false;
    if (VeltoTransformEffect* clip = celebration.get()) clip->PlayEffect(clip->InvertedByAutoPlay);
    engine::Transform* frame = frameImage.get();
    if (frame == nullptr) return;
    // The tween is given only its end value, so the starting scale has to be set by hand.
    frame->SetLocalScale(Vector3::one() * START_SCALE);
    // An earlier appearance still running would drive the same scale as the new sequence.
    if (mainTween) mainTween->Kill();
    mainTween = engine::Tweens::NewSequence();
    mainTween->Append(
        engine::ShortcutTweens::Scale(frame, Vector3::one(), APPEAR_TIME)->SetEase(ease, overshoot));
    // Join runs the fade alongside the scaling instead of after it, and both take APPEAR_TIME.
    if (engine::ui::Image* bg = background.get())
        mainTween->Join(engine::ui::UITweens::Fade(bg, BACKGROUND_ALPHA, APPEAR_TIME));
    // The callback holds a weak reference, so a sequence that completes after the dialog is gone
    // does not touch it.
    engine::WeakRef<Dialog> self(this);
    // Game time: the celebration waits while the game is paused.
    mainTween->SetTarget(this)->OnComplete([self] {
        if (self) self->isAnimationTranslate = false;
    });
}

// Lists the pictures of a category that have no stored progress, in catalogue order. A picture's
// id is its index in the category: with five pictures and stored ids 0 and 3, the result holds 1,
// 2 and 4. It is empty without a catalogue, for an unknown category, or when everything has been
// played.
std::vector<LevelRecord> JigsawClearDialog::RecommendedRecords(int cate) {
    std::vector<LevelRecord> list;
    const PictureLoader* catalogue = PictureLoader::Instance();
    if (catalogue == nullptr) return list;
    const std::vector<CataloguePicture>* pictures = nullptr;
    try {
        pictures = &catalogue->GetPictureByCategory(cate);
    } catch (const std::out_of_range&) {
        // A record of a category the catalogue no longer has: nothing to recommend.
        return list;
    }
    const std::vector<int> stored = GameProgressManager::Instance().GetPlayedListByCate(cate);
    for (int id = 0; id < static_cast<int>(pictures->size()); ++id) {
        if (std::find(stored.begin(), stored.end(), id) != stored.end()) continue;
        list.push_back(std::make_shared<LevelData>(id, cate, RECOMMEND_SIZE, false));
    }
    return list;
}

void JigsawClearDialog::GetRecommend() {
    // Without a record the category falls back to 0, a value that no EPictureCategory has.
    const int cate = dialogContext && dialogContext->levelData ? dialogContext->levelData->cateId : 0;
    std::vector<LevelRecord> list = RecommendedRecords(cate);
    data2Texture.clear();
    if (const PictureLoader* catalogue = PictureLoader::Instance(); catalogue != nullptr && !list.empty()) {
        // Needs no try block: a non-empty list means the same lookup has just succeeded in
        // RecommendedRecords. The ids came from that list's indices, so the indexing below stays
        // in range.
        const std::vector<CataloguePicture>& pictures = catalogue->GetPictureByCategory(cate);
        // Filled before the list is moved away below. The keys are the same shared records the
        // list shows, so a tapped record leads back to its picture.
        for (const LevelRecord& record : list) data2Texture.emplace(record, pictures[record->id]);
    }
    // With nothing to recommend, the whole area is hidden and the list handler is left untouched.
    if (list.empty()) {
        if (engine::GameObject* area = recommendContainer.get()) area->SetActive(false);
        return;
    }
    if (engine::GameObject* area = recommendContainer.get()) area->SetActive(true);
    RecyclableListHandler<LevelRecord>::ShowIn(listHandler, std::move(list), itemTemplate.get(),
                                               scrollRect.get(),
                                               [this](const LevelRecord& data) { OnItemClick(data); });
}

void JigsawClearDialog::OnSubmitClick() {
    // A second tap, for instance while the dialog is closing, would otherwise run the callback
    // twice.
    if (isClicked) return;
    isClicked = true;
    // Held apart from the dialog, which the close destroys.
    const std::shared_ptr<JigsawClearDialogContext> context = dialogContext;
    Close();
    // Called after Close, through the local copy of the context, so it does not depend on this
    // dialog still existing.
    if (context && context->callback) context->callback();
}

void JigsawClearDialog::OnItemClick(const LevelRecord& data) {
    if (!data) return;
    const auto found = data2Texture.find(data);
    // A record without an entry still opens the difficulty dialog, only with no texture.
    SelectDifficultyDialog::ShowDialog(found != data2Texture.end() ? found->second.Texture() : nullptr, data);
    // Category 3 and picture 7 are reported as "3" and "7".
    Core::Reg::PlatformAPI().ReportRealTimeEvent("clear_dialog", std::to_string(data->cateId),
                                                 std::to_string(data->id));
}

}  // namespace jigsaw
