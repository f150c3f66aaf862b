/*
 * Runs the two main screens: Start loads the saved data, shows home and subscribes to the bus, and
 * later events drive the switches. A chosen difficulty arrives with its record and picture, which
 * are handed to the puzzle before the curtain closes; the request to go home needs only the
 * curtain. The puzzle screen may be built late, so whatever uses its references must call
 * PreparePuzzleScreen first. The transition, the direction flag and the listening flag belong to
 * one instance and are not cloned.
 */
#include "core/MainController.h"

#include <string>
#include <utility>

#include "core/EventDispatcherExtension.h"
#include "core/MultiValue.h"
#include "core/Reg.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/HomeController.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game_ui/GamePanel.h"
#include "platform/AppRewardAd.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/LevelData.h"
#include "services/AudioController.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

using Core::Events::AppEvent;
using Core::Events::AppEventType;

// The running transition and the private flags keep their defaults, so destroying a clone that
// never started neither stops the original's fade nor touches the bus.
MainController::MainController(const MainController& other)
    : MonoBehaviour(other),
      jigsawPuzzle(other.jigsawPuzzle),
      homePanel(other.homePanel),
      gamePanel(other.gamePanel),
      transitionImage(other.transitionImage),
      isHome(other.isHome),
      buildPuzzleScreen(other.buildPuzzleScreen) {}

// The copied references still name the original's objects until the map replaces them.
void MainController::OnCloned(const engine::CloneMap& map) {
    jigsawPuzzle = map.Map(jigsawPuzzle);
    homePanel = map.Map(homePanel);
    gamePanel = map.Map(gamePanel);
    transitionImage = map.Map(transitionImage);
}

void MainController::Start() {
    Core::Reg::PlatformAPI().Initialize();
    // Saved progress must be in place before the home screen's Init below.
    GameProgressManager::Instance().LoadSavedData();
    if (engine::GameObject* h = homePanel.get()) {
        if (auto* home = h->GetComponent<HomeController>()) home->Init();
    }
    ShowScreens(true);
    Core::Reg::PlatformAPI().HidePlatformSplash();
    auto& bus = Core::Reg::EventDispatcher();
    bus.AddEventListener(AppEventType::SET_GAME_DIFFICULTY, {this, &MainController::OnSetGameDifficulty}, 0);
    bus.AddEventListener(AppEventType::BACK_HOME, {this, &MainController::OnBackHome}, 0);
    listening_ = true;
    if (AudioController* audio = AudioController::Instance()) audio->PlayBackgroundMusic("bkg_music", true);
    if (buildPuzzleScreen) StartRoutine(PreparePuzzleScreenNextFrame());
}

engine::Routine MainController::PreparePuzzleScreenNextFrame() {
    // This frame shows the home screen alone; the next builds the rest behind it.
    co_await engine::NextFrame();
    PreparePuzzleScreen();
}

void MainController::PreparePuzzleScreen() {
    if (!buildPuzzleScreen) return;
    // The member is emptied before the builder runs, so a further call, even from inside the
    // builder, stops at the check above.
    std::exchange(buildPuzzleScreen, {})(*this);
    engine::Lifecycle::RunStarts();
}

void MainController::OnDestroy() {
    if (transition_) transition_->Kill();
    // Set only at the end of the subscriptions in Start, so a controller destroyed before starting
    // removes nothing.
    if (!listening_) return;
    auto& bus = Core::Reg::EventDispatcher();
    bus.RemoveEventListener(AppEventType::SET_GAME_DIFFICULTY, {this, &MainController::OnSetGameDifficulty});
    bus.RemoveEventListener(AppEventType::BACK_HOME, {this, &MainController::OnBackHome});
}

void MainController::OnSetGameDifficulty(AppEvent& evt) {
    using Picked = Core::MultiValue<std::shared_ptr<LevelData>, std::shared_ptr<engine::Texture2D>>;
    // The event must carry exactly this pair type: the record first, then the picture. The
    // reference below points into this local copy.
    const auto picked = evt.GetValue<Picked>();
    const std::shared_ptr<LevelData>& level = picked.v1();
    // Must come before jigsawPuzzle is read, since the builder is what sets it on a scene that
    // starts with home alone.
    PreparePuzzleScreen();
    if (GameJigsawPuzzle* puzzle = jigsawPuzzle.get()) {
        puzzle->image = picked.v2();
        puzzle->levelData = level;
        if (GameCamera* camera = GameCamera::Instance()) camera->Reset();
        // Built now, behind the curtain that is about to close.
        puzzle->Restart();
    }
    Transition(false);
    // The hint video is fetched while the player starts on the puzzle.
    if (AppRewardAd::Hint) AppRewardAd::Hint->LoadAd();
    if (level) {
        // Category 2, id 15, size 36 without rotation reports "2_15_36_False".
        const std::string action = std::to_string(level->cateId) + "_" + std::to_string(level->id) + "_" +
                                   std::to_string(level->size) + "_" + (level->rotate ? "True" : "False");
        Core::Reg::PlatformAPI().ReportRealTimeEvent("level_enter", action, "");
    }
}

void MainController::OnBackHome(AppEvent&) {
    Transition(true);
}

void MainController::ShowScreens(bool home) {
    if (engine::GameObject* h = homePanel.get()) h->SetActive(home);
    if (engine::GameObject* g = gamePanel.get()) g->SetActive(!home);
}

void MainController::Transition(bool backHome) {
    engine::ui::CanvasGroup* curtain = transitionImage.get();
    // Otherwise the older sequence's callbacks could still swap the screens or free the curtain in
    // the middle of this switch.
    if (transition_) transition_->Kill();
    // From the first moment to the last the curtain takes every touch: neither the screen being
    // left nor the one coming up answers while they swap.
    if (curtain != nullptr) curtain->blocksRaycasts = true;
    goingHome_ = backHome;
    transition_ = engine::Tweens::NewSequence();
    // With this wait the screens swap at 0.6 s and the switch ends at 0.9 s; on the way home it is
    // 0.3 s and 0.6 s.
    if (!backHome) transition_->AppendInterval(0.3f);
    auto fade = [curtain](float to) { return engine::ui::UITweens::Fade(curtain, to, 0.3f); };
    // The callbacks run frames later, when the controller or curtain may be gone, so both are held
    // weakly and checked.
    engine::WeakRef<MainController> self(this);
    transition_->Append(fade(1)->SetEase(engine::Ease::OutCirc));
    transition_->AppendCallback([self, backHome] {
        if (self) self->ShowScreens(backHome);
    });
    transition_->Append(fade(0)->SetEase(engine::Ease::InCirc));
    engine::WeakRef<engine::ui::CanvasGroup> weakCurtain(curtain);
    transition_->AppendCallback([self, backHome, weakCurtain] {
        // Comes before the check on the controller, so the curtain stops taking touches even if
        // the controller is gone.
        if (engine::ui::CanvasGroup* c = weakCurtain.get()) c->blocksRaycasts = false;
        if (!self) return;
        self->isHome = backHome;
        self->goingHome_ = false;
    });
    transition_->SetTarget(this);
}

void MainController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // An open dialog gets the key first; the screens see it only when none was closed.
        if (!Dialog::TryCloseDialog()) {
            if (isHome) {
                engine::Application::Quit();
            } else if (goingHome_) {
                // The way home is already under way; a second press must not run the back
                // button again (a second save, report and curtain).
            } else if (GamePanel* panel = gamePanel ? gamePanel->GetComponent<GamePanel>() : nullptr) {
                // Exactly the panel's back button (board reset, progress saved, looks reset).
                panel->OnBackKey();
            } else {
                // A scene without the panel still leads home.
                Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                              AppEventType::BACK_HOME);
            }
        }
    }
    // Stands outside the Escape chain, so it works on either screen.
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) DialogUtil::ShowDialog("MyJigsawDialog");
}

}  // namespace jigsaw
