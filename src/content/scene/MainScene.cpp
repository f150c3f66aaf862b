#include "content/scene/MainScene.h"

#include "content/ads/DesktopVideoCardTemplate.h"
#include "content/audio/AudioControllerObject.h"
#include "content/dialogs/CategoryListDialogTemplate.h"
#include "content/dialogs/DailyListDialogTemplate.h"
#include "content/dialogs/GameDialogs.h"
#include "content/dialogs/MyJigsawDialogTemplate.h"
#include "content/dialogs/SelectDifficultyDialogTemplate.h"
#include "content/game_ui/GamePanelScreen.h"
#include "content/game_ui/GuideDialogTemplate.h"
#include "content/home/HomeScreen.h"
#include "content/home/PictureCatalogue.h"
#include "content/home/ScreenShapeMatch.h"
#include "content/pictures/OwnPictureDialogs.h"
#include "content/puzzle/BoardScene.h"
#include "content/scene/InterfaceScale.h"
#include "content/scene/ShapeLayout.h"
#include "content/scene/ToastOverlay.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "core/ApplicationStart.h"
#include "core/DontDestroyLoader.h"
#include "core/MainController.h"
#include "core/PictureDropReceiver.h"
#include "dialogs/ScreenHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game_ui/GamePanel.h"
#include "game_ui/GameSkinController.h"
#include "game_ui/GuideController.h"
#include "net/SyncData.h"
#include "platform/AndroidAdBridge.h"
#include "puzzle/BoardFrame.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/PieceListView.h"

namespace jigsaw::content {

using engine::GameObject;
using namespace engine::ui;

namespace {

// Between the interface camera's near plane (0.3) and the tray's canvas (1).
constexpr float kScreensDistance = 0.6f;

// The puzzle screen under the cameras: the table, the board with the puzzle component, the
// tray's canvas and the game panel over them, wired into the main controller.
void BuildPuzzleScreen(BoardScene board, Canvas* screens, jigsaw::MainController& controller) {
    // Wired whole before any of it wakes.
    engine::Lifecycle::Hold hold;
    board.BuildBoard();
    RectTransform* game = UiBuilder::Fill("GamePanel", screens->transform());
    GameSkinController* skins = GamePanelScreen::BuildSkins(board.table, MediaLists::DefaultSkins());
    // The lessons are known before the game panel is first shown, which is when it asks for them.
    GameObject::Create("GuideController")->AddComponent<jigsaw::GuideController>();
    GamePanel* panel = GamePanelScreen::Build(game, board.puzzle, skins);
    panel->needGuide = [](Core::Events::EGuideType t) {
        const GuideController* guides = GuideController::Instance();
        return guides != nullptr && guides->NeedGuide(t);
    };
    GameDialogs::Connect(panel);
    auto* screensScaler = screens->GetComponent<CanvasScaler>();
    // The panel's buttons stand in two rows along the top of an upright screen and in columns at
    // the sides of a wide one.
    const auto panelPixels = [screensScaler](float upright, float wide) {
        return [screensScaler, upright, wide] {
            const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                         static_cast<float>(engine::Screen::height()));
            return (InterfaceScale::IsLandscape() ? wide : upright) * screensScaler->ScaleFactorFor(screen);
        };
    };
    board.frame->topClearPixels = panelPixels(GamePanelScreen::kTopBand, GamePanelScreen::kLandscapeTopBand);
    board.frame->sideClearPixels = panelPixels(0, GamePanelScreen::kSideBand);
    // The tray is drawn at the screens' scale, and in landscape it keeps between the panel's
    // columns, so that a piece pulled up from either end of it goes to the board, not across a
    // button (which would drop it).
    board.canvas->gameObject()->AddComponent<ScreenShapeMatch>();
    if (auto* tray = dynamic_cast<RectTransform*>(board.tray->transform())) {
        Placement wide = Placement::Of(*tray);
        wide.size.x = -2 * GamePanelScreen::kSideBand;
        board.canvas->gameObject()->AddComponent<ShapeLayout>()->Add(tray, wide);
    }
    game->gameObject()->SetActive(false);
    controller.jigsawPuzzle = board.puzzle;
    controller.gamePanel = game->gameObject();
}

void BuildScene() {
    // The objects kept for the whole process are made once.
    auto* loader = GameObject::Create("DontDestroyLoader")->AddComponent<jigsaw::DontDestroyLoader>();
    loader->templateObjects.push_back(std::make_shared<engine::Prefab>(
        AudioControllerObject::kName, [] { return AudioControllerObject::Build(); }));
    // The server clock receives the host's time by name.
    loader->templateObjects.push_back(std::make_shared<engine::Prefab>(jigsaw::SyncData::kObjectName, [] {
        GameObject* clock = GameObject::Create(jigsaw::SyncData::kObjectName);
        clock->AddComponent<jigsaw::SyncData>();
        return clock;
    }));
    // The host sends its advert callbacks to this object by name.
    loader->templateObjects.push_back(
        std::make_shared<engine::Prefab>(jigsaw::AndroidAdBridge::kObjectName, [] {
            GameObject* bridge = GameObject::Create(jigsaw::AndroidAdBridge::kObjectName);
            bridge->AddComponent<jigsaw::AndroidAdBridge>();
            return bridge;
        }));

    // The cameras first: every screen is drawn and touched through them. The rest of the puzzle
    // screen (its table art and piece templates are the costliest part of the start) is built once
    // the home screen's first frame is up, or when a puzzle starts before that.
    const BoardScene board = BoardScene::BuildCameras();
    engine::Camera* uiCamera = board.uiCamera;

    // The screens are drawn nearer the interface camera than the tray's canvas, so that the home
    // screen covers the tray (which stays live, ready for a puzzle being built behind the curtain).
    Canvas* screens = UiBuilder::RootCanvas("Canvas", uiCamera, 0);
    screens->SetPlaneDistance(kScreensDistance);
    // The screens follow the device's shape the way the dialogs do.
    screens->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(ScreenHelper::IsPad() ? 1.0f : 0.0f);
    // And keep following it when the window is reshaped.
    screens->gameObject()->AddComponent<ScreenShapeMatch>();
    PictureCatalogue::Build();
    RectTransform* home = UiBuilder::Fill("HomePanel", screens->transform());
    HomeScreen::Build(home);

    // The curtain covers everything, dialogs included, while screens swap behind it.
    Canvas* curtainCanvas = UiBuilder::RootCanvas("TransitionCanvas", uiCamera, 1000);
    curtainCanvas->SetSortingLayerName("UI");
    curtainCanvas->SetPlaneDistance(50);
    RectTransform* curtain = UiBuilder::Fill("TransitionImage", curtainCanvas->transform());
    UiBuilder::AddImage(curtain, Palette::curtain);
    auto* fade = curtain->gameObject()->AddComponent<CanvasGroup>();
    fade->SetAlpha(0);
    // It takes touches only while the screens swap (the main controller's transition says when).
    fade->blocksRaycasts = false;

    // Short messages about the player's saved data, over everything but the curtain.
    ToastOverlay::Build(uiCamera);

    GameObject* controllerObject = GameObject::Create("MainController");
    controllerObject->AddComponent<jigsaw::ApplicationStart>();
    auto* controller = controllerObject->AddComponent<jigsaw::MainController>();
    controller->homePanel = home->gameObject();
    controller->transitionImage = fade;
    controller->buildPuzzleScreen = [board, screens](jigsaw::MainController& built) {
        BuildPuzzleScreen(board, screens, built);
    };
    // Pictures dropped on the window, on any screen.
    controllerObject->AddComponent<jigsaw::PictureDropReceiver>();
}

}  // namespace

void MainScene::Register() {
    engine::SceneManager::RegisterScene(std::string(kName), &BuildScene);
    SelectDifficultyDialogTemplate::Register();
    CategoryListDialogTemplate::Register();
    DailyListDialogTemplate::Register();
    MyJigsawDialogTemplate::Register();
    GuideDialogTemplate::Register();
    GameDialogs::Register();
    DesktopVideoCardTemplate::Register();
    OwnPictureDialogs::Register();
}

}  // namespace jigsaw::content
