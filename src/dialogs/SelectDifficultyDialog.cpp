#include "dialogs/SelectDifficultyDialog.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/PictureLoader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "pictures/OwnPictureFiles.h"
#include "services/Timer.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr std::int32_t kMysteryCategory = -2;
constexpr std::int32_t kDailyCategory = -1;
// The close waits this long so that the press is seen before the screens swap.
constexpr float kCloseDelay = 0.5f;

engine::Material* LineMaterial(engine::ui::RectTransform* lines) {
    auto* image = lines->GetComponent<engine::ui::RawImage>();
    if (image == nullptr) return nullptr;
    if (!image->material) image->material = std::make_shared<engine::Material>(image->texture());
    return image->material.get();
}

}  // namespace

SelectDifficultyDialog::SelectDifficultyDialog(const SelectDifficultyDialog& other)
    : DialogT(other),
      slider(other.slider),
      sliderText(other.sliderText),
      rawImage(other.rawImage),
      glass(other.glass),
      rotateToggle(other.rotateToggle),
      linesH(other.linesH),
      linesV(other.linesV),
      btnText(other.btnText),
      lockedRange(other.lockedRange) {}

void SelectDifficultyDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    slider = map.Map(slider);
    sliderText = map.Map(sliderText);
    rawImage = map.Map(rawImage);
    glass = map.Map(glass);
    rotateToggle = map.Map(rotateToggle);
    linesH = map.Map(linesH);
    linesV = map.Map(linesV);
    btnText = map.Map(btnText);
    lockedRange = map.Map(lockedRange);
}

SelectDifficultyDialog* SelectDifficultyDialog::ShowDialog(std::shared_ptr<engine::Texture2D> texture,
                                                           std::shared_ptr<LevelData> levelData) {
    auto context = std::make_shared<SelectDifficultyDialogContext>(std::move(texture), std::move(levelData));
    // Another dialog class taking the same context could sit under the name; it is not this one.
    return dynamic_cast<SelectDifficultyDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::move(context), true));
}

SelectDifficultyDialog* SelectDifficultyDialog::ShowDialog(std::shared_ptr<LevelData> levelData) {
    std::shared_ptr<engine::Texture2D> picture;
    const PictureLoader* catalogue = PictureLoader::Instance();
    if (OwnPictureFiles::IsOwn(levelData.get())) {
        picture = OwnPictureFiles::Picture(*levelData);
    } else if (levelData && catalogue != nullptr) {
        // A record of a picture the catalogue no longer holds (an older catalogue's) opens with no
        // picture rather than failing the tap.
        try {
            picture = catalogue->GetPictureByCategory(levelData->cateId, levelData->id);
        } catch (const std::out_of_range&) {
        }
    }
    return ShowDialog(std::move(picture), std::move(levelData));
}

void SelectDifficultyDialog::Show() {
    Dialog::Show();
    if (ToggleSlider* toggle = rotateToggle.get())
        toggle->OnValueChanged.Add(this, &SelectDifficultyDialog::OnRotateValueChanged);

    const LevelData* record = dialogContext ? dialogContext->levelData.get() : nullptr;
    if (engine::ui::RawImage* image = rawImage.get())
        image->SetTexture(dialogContext ? dialogContext->texture : nullptr);
    if (engine::GameObject* cover = glass.get())
        cover->SetActive(record != nullptr && record->cateId == kMysteryCategory);

    playedData = GameProgressManager::Instance().GetPlayedData(record);
    engine::ui::Slider* pieces = slider.get();
    if (!playedData || playedData->isComplete()) {
        if (pieces != nullptr) pieces->SetValue(DEFAULT_SIZE);
    } else {
        if (pieces != nullptr) pieces->SetValue(static_cast<float>(playedData->size));
        if (ToggleSlider* toggle = rotateToggle.get()) toggle->SetToggle(playedData->rotate, false);
    }
    if (pieces != nullptr && record != nullptr && record->cateId == kDailyCategory)
        RaiseMinimum(DAILY_MIN_SIZE);
    // Decided once both controls hold their opening values: the daily minimum above can still
    // move the slider off a stored smaller size.
    UpdateLabel();

    const float value = pieces != nullptr ? pieces->value() : DEFAULT_SIZE;
    if (engine::ui::Text* text = sliderText.get()) text->SetText(PiecesText(value));
    if (pieces != nullptr) pieces->onValueChanged.Add(this, &SelectDifficultyDialog::OnSliderValueChanged);
    SetLines(static_cast<int>(value));
}

void SelectDifficultyDialog::RaiseMinimum(float minimum) {
    engine::ui::Slider* pieces = slider.get();
    const float low = pieces->minValue(), high = pieces->maxValue();
    pieces->SetMinValue(minimum);
    if (high <= low) return;
    // A knob at the far left would read as the smallest size of all: the handle and the fill move
    // in the part of the track above the minimum instead, and the part below is marked.
    const float reach = std::clamp((minimum - low) / (high - low), 0.0f, 1.0f);
    for (engine::ui::RectTransform* part : {pieces->fillRect(), pieces->handleRect()}) {
        auto* area = part != nullptr ? dynamic_cast<engine::ui::RectTransform*>(part->parent()) : nullptr;
        if (area == nullptr || area == pieces->transform()) continue;
        area->SetAnchors({reach, area->anchorMin().y}, {1, area->anchorMax().y});
    }
    if (engine::ui::RectTransform* locked = lockedRange.get()) {
        locked->SetAnchors({0, locked->anchorMin().y}, {reach, locked->anchorMax().y});
        locked->gameObject()->SetActive(reach > 0);
    }
}

void SelectDifficultyDialog::OnSliderValueChanged(float value) {
    UpdateLabel();
    if (engine::ui::Text* text = sliderText.get()) text->SetText(PiecesText(value));
    SetLines(static_cast<int>(value));
}

void SelectDifficultyDialog::OnRotateValueChanged(bool) {
    UpdateLabel();
}

int SelectDifficultyDialog::ChosenSize() const {
    const engine::ui::Slider* pieces = slider.get();
    return pieces != nullptr ? static_cast<int>(pieces->value()) : DEFAULT_SIZE;
}

bool SelectDifficultyDialog::ChosenRotate() const {
    const ToggleSlider* toggle = rotateToggle.get();
    return toggle != nullptr && toggle->IsOn();
}

bool SelectDifficultyDialog::WouldContinue() const {
    // The same test the start applies, so that "Continue" never stands on a button that would
    // wipe the stored progress.
    return playedData && !playedData->isComplete() && playedData->size == ChosenSize() &&
           playedData->rotate == ChosenRotate();
}

void SelectDifficultyDialog::UpdateLabel() {
    if (engine::ui::Text* label = btnText.get())
        label->SetText(std::string(WouldContinue() ? CONTINUE_LABEL : NEW_GAME_LABEL));
}

std::string SelectDifficultyDialog::PiecesText(float value) {
    const double pieces = static_cast<double>(value) * value;
    std::ostringstream text;
    text << "Pieces: ";
    if (std::isfinite(pieces) && pieces == std::floor(pieces) && std::fabs(pieces) < 1e15) {
        text << static_cast<long long>(pieces);
    } else {
        text << pieces;
    }
    return text.str();
}

void SelectDifficultyDialog::SetLines(int size) {
    SetLineH(size);
    SetLineV(size);
    if (engine::ui::RectTransform* h = linesH.get()) h->gameObject()->SetActive(true);
    if (engine::ui::RectTransform* v = linesV.get()) v->gameObject()->SetActive(true);
}

// The line texture holds five cuts per repeat, so a tiling of 0.2 per cell puts one cut on every
// cell border; the lines' rectangle is shrunk so that the outermost cuts fall half a cell in from
// the picture's edges, and the offsets line the texture's cuts up with the cells.
void SelectDifficultyDialog::SetLineH(int size) {
    engine::ui::RectTransform* lines = linesH.get();
    if (lines == nullptr) return;
    const float x = static_cast<float>(size), y = static_cast<float>(size);
    lines->SetLocalScale(Vector3(1, (y - 1) / y, 0.0001f));
    if (engine::Material* material = LineMaterial(lines)) {
        material->SetMainTextureScale(Vector2(-0.2f * x, -0.2f * (y - 1)));
        material->SetMainTextureOffset(Vector2(-0.2f * (5 - x), 0.005f));
    }
}

void SelectDifficultyDialog::SetLineV(int size) {
    engine::ui::RectTransform* lines = linesV.get();
    if (lines == nullptr) return;
    const float x = static_cast<float>(size), y = static_cast<float>(size);
    lines->SetLocalScale(Vector3((x - 1) / x, 1, 0.0001f));
    if (engine::Material* material = LineMaterial(lines)) {
        material->SetMainTextureScale(Vector2(-0.2f * (x - 1), -0.2f * y));
        material->SetMainTextureOffset(Vector2(-0.2f * (5 - x + 1), 0));
    }
}

std::shared_ptr<LevelData> SelectDifficultyDialog::StartRecord(std::shared_ptr<LevelData> played,
                                                               std::shared_ptr<LevelData> offered, int size,
                                                               bool rotate) {
    if (!played) {
        if (!offered) return nullptr;
        offered->size = size;
        offered->rotate = rotate;
        GameProgressManager::Instance().AddNewPlayedData(offered);
        return offered;
    }
    if (played->isComplete() || played->size != size || played->rotate != rotate)
        played->Restart(size, rotate);
    return played;
}

void SelectDifficultyDialog::OnSubmitClick() {
    if (isClicked) return;
    isClicked = true;
    playedData = StartRecord(playedData, dialogContext ? dialogContext->levelData : nullptr, ChosenSize(),
                             ChosenRotate());
    // Every opener passes a record; without one there is nothing to start.
    if (!playedData) return;
    engine::ui::RawImage* image = rawImage.get();
    std::shared_ptr<engine::Texture2D> picture = image != nullptr ? image->texture() : nullptr;
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                  Core::Events::AppEventType::SET_GAME_DIFFICULTY, playedData,
                                                  std::move(picture));
    Timer::Schedule(
        kCloseDelay, [] { Dialog::CloseAllDialogs(false); }, *this);
}

}  // namespace jigsaw
