#pragma once
// The player's switches for music and sound effects, and the ways to rate the game, send feedback
// and share it through the host.
#include <memory>
#include <string_view>

#include "dialogs/DialogT.h"
#include "dialogs/SettingDialogContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

namespace jigsaw {

class SettingDialog : public DialogT<SettingDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "SettingDialog";

    SettingDialog() = default;

    // Set in the template: the on and off pictures of the two switches.
    engine::WeakRef<engine::GameObject> musicOn;
    engine::WeakRef<engine::GameObject> musicOff;
    engine::WeakRef<engine::GameObject> effectOn;
    engine::WeakRef<engine::GameObject> effectOff;

    void Show() override;
    /// Flips the music switch; the music mutes or plays on at once.
    void MusicOnClick();
    /// Flips the sound-effects switch.
    void SoundOnClick();
    void OnRateUsClick();
    void OnFeedbackClick();
    void OnShareClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new SettingDialog(*this));
    }

protected:
    SettingDialog(const SettingDialog& other);
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ApplyMusicState();
    void ApplyEffectsState();
};

}  // namespace jigsaw
