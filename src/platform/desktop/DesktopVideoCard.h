#pragma once
// The desktop host's rewarded "video": a full-screen card over the game with a picture panning
// slowly behind a countdown. When the countdown runs out the reward is earned and a large close
// button replaces it; a skip button closes it early, without the reward. It runs on real time,
// since the game's time stands still while a video shows.
#include <functional>
#include <string>

#include "engine/scene/MonoBehaviour.h"

namespace engine {
class GameObject;
namespace ui {
class RawImage;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace jigsaw {

class DesktopVideoCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kWatchingCaption = "Watch to the end to earn a hint";
    static constexpr const char* kRewardedCaption = "Hint earned! Close to collect it";
    /// The part of the picture in view: it pans across the rest.
    static constexpr float kPictureView = 0.8f;

    // Set in the template.
    engine::ui::RawImage* picture = nullptr;
    engine::ui::Text* countdownText = nullptr;
    /// Shown while counting down.
    engine::GameObject* countdown = nullptr;
    engine::GameObject* skipButton = nullptr;
    /// Shown once the reward is earned.
    engine::GameObject* closeButton = nullptr;
    engine::ui::Text* caption = nullptr;
    /// Grows from the left as the countdown runs.
    engine::ui::RectTransform* progressFill = nullptr;

    /// Length of the countdown, seconds.
    float seconds = 5;
    /// Runs once, when the countdown has run out.
    std::function<void()> onRewarded;
    /// Runs once, when the player closes the card; tells whether the reward was earned.
    std::function<void(bool rewarded)> onClosed;

    /// Closes the card (the skip and close buttons, the back key); the reward stays as earned.
    void Close();
    bool rewarded() const { return rewarded_; }
    /// Whole seconds left on the countdown, as shown.
    int SecondsLeft() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
    void Pan(float progress);

    float elapsed_ = 0;
    bool rewarded_ = false;
    bool closed_ = false;
    int shownSeconds_ = -1;
};

}  // namespace jigsaw
