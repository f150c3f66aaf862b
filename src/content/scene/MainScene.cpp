#include "content/scene/MainScene.h"

#include "content/dialogs/SelectDifficultyDialogTemplate.h"
#include "content/scene/TestDialog.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "core/ApplicationStart.h"
#include "core/DontDestroyLoader.h"
#include "core/MainController.h"
#include "dialogs/ScreenHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace jigsaw::content {

using engine::GameObject;
using namespace engine::ui;

namespace {

engine::Camera* BuildCameras() {
    GameObject* boardCamera = GameObject::Create("Main Camera");
    boardCamera->SetTag("MainCamera");
    boardCamera->transform()->SetPosition({0, 0, -10});
    auto* board = boardCamera->AddComponent<engine::Camera>();
    board->SetOrthographicSize(5);
    board->SetDepth(0);
    board->SetBackgroundColor(Palette::table);
    board->SetCullingMask(~(1 << UiBuilder::kUiLayer));

    // The interface camera is the board camera's first child and draws over it.
    GameObject* uiCameraObject = GameObject::Create("UICamera", boardCamera->transform());
    auto* ui = uiCameraObject->AddComponent<engine::Camera>();
    ui->SetOrthographicSize(5);
    ui->SetDepth(1);
    ui->SetClearFlags(engine::CameraClearFlags::Depth);
    ui->SetCullingMask(1 << UiBuilder::kUiLayer);
    return ui;
}

// A placeholder screen: a title card, so that a person can see which screen is up until the
// screen's own content comes.
RectTransform* BuildScreen(const char* name, const char* title, const char* subtitle, engine::Transform* parent,
                           bool opaque) {
    RectTransform* root = UiBuilder::Fill(name, parent);
    if (opaque) UiBuilder::AddImage(root, Palette::background)->raycastTarget = false;
    RectTransform* card = UiBuilder::Node("TitleCard", root, {0.5f, 1}, {900, 300}, {0, -260});
    UiBuilder::AddCard(card, Palette::card)->raycastTarget = false;
    RectTransform* titleText = UiBuilder::Node("Title", card, {0.5f, 0.5f}, {840, 120}, {0, 40});
    UiBuilder::AddText(titleText, title, 72, Palette::ink, TextAnchor::MiddleCenter)->bold = true;
    RectTransform* subtitleText = UiBuilder::Node("Subtitle", card, {0.5f, 0.5f}, {840, 80}, {0, -70});
    UiBuilder::AddText(subtitleText, subtitle, 44, Palette::primary, TextAnchor::MiddleCenter);
    return root;
}

void BuildScene() {
    auto persistent = std::make_shared<engine::Prefab>("EventSystem", [] {
        GameObject* go = GameObject::Create("EventSystem");
        go->AddComponent<EventSystem>();
        return go;
    });

    GameObject* loader = GameObject::Create("DontDestroyLoader");
    auto* dontDestroy = loader->AddComponent<jigsaw::DontDestroyLoader>();
    dontDestroy->templateObjects = {persistent};

    engine::Camera* uiCamera = BuildCameras();

    Canvas* screens = UiBuilder::RootCanvas("Canvas", uiCamera, 0);
    // The screens follow the device's shape the way the dialogs do.
    screens->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(ScreenHelper::IsPad() ? 1.0f : 0.0f);
    RectTransform* home = BuildScreen("HomePanel", "Quorvane Jigsaw", "Home", screens->transform(), true);
    RectTransform* game = BuildScreen("GamePanel", "Puzzle", "Game screen", screens->transform(), false);
    game->gameObject()->SetActive(false);

    // The curtain covers everything, dialogs included, while screens swap behind it.
    Canvas* curtainCanvas = UiBuilder::RootCanvas("TransitionCanvas", uiCamera, 1000);
    curtainCanvas->SetSortingLayerName("UI");
    curtainCanvas->SetPlaneDistance(50);
    RectTransform* curtain = UiBuilder::Fill("TransitionImage", curtainCanvas->transform());
    UiBuilder::AddImage(curtain, Palette::curtain)->raycastTarget = false;
    auto* fade = curtain->gameObject()->AddComponent<CanvasGroup>();
    fade->SetAlpha(0);
    fade->blocksRaycasts = false;

    GameObject* controllerObject = GameObject::Create("MainController");
    controllerObject->AddComponent<jigsaw::ApplicationStart>();
    auto* controller = controllerObject->AddComponent<jigsaw::MainController>();
    controller->homePanel = home->gameObject();
    controller->gamePanel = game->gameObject();
    controller->transitionImage = fade;
}

}  // namespace

void MainScene::Register() {
    engine::SceneManager::RegisterScene(std::string(kName), &BuildScene);
    TestDialog::Register();
    SelectDifficultyDialogTemplate::Register();
}

}  // namespace jigsaw::content
