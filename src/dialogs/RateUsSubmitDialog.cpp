/*
 * Shows the store question with the key taken from the context it was opened with. Only submitting
 * records that key and calls the host; the other two buttons just close. Button listeners are
 * added on showing and cleared on destruction.
 */
#include "dialogs/RateUsSubmitDialog.h"

#include "core/Reg.h"
#include "dialogs/RateUsDialog.h"
#include "engine/scene/CloneMap.h"

namespace jigsaw {

// The key is left out of the copy, since Show fills it from the context.
RateUsSubmitDialog::RateUsSubmitDialog(const RateUsSubmitDialog& other)
    : DialogT(other),
      descriptionText(other.descriptionText),
      submitButton(other.submitButton),
      noThanksButton(other.noThanksButton),
      closeButton(other.closeButton) {}

// Points the clone at its own text and buttons instead of those of the object it was copied from.
void RateUsSubmitDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    descriptionText = map.Map(descriptionText);
    submitButton = map.Map(submitButton);
    noThanksButton = map.Map(noThanksButton);
    closeButton = map.Map(closeButton);
}

void RateUsSubmitDialog::Show() {
    Dialog::Show();
    key = dialogContext ? dialogContext->Key() : std::string();
    // Replaces whatever text the template carries.
    if (engine::ui::Text* text = descriptionText.get()) text->SetText(std::string(DESCRIPTION));
    if (engine::ui::Button* button = submitButton.get())
        button->onClick.Add(this, &RateUsSubmitDialog::OnSubmitButtonClicked);
    if (engine::ui::Button* button = noThanksButton.get())
        button->onClick.Add(this, &RateUsSubmitDialog::OnNoThanksClicked);
    if (engine::ui::Button* button = closeButton.get())
        button->onClick.Add(this, &RateUsSubmitDialog::OnCloseClicked);
}

void RateUsSubmitDialog::OnSubmitButtonClicked() {
    // Stores false under the key before the host is called, so the preference records the tap on
    // submit, not whether a rating was given.
    RateUsDialog::RecordKey(key);
    Close();
    Core::Reg::PlatformAPI().RateUs();
}

void RateUsSubmitDialog::OnNoThanksClicked() {
    Close();
}

void RateUsSubmitDialog::OnCloseClicked() {
    Close();
}

void RateUsSubmitDialog::OnDestroy() {
    for (auto* button : {submitButton.get(), noThanksButton.get(), closeButton.get()}) {
        if (button != nullptr) button->onClick.Clear();
    }
    Dialog::OnDestroy();
}

}  // namespace jigsaw
