#include "content/puzzle/BoardScene.h"

#include <memory>

#include "content/puzzle/PieceTemplates.h"
#include "content/puzzle/TableArt.h"
#include "content/scene/InterfaceScale.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "puzzle/BoardFrame.h"
#include "puzzle/CameraLimits.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/HeldPieceShadow.h"
#include "puzzle/JigsawMain.h"
#include "puzzle/PieceListItem.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"
#include "puzzle/TrayPieceClip.h"

namespace jigsaw {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

namespace {

// Warm paper white for the tray and its slots, against the walnut table.
constexpr engine::Color kTrayColor{0.98f, 0.96f, 0.92f, 0.94f};
constexpr engine::Color kSlotColor{0.86f, 0.80f, 0.72f, 1.0f};
constexpr engine::Color kSkyColor{0.16f, 0.12f, 0.09f, 1.0f};

GameObject* Quad(const char* name, engine::Transform* parent, std::shared_ptr<engine::Material> material) {
    GameObject* quad = GameObject::Create(name, parent);
    quad->AddComponent<engine::MeshFilter>(engine::Mesh::Quad());
    quad->AddComponent<engine::MeshRenderer>(std::move(material));
    return quad;
}

RectTransform* UiNode(const char* name, engine::Transform* parent) {
    GameObject* node = GameObject::Create(name, parent);
    node->SetLayer(engine::LayerMask::NameToLayer("UI"));
    return node->AddComponent<RectTransform>();
}

// The jump of the solved zoom: out past the target, back under it, and settled.
engine::AnimationCurve JumpCurve() {
    return engine::AnimationCurve({engine::Keyframe(0, 0, 0, 0), engine::Keyframe(0.55f, 1.08f, 0, 0),
                                   engine::Keyframe(0.8f, 0.97f, 0, 0), engine::Keyframe(1, 1, 0, 0)});
}

}  // namespace

BoardScene BoardScene::Build() {
    BoardScene scene = BuildCameras();
    scene.BuildBoard();
    return scene;
}

BoardScene BoardScene::BuildCameras() {
    BoardScene scene;
    const int uiLayer = engine::LayerMask::NameToLayer("UI");
    scene.root = GameObject::Create("PuzzleScreen");
    engine::Transform* root = scene.root->transform();
    // First, so that it has read this frame's pointer before the camera and the drag controller
    // ask whether the finger is on the interface.
    GameObject* eventSystem = GameObject::Create("EventSystem", root);
    eventSystem->AddComponent<engine::ui::EventSystem>();

    // Cameras. The board camera is built inactive so that the interface camera exists as its first
    // child when the camera component wakes up.
    GameObject* cameraObject = GameObject::Create("Main Camera", root);
    cameraObject->SetActive(false);
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, kCameraZ});
    scene.camera = cameraObject->AddComponent<engine::Camera>();
    scene.camera->SetCullingMask(~engine::LayerMask::Bit(uiLayer));
    scene.camera->SetFarClipPlane(-kCameraZ + 100);
    scene.camera->SetBackgroundColor(kSkyColor);
    GameObject* uiCameraObject = GameObject::Create("UI Camera", cameraObject->transform());
    scene.uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    scene.uiCamera->SetCullingMask(engine::LayerMask::Bit(uiLayer));
    scene.uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    scene.uiCamera->SetDepth(1);
    scene.gameCamera = cameraObject->AddComponent<GameCamera>();
    cameraObject->SetActive(true);
    // The interface sees the same world as the board at rest, so a piece pulled from the tray
    // appears where the finger is. (Set here: a scene being loaded wakes only once it is built.)
    scene.uiCamera->SetOrthographicSize(
        CameraLimits::CreationSize(engine::Screen::width(), engine::Screen::height()));
    return scene;
}

void BoardScene::BuildBoard() {
    BoardScene& scene = *this;
    engine::Transform* root = scene.root->transform();

    // The table under everything, large enough for every pan and zoom the camera allows.
    auto tableTexture = std::make_shared<engine::Texture2D>(TableArt::Table(512));
    auto tableMaterial = std::make_shared<engine::Material>(tableTexture);
    tableMaterial->SetName("table");
    tableMaterial->SetMainTextureScale({12, 12});
    // The planks are opaque: drawn without blending, the largest thing on screen costs least.
    tableMaterial->SetBlendMode(engine::BlendMode::Opaque);
    scene.table = Quad("TableBackground", root, tableMaterial);
    scene.table->transform()->SetPosition({0, 0, 5});
    scene.table->transform()->SetLocalScale({48, 48, 1});

    // The board node: turned half a turn about y, so the piece set's -right is world +x.
    GameObject* board = GameObject::Create("Board", root);
    board->SetActive(false);
    board->transform()->SetPosition({0, kBoardCentreY, 0});
    board->transform()->SetLocalEulerAngles({0, 180, 0});
    board->transform()->SetLocalScale({kBoardSize, kBoardSize, 1});

    auto insetMaterial =
        std::make_shared<engine::Material>(std::make_shared<engine::Texture2D>(TableArt::BoardInset(256)));
    insetMaterial->SetName("boardInset");
    GameObject* inset = Quad("BoardInset", root, insetMaterial);
    inset->transform()->SetPosition({0, kBoardCentreY, 0.3f});
    inset->transform()->SetLocalScale({kBoardSize * 1.03f, kBoardSize * 1.03f, 1});

    GameObject* library = GameObject::Create("JigsawMain", root);
    scene.main = library->AddComponent<JigsawMain>();
    auto pieceMaterial = std::make_shared<engine::Material>();
    pieceMaterial->SetName("scatteredPieces");
    // No glow until a piece is placed (then it settles at 0.01): an unlit piece draws in one pass.
    pieceMaterial->SetFloat("_LightUp", 0.0f);
    scene.main->scatteredPieces = pieceMaterial;
    scene.main->sampleImage = std::make_shared<engine::Material>();
    scene.main->sampleImage->SetColor({1, 1, 1, 0.92f});
    scene.main->sampleImageColored = std::make_shared<engine::Material>();
    scene.main->sampleImageMask = std::make_shared<engine::Material>();
    scene.main->sampleImageMask->SetColor({0.2f, 0.16f, 0.12f, 0.85f});
    scene.main->jigsaw = PieceTemplates::Build(library->transform(), pieceMaterial);

    GameObject* piecesNode = GameObject::Create("PiecesContainer", root);
    scene.container = piecesNode->AddComponent<PiecesContainer>();
    GameObject* placed = GameObject::Create("puzzleContainer", root);
    GameObject* cache = GameObject::Create("pieceCache", root);

    scene.frame = board->AddComponent<BoardFrame>();
    scene.frame->inset = inset->transform();
    scene.frame->maxSize = kBoardSize;
    // A low landscape window has little height for the board and its bands: the board shrinks
    // to fit rather than spill its bands under the tray.
    scene.frame->minSize = 0.5f;
    scene.puzzle = board->AddComponent<GameJigsawPuzzle>();
    scene.op = board->AddComponent<GameOperatorByBoxCollider>();
    board->AddComponent<HeldPieceShadow>();

    // Interface: the canvas drawn by the interface camera, with the tray along the bottom.
    RectTransform* canvasRect = UiNode("GameCanvas", root);
    scene.canvas = canvasRect->gameObject()->AddComponent<engine::ui::Canvas>();
    scene.canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    scene.canvas->SetWorldCamera(scene.uiCamera);
    scene.canvas->SetPlaneDistance(1);
    auto* trayScaler = canvasRect->gameObject()->AddComponent<engine::ui::CanvasScaler>();
    content::InterfaceScale::Apply(*trayScaler);
    scene.frame->bottomClearPixels = [trayScaler] {
        const Vector2 screen(static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height()));
        return (kTrayHeight + kTrayLift) * trayScaler->ScaleFactorFor(screen);
    };

    auto card = engine::Sprite::FromTexture(
        std::make_shared<engine::Texture2D>(TableArt::RoundedCard(96, 36)), {40, 40, 40, 40});
    RectTransform* trayRect = UiNode("PieceTray", canvasRect);
    trayRect->SetAnchors({0, 0}, {1, 0});
    trayRect->SetPivot({0.5f, 0});
    trayRect->SetSizeDelta({-24, kTrayHeight});
    trayRect->SetAnchoredPosition({0, kTrayLift});
    auto* trayImage = trayRect->gameObject()->AddComponent<engine::ui::Image>();
    trayImage->SetSprite(card);
    trayImage->type = engine::ui::Image::Type::Sliced;
    trayImage->SetColor(kTrayColor);
    auto* scroll = trayRect->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->vertical = false;

    RectTransform* viewport = UiNode("Viewport", trayRect);
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->SetOffsetMin({14, 10});
    viewport->SetOffsetMax({-14, -10});
    viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();

    RectTransform* content = UiNode("Content", viewport);
    // The row's pivot at its top edge, where the slots' own pivots sit: a slot at rest has local
    // y 0, and the pull-out rule measures how far it was lifted from there.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, kSlotSize});
    content->SetAnchoredPosition({0, kSlotSize / 2});
    auto* row = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 22;
    row->padding.left = 16;
    row->padding.right = 16;
    row->childAlignment = engine::ui::TextAnchor::MiddleLeft;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);
    scroll->SetViewport(viewport);

    scene.tray = trayRect->gameObject()->AddComponent<PieceListView>();
    auto* clip = trayRect->gameObject()->AddComponent<TrayPieceClip>();
    clip->viewport = viewport;
    clip->content = content;
    scene.tray->scrollRect = scroll;
    scene.tray->content = row;

    // The slot template: a root the piece hangs under (its pivot at the top-left corner, where a
    // piece's origin sits) and a card child that takes the drags.
    RectTransform* slot = UiNode("PieceSlot", trayRect);
    slot->SetAnchors({0, 0.5f}, {0, 0.5f});
    slot->SetPivot({0, 1});
    slot->SetSizeDelta({kSlotSize, kSlotSize});
    RectTransform* item = UiNode("Item", slot);
    item->SetAnchors({0, 0}, {1, 1});
    item->SetOffsetMin({-6, -6});
    item->SetOffsetMax({6, 6});
    auto* itemImage = item->gameObject()->AddComponent<engine::ui::Image>();
    itemImage->SetSprite(card);
    itemImage->type = engine::ui::Image::Type::Sliced;
    itemImage->SetColor(kSlotColor);
    item->gameObject()->AddComponent<PieceListItem>()->view = scene.tray;
    slot->gameObject()->SetActive(false);
    scene.tray->itemTemplate = slot->gameObject();

    // Wiring, as a scene editor holds it.
    scene.main->layerMask = engine::LayerMask::NameToLayer("DragPiece");
    scene.container->main = scene.main;
    scene.container->jigsawPuzzle = scene.puzzle;
    scene.container->pieceCache = cache;
    scene.container->listView = scene.tray;
    scene.puzzle->main = scene.main;
    scene.puzzle->piecesContainer = scene.container;
    scene.puzzle->puzzleContainer = placed;
    scene.puzzle->pieceCache = cache;
    scene.puzzle->jump = JumpCurve();
    scene.op->jigsawPuzzle = scene.puzzle;
    scene.op->main = scene.main;
    scene.op->piecesContainer = scene.container;
    scene.op->puzzleContainer = placed;
    scene.op->listView = scene.tray;
    board->SetActive(true);
}

}  // namespace jigsaw
