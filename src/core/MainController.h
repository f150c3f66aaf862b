#pragma once
// Decides which screen is up: starts the home screen, fades over to the puzzle screen when a
// difficulty is confirmed and back home when asked, and handles the back key and the letter A.
#include <functional>

#include "core/events/AppEvent.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

namespace jigsaw {

class GameJigsawPuzzle;

class MainController : public engine::MonoBehaviour {
public:
    MainController() = default;

    // Scene references.
    /// The puzzle component.
    engine::WeakRef<GameJigsawPuzzle> jigsawPuzzle;
    /// The home screen's root.
    engine::WeakRef<engine::GameObject> homePanel;
    /// The puzzle screen's panel root.
    engine::WeakRef<engine::GameObject> gamePanel;
    /// The fade curtain over the whole screen (alpha 0 to 1).
    engine::WeakRef<engine::ui::CanvasGroup> transitionImage;
    /// The home screen is the current screen; changes only when a switch has finished.
    bool isHome = true;
    /// Builds the puzzle screen and sets jigsawPuzzle and gamePanel; set with a scene that builds
    /// the home screen alone first. It runs once: after the first frame has been shown, or
    /// sooner when a puzzle starts before that.
    std::function<void(MainController&)> buildPuzzleScreen;

    /// Switches screens behind the curtain: toward the puzzle a 0.3 s wait first, then 0.3 s
    /// fade in, the swap at full opacity, 0.3 s fade out, and isHome set at the very end.
    void Transition(bool backHome);
    void OnSetGameDifficulty(Core::Events::AppEvent& evt);
    void OnBackHome(Core::Events::AppEvent& evt);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new MainController(*this));
    }

protected:
    MainController(const MainController& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowScreens(bool home);
    // The puzzle screen left for later is built now, and its behaviours started, so that a puzzle
    // can be set up on it at once.
    void PreparePuzzleScreen();
    engine::Routine PreparePuzzleScreenNextFrame();
    std::shared_ptr<engine::Sequence> transition_;
    /// True from a switch home's start to its end: a back key then repeats a request under way.
    bool goingHome_ = false;
    bool listening_ = false;
};

}  // namespace jigsaw
