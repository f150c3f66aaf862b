#pragma once
// The five-star follow-up of the rating dialog: asks whether to rate the game in the store and,
// on yes, has the host open the store's rating page.
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/DialogT.h"
#include "dialogs/RateUsDialogContext.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace jigsaw {

class RateUsSubmitDialog : public DialogT<RateUsDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "RateUsSubmitDialog";
    static constexpr std::string_view DESCRIPTION = "Rate 5 Stars in Google Play?";

    RateUsSubmitDialog() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::Text> descriptionText;
    engine::WeakRef<engine::ui::Button> submitButton;
    engine::WeakRef<engine::ui::Button> noThanksButton;
    engine::WeakRef<engine::ui::Button> closeButton;
    std::string key;

    void Show() override;
    /// Records the key, closes, and asks the host for the store's rating page.
    void OnSubmitButtonClicked();
    void OnNoThanksClicked();
    void OnCloseClicked();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new RateUsSubmitDialog(*this));
    }

protected:
    RateUsSubmitDialog(const RateUsSubmitDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;
};

}  // namespace jigsaw
