#pragma once
// The lesson overlay: a hand that moves a piece out of the tray onto the board, or a hand and a
// pulsing circle over a piece to tap. Closing it completes its lesson for good.
#include <memory>
#include <string_view>

#include "dialogs/DialogT.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "game_ui/GuideDialogContext.h"

namespace engine::ui {
class PointerEventData;
}

namespace jigsaw {

class GuideDialog : public DialogT<GuideDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "GuideDialog";

    GuideDialog() = default;

    // Set in the template.
    engine::WeakRef<engine::GameObject> piece_RotatePanel;
    engine::WeakRef<engine::Transform> rotate_DragHand;
    engine::WeakRef<engine::Transform> rotate_circle;
    engine::WeakRef<engine::GameObject> piece_DragPanel;
    engine::WeakRef<engine::Transform> piece_DragHand;
    /// The area whose tap ends the lesson; during the drag lesson it leaves the tray free, so
    /// that the finger can take a piece out of it.
    engine::WeakRef<engine::ui::RectTransform> touchArea;

    std::shared_ptr<engine::Sequence> DragHandAnim;
    std::shared_ptr<engine::Sequence> RotateHandAnim;

    /// Opens a new copy of "GuideDialog" for lesson `t` about piece `g` (may be none).
    static GuideDialog* ShowDialog(Core::Events::EGuideType t, engine::GameObject* g);

    void Show() override;
    using Dialog::Close;
    void Close(Action onComplete, bool isCloseAnim) override;
    /// Bound to the touch area.
    void OnClick();
    /// Ends the drag lesson: the finger left the tray (with a piece), or the player tapped.
    void onEnterListView(const engine::ui::PointerEventData& obj);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new GuideDialog(*this));
    }

protected:
    GuideDialog(const GuideDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void DoDragGuideMove();
    void DoRotateHandGuide();
    // Lays the lesson over what it points at: the drag hand on the tray, the circle on the piece.
    void PlaceOverTray();
    void PlaceOverPiece();
    void StopListeningToTray();
    // The tray's pointer-exit: ends the lesson when a finger or button is held (a piece comes out).
    void OnPointerLeftTray(const engine::ui::PointerEventData& data);

    bool listeningToTray_ = false;
    bool completed_ = false;
};

}  // namespace jigsaw
