#include "game_ui/GuideDialog.h"

#include "dialogs/DialogUtil.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ShortcutTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "game_ui/GuideController.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "services/Timer.h"

namespace jigsaw {

using Core::Events::EGuideType;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::RectTransform;

namespace {

// How far the drag hand travels up from the tray, in canvas units.
constexpr float kDragRise = 500;
// The hand's fingertip sits this far above its node's centre (the art points up and left).
constexpr float kFingertipLift = 60;

// The centre of `rect`'s screen rectangle, seen by its own root canvas; none when it has none.
std::optional<engine::Rect> ScreenRect(const RectTransform* rect) {
    if (rect == nullptr) return std::nullopt;
    auto* canvas = rect->GetComponentInParent<Canvas>();
    if (canvas == nullptr) return std::nullopt;
    return canvas->rootCanvas()->ScreenRectOf(*rect);
}

}  // namespace

GuideDialog::GuideDialog(const GuideDialog& other)
    : DialogT(other),
      piece_RotatePanel(other.piece_RotatePanel),
      rotate_DragHand(other.rotate_DragHand),
      rotate_circle(other.rotate_circle),
      piece_DragPanel(other.piece_DragPanel),
      piece_DragHand(other.piece_DragHand),
      touchArea(other.touchArea) {}

void GuideDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    piece_RotatePanel = map.Map(piece_RotatePanel);
    rotate_DragHand = map.Map(rotate_DragHand);
    rotate_circle = map.Map(rotate_circle);
    piece_DragPanel = map.Map(piece_DragPanel);
    piece_DragHand = map.Map(piece_DragHand);
    touchArea = map.Map(touchArea);
}

GuideDialog* GuideDialog::ShowDialog(EGuideType t, engine::GameObject* g) {
    auto context = std::make_shared<GuideDialogContext>(t, g);
    return dynamic_cast<GuideDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::move(context), true));
}

void GuideDialog::Show() {
    Dialog::Show();
    if (!dialogContext) return;
    if (dialogContext->T() == EGuideType::Piece_Drag) {
        if (engine::GameObject* panel = piece_DragPanel.get()) panel->SetActive(true);
        PlaceOverTray();
        DoDragGuideMove();
        // Not at once: the press that opened the puzzle screen could still be leaving the tray.
        Timer::Schedule(
            0.1f,
            [this] {
                if (PieceListView* tray = PieceListView::Instance(); tray != nullptr && !completed_) {
                    tray->onPointerExit.Add(this, &GuideDialog::OnPointerLeftTray);
                    listeningToTray_ = true;
                }
            },
            *this);
    } else {
        if (engine::GameObject* panel = piece_RotatePanel.get()) panel->SetActive(true);
        PlaceOverPiece();
        DoRotateHandGuide();
    }
}

void GuideDialog::PlaceOverTray() {
    Canvas::ForceUpdateCanvases();
    PieceListView* tray = PieceListView::Instance();
    auto* root = GetComponent<RectTransform>();
    auto* canvas = GetComponent<Canvas>();
    if (tray == nullptr || root == nullptr || canvas == nullptr) return;
    const std::optional<engine::Rect> trayRect = ScreenRect(tray->GetComponent<RectTransform>());
    if (!trayRect) return;
    const engine::Camera* camera = canvas->EventCamera();

    // The tap area stops at the tray's top edge, so the finger reaches the tray's pieces.
    Vector2 trayTop;
    if (RectTransform* area = touchArea.get();
        area != nullptr && Canvas::ScreenPointToLocalPointInRectangle(
                               *root, {trayRect->center().x, trayRect->yMax()}, camera, trayTop)) {
        const float rootBottom = -root->rect().height * root->pivot().y;
        area->SetOffsetMin({area->offsetMin().x, trayTop.y - rootBottom});
    }

    // The hand starts on the first slot (or the tray's middle while the row is empty).
    Vector2 start{trayRect->center().x, trayRect->center().y};
    if (tray->content != nullptr && tray->content->transform()->childCount() > 0) {
        auto* slot = dynamic_cast<RectTransform*>(tray->content->transform()->GetChild(0));
        if (const std::optional<engine::Rect> slotRect = ScreenRect(slot);
            slotRect && slotRect->Overlaps(*trayRect))
            start = slotRect->center();
    }
    // The panels fill the unscaled root, so root points are panel points even while the frame
    // pops in from nothing.
    Vector2 local;
    if (engine::Transform* hand = piece_DragHand.get();
        hand != nullptr && Canvas::ScreenPointToLocalPointInRectangle(*root, start, camera, local))
        hand->SetLocalPosition({local.x, local.y - kFingertipLift, 0});
}

void GuideDialog::PlaceOverPiece() {
    engine::GameObject* piece = dialogContext ? dialogContext->G() : nullptr;
    GameCamera* board = GameCamera::Instance();
    auto* canvas = GetComponent<Canvas>();
    auto* root = GetComponent<RectTransform>();
    engine::Transform* circle = rotate_circle.get();
    if (piece == nullptr || board == nullptr || board->camera() == nullptr || canvas == nullptr ||
        root == nullptr || circle == nullptr)
        return;
    Canvas::ForceUpdateCanvases();
    auto* body = piece->GetComponent<Piece>();
    const Vector3 centre = body != nullptr ? body->GetCenterPosition() : piece->transform()->position();
    const Vector3 screen = board->camera()->WorldToScreenPoint(centre);
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*root, {screen.x, screen.y}, canvas->EventCamera(),
                                                    local))
        return;
    const Vector3 shift = Vector3(local.x, local.y, 0) - circle->localPosition();
    circle->SetLocalPosition(circle->localPosition() + shift);
    // The hand keeps its place beside the circle.
    if (engine::Transform* hand = rotate_DragHand.get())
        hand->SetLocalPosition(hand->localPosition() + shift);
}

void GuideDialog::DoDragGuideMove() {
    engine::Transform* hand = piece_DragHand.get();
    if (hand == nullptr) return;
    const Vector3 start = hand->localPosition();
    DragHandAnim = engine::Tweens::NewSequence();
    DragHandAnim->AppendInterval(0.1f);
    DragHandAnim->Append(engine::ShortcutTweens::LocalMoveY(hand, start.y + kDragRise, 1.0f));
    engine::WeakRef<engine::Transform> weak(hand);
    DragHandAnim->AppendCallback([weak, start] {
        if (engine::Transform* h = weak.get()) h->SetLocalPosition(start);
    });
    DragHandAnim->AppendInterval(0.7f);
    DragHandAnim->SetLoops(-1);
}

void GuideDialog::DoRotateHandGuide() {
    engine::Transform* hand = rotate_DragHand.get();
    engine::Transform* circle = rotate_circle.get();
    if (hand == nullptr || circle == nullptr) return;
    RotateHandAnim = engine::Tweens::NewSequence();
    RotateHandAnim->Append(engine::ShortcutTweens::Scale(hand, 1.2f, 0.4f));
    RotateHandAnim->Join(engine::ShortcutTweens::Scale(circle, 0.8f, 0.4f));
    RotateHandAnim->Append(engine::ShortcutTweens::Scale(hand, 1.0f, 0.4f));
    RotateHandAnim->Join(engine::ShortcutTweens::Scale(circle, 1.0f, 0.4f));
    RotateHandAnim->AppendInterval(0.3f);
    RotateHandAnim->SetLoops(-1);
}

void GuideDialog::OnClick() {
    if (dialogContext && dialogContext->T() == EGuideType::Piece_Drag) {
        onEnterListView(engine::ui::PointerEventData());
        return;
    }
    // The lesson pointed at a piece on the board: the tap that ends it also turns that piece.
    if (engine::GameObject* piece = dialogContext ? dialogContext->G() : nullptr) {
        if (GameOperatorByBoxCollider* drag = GameOperatorByBoxCollider::Instance())
            drag->TriggerPieceRotate(piece);
    }
    Close();
}

void GuideDialog::OnPointerLeftTray(const engine::ui::PointerEventData& data) {
    // A mouse that only passes over the tray leaves it too, with no piece: only a held finger or
    // button, which is bringing a piece out, ends the lesson.
    if (engine::Input::touchCount() == 0 && !engine::Input::GetMouseButton(0)) return;
    onEnterListView(data);
}

void GuideDialog::onEnterListView(const engine::ui::PointerEventData&) {
    StopListeningToTray();
    Close();
}

void GuideDialog::Close(Action onComplete, bool isCloseAnim) {
    if (DragHandAnim) DragHandAnim->Kill();
    if (RotateHandAnim) RotateHandAnim->Kill();
    DragHandAnim = nullptr;
    RotateHandAnim = nullptr;
    // The lesson is over however the dialog closes, the back key included; a second close of the
    // same lesson changes nothing.
    // While it closes, the finger that ended the lesson goes on dragging its piece onto the board.
    if (engine::ui::Image* dim = background.get()) dim->raycastTarget = false;
    if (!completed_) {
        completed_ = true;
        StopListeningToTray();
        if (GuideController* guides = GuideController::Instance(); guides != nullptr && dialogContext)
            guides->GuideComplement(dialogContext->T());
    }
    Dialog::Close(std::move(onComplete), isCloseAnim);
}

void GuideDialog::StopListeningToTray() {
    if (!listeningToTray_) return;
    listeningToTray_ = false;
    if (PieceListView* tray = PieceListView::Instance())
        tray->onPointerExit.Remove(this, &GuideDialog::OnPointerLeftTray);
}

void GuideDialog::OnDestroy() {
    // The tray outlives the dialog; it must not call into a destroyed one.
    StopListeningToTray();
    Dialog::OnDestroy();
}

}  // namespace jigsaw
