#pragma once
// The puzzle screen's interface: the tool buttons (hint, preview, clear, edge filter, pieces out
// and in, camera lock), the sliding tool bar and skin bar, the hint badge, the solving time and
// the way back home. It carries the player's taps to the puzzle component and the board camera.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/events/AppEvent.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Sprite;
class Texture2D;
class Transform;
namespace ui {
class Button;
class Graphic;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace jigsaw {

class GameJigsawPuzzle;
class LevelData;
class AppRewardAd;

class GamePanel : public engine::MonoBehaviour {
public:
    /// Local y of the closed tool bar.
    static constexpr float kToolsBarClosedY = 667;
    /// Slide time of both bars, seconds.
    static constexpr float kSlideTime = 0.5f;
    static constexpr const char* kSkinIndexKey = "GameSkinIndex_Key";
    static constexpr const char* kRatedKey = "rated";

    // Scene references.
    GameJigsawPuzzle* jigsawPuzzle = nullptr;
    engine::ui::Text* timeText = nullptr;
    engine::ui::Button* hintButton = nullptr;
    /// Badge with the hint count; shown while hints > 0.
    engine::GameObject* hintNum = nullptr;
    /// Video badge; shown while hints <= 0.
    engine::GameObject* hintAd = nullptr;
    engine::ui::Text* hintNumText = nullptr;
    engine::ui::Button* previewButton = nullptr;
    engine::ui::Button* clearButton = nullptr;
    /// Green while the edge filter is on, white otherwise.
    engine::ui::Graphic* onlyEdgeIcon = nullptr;
    /// Opens and closes the tool bar; x scale -1 while the bar is open.
    engine::Transform* bottomToolsBtn = nullptr;
    engine::ui::Button* lockRotateBtn = nullptr;
    engine::Transform* toolsBar = nullptr;
    engine::ui::RawImage* skinBtnIco = nullptr;
    engine::Transform* skinBar = nullptr;
    /// Child i is the button of skin i; its first child shows the skin's icon.
    engine::Transform* skinBtnParent = nullptr;
    /// Button looks: 0 active, 1 normal.
    std::array<std::shared_ptr<engine::Sprite>, 2> btnBg;

    /// 0 while the tool bar is closed; kToolsBarClosedY while open.
    float toolsBarInside = 0;
    /// 0 while the skin bar is closed; while open, the local x it had when opened.
    float skinBarInside = 0;
    /// A video has paid out and its close is still to be handled. Starts set (see OnVideoClosed).
    bool isVideoRewarded = true;

    // Dialogs that live with other screens, reached through hooks the scene fills in.
    /// Asks the player to confirm a clear, then runs the action; unset, the clear runs at once.
    std::function<void(std::function<void()> onConfirm)> confirmClear;
    /// Opens the completion dialog with the picture, the record and the back action; unset,
    /// nothing opens and the back button leads home.
    std::function<void(std::shared_ptr<engine::Texture2D>, std::shared_ptr<LevelData>, std::function<void()>)>
        showCompletion;
    /// Offers the rating dialog from "Home"; answers whether it opened. Unset, nothing opens and
    /// the offer is kept for a build that has the dialog.
    std::function<bool()> showRating;
    /// Whether the tutorial still has a lesson of this kind to give; unset, none is pending.
    std::function<bool(Core::Events::EGuideType)> needGuide;

    // Handlers bound to the controls.
    void OnHintClick();
    void OnPreviewClick();
    void OnClearClick();
    void RotateSwitch();
    void OnOnlyEdgeClick();
    void OnBackClick();
    void OnInOutBarClick(engine::Transform* btn);
    void OnInOutSkinBar();
    void OnOutsidePieceClick();
    void OnInsidePieceClick();
    void OnSkinReplace(int i);
    /// The device's back key on the puzzle screen: an open skin bar slides away first (it popped
    /// up over the board); otherwise the same as the back button.
    void OnBackKey();

    void OnInOutBar(engine::Transform* btn);
    void SetHintStatus(int count);
    void DoHint();
    void OnJigsawSolved(Core::Events::AppEvent& evt);
    void OnVideoLoaded();
    void OnVideoRewarded();
    void OnVideoClosed();

    /// The solving time as shown: "{0:0} seconds" below a minute, "{0:0.0} minutes" from one.
    static std::string FormatSolvingTime(float seconds);
    /// A float's plain text ("125", "12.5"), as analytics labels carry it.
    static std::string FloatText(float value);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Report(const std::string& action, const std::string& label = "");
    void SetLook(engine::ui::Button* button, int look);
    // The camera's lock follows its state, which a reset (preview, hint) turns back to allowed.
    void ShowLockState();
    int StoredSkinIndex() const;
    int SkinCount() const;

    // The placement listened to, so that its listeners come off even after the bridge made a new one.
    std::shared_ptr<AppRewardAd> video_;
    bool listening_ = false;
};

}  // namespace jigsaw
