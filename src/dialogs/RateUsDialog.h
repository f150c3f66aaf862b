#pragma once
// Asks for one to five stars: the stars follow the finger over the star bar, and lifting it
// decides. Five stars go straight on to the store question (RateUsSubmitDialog); one to four grow
// the panel to show "submit", which closes the dialog and, once it is gone, opens the host's
// feedback form.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/AppEvent.h"
#include "dialogs/DialogT.h"
#include "dialogs/RateUsDialogContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace jigsaw {

class RateUsDialog : public DialogT<RateUsDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "RateUsDialog";
    static constexpr int STAR_COUNT = 5;
    /// The panel's height once it shows the two buttons, in the template's units.
    static constexpr float EXPANDED_HEIGHT = 867;

    RateUsDialog() = default;

    // Set in the template.
    /// The filled stars, left to right.
    std::array<engine::WeakRef<engine::GameObject>, STAR_COUNT> imageStar;
    /// The panel that grows to show the two buttons below.
    engine::WeakRef<engine::ui::RectTransform> viewTransform;
    /// The star bar, 0 to 1.
    engine::WeakRef<engine::ui::Slider> starSlider;
    engine::WeakRef<engine::ui::Button> submitButton;
    engine::WeakRef<engine::ui::Button> noThanksButton;
    engine::WeakRef<engine::ui::Button> closeButton;

    /// Stars chosen.
    int index = 0;
    std::string key;
    bool isSubmitClicked = false;

    /// Opens the dialog with `key`, banner hidden; nothing when one is open already.
    static RateUsDialog* ShowDialog(const std::string& key);
    /// Stores false under `key` in the preference store; nothing for an empty key.
    static void RecordKey(const std::string& key);

    void Show() override;
    void OnStarSliderChangeValue(float value);
    void OnUpdateRateStar(Core::Events::AppEvent& evt);
    /// The finger left the star bar.
    void FirstUpClick(Core::Events::AppEvent& evt);
    void OnCloseClicked();
    void OnNoThanksClicked();
    void OnSubmitButtonClicked();
    /// Stars 0 to index - 1 shown, the rest hidden.
    void UpdateStars();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new RateUsDialog(*this));
    }

protected:
    RateUsDialog(const RateUsDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace jigsaw
