/*
 * Runs the star rating from opening to feedback. Slider moves and rate-star events both write the
 * star count and redraw the stars; the first-click event then acts on that count. Five stars hand
 * the same context to the follow-up dialog, fewer reveal the buttons. Submitting only sets a flag,
 * which the teardown reads to contact the host. Listeners added on showing are taken off again on
 * destruction.
 */
#include "dialogs/RateUsDialog.h"

#include <algorithm>
#include <cmath>

#include "core/Reg.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/RateUsSubmitDialog.h"
#include "engine/scene/CloneMap.h"
#include "storage/CGamePrefs.h"

namespace jigsaw {

using Core::Events::AppEvent;
using Core::Events::AppEventType;

// Copies the template's references only; the star count, key and both flags start at their
// defaults, so a clone does not count as listening before its own Show.
RateUsDialog::RateUsDialog(const RateUsDialog& other)
    : DialogT(other),
      imageStar(other.imageStar),
      viewTransform(other.viewTransform),
      starSlider(other.starSlider),
      submitButton(other.submitButton),
      noThanksButton(other.noThanksButton),
      closeButton(other.closeButton) {}

// The copied references still name the source's objects; mapping them lets the clone drive its own
// stars and buttons.
void RateUsDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    for (auto& star : imageStar) star = map.Map(star);
    viewTransform = map.Map(viewTransform);
    starSlider = map.Map(starSlider);
    submitButton = map.Map(submitButton);
    noThanksButton = map.Map(noThanksButton);
    closeButton = map.Map(closeButton);
}

RateUsDialog* RateUsDialog::ShowDialog(const std::string& key) {
    if (Dialog::CheckDialogShowing(kTemplateName)) return nullptr;
    return dynamic_cast<RateUsDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::make_shared<RateUsDialogContext>(key), true));
}

void RateUsDialog::RecordKey(const std::string& key) {
    if (!key.empty()) CGamePrefs::SetBool(key, false);
}

void RateUsDialog::Show() {
    Dialog::Show();
    // Without a context the key stays empty, and RecordKey then stores nothing.
    key = dialogContext ? dialogContext->Key() : std::string();
    UpdateStars();
    auto& bus = Core::Reg::EventDispatcher();
    bus.AddEventListener(AppEventType::UPDATE_RATE_STAR, {this, &RateUsDialog::OnUpdateRateStar}, 0);
    bus.AddEventListener(AppEventType::WHERE_OR_NOT_FIRST_CLICKED, {this, &RateUsDialog::FirstUpClick}, 0);
    // Tells OnDestroy that there are bus listeners to remove; a dialog destroyed without being
    // shown has none.
    listening_ = true;
    if (engine::ui::Slider* slider = starSlider.get())
        slider->onValueChanged.Add(this, &RateUsDialog::OnStarSliderChangeValue);
    if (engine::ui::Button* button = submitButton.get())
        button->onClick.Add(this, &RateUsDialog::OnSubmitButtonClicked);
    if (engine::ui::Button* button = noThanksButton.get())
        button->onClick.Add(this, &RateUsDialog::OnNoThanksClicked);
    if (engine::ui::Button* button = closeButton.get())
        button->onClick.Add(this, &RateUsDialog::OnCloseClicked);
    Core::Reg::PlatformAPI().ReportEvent("RateUs", "show", "");
}

void RateUsDialog::OnStarSliderChangeValue(float value) {
    // Rounds up, so a partly covered star counts as whole: 0.5 gives 2.5 and so 3 stars, while
    // exactly 0 gives none. The clamp keeps the count within 0 to 5.
    index = std::clamp(static_cast<int>(std::ceil(value * STAR_COUNT)), 0, STAR_COUNT);
    UpdateStars();
}

void RateUsDialog::OnUpdateRateStar(AppEvent& evt) {
    index = evt.GetValue<int>();
    UpdateStars();
}

void RateUsDialog::UpdateStars() {
    for (int i = 0; i < STAR_COUNT; ++i) {
        if (engine::GameObject* star = imageStar[static_cast<std::size_t>(i)].get())
            star->SetActive(i < index);
    }
}

void RateUsDialog::FirstUpClick(AppEvent&) {
    // The key is not recorded on this path; the follow-up dialog gets the context and records it
    // if the player submits there.
    if (index == STAR_COUNT) {
        Close(false);
        Core::Reg::PlatformAPI().ReportEvent("RateUs", "5", "");
        DialogUtil::ShowDialogWithContext(RateUsSubmitDialog::kTemplateName, dialogContext, true);
        return;
    }
    engine::ui::RectTransform* view = viewTransform.get();
    // Lifting with no star chosen leaves the panel as it is, so the player can try again.
    if (index < 1 || view == nullptr) return;
    view->SetSizeDelta({view->sizeDelta().x, EXPANDED_HEIGHT});
    if (engine::ui::Button* button = noThanksButton.get()) button->gameObject()->SetActive(true);
    if (engine::ui::Button* button = submitButton.get()) button->gameObject()->SetActive(true);
}

void RateUsDialog::OnCloseClicked() {
    Close(false);
    Core::Reg::PlatformAPI().ReportEvent("RateUs", "close", "");
}

void RateUsDialog::OnNoThanksClicked() {
    Close(false);
}

void RateUsDialog::OnSubmitButtonClicked() {
    RecordKey(key);
    // Must be set before closing, because OnDestroy decides by it whether to open the feedback
    // form.
    isSubmitClicked = true;
    Close(false);
}

void RateUsDialog::OnDestroy() {
    if (listening_) {
        auto& bus = Core::Reg::EventDispatcher();
        bus.RemoveEventListener(AppEventType::UPDATE_RATE_STAR, {this, &RateUsDialog::OnUpdateRateStar});
        bus.RemoveEventListener(AppEventType::WHERE_OR_NOT_FIRST_CLICKED,
                                {this, &RateUsDialog::FirstUpClick});
        listening_ = false;
    }
    if (engine::ui::Slider* slider = starSlider.get()) slider->onValueChanged.Clear();
    for (auto* button : {submitButton.get(), noThanksButton.get(), closeButton.get()}) {
        if (button != nullptr) button->onClick.Clear();
    }
    // The feedback form opens once the dialog is gone.
    if (isSubmitClicked) {
        Core::Reg::PlatformAPI().ContactUs();
        // Reports the count as it stands at destruction, so stars changed after the panel grew are
        // included.
        Core::Reg::PlatformAPI().ReportEvent("RateUs", std::to_string(index), "");
    }
    Dialog::OnDestroy();
}

}  // namespace jigsaw
