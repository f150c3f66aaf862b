/*
 * Passes taps on the puzzle screen to the puzzle, the camera and the skin controller, and reports
 * taps to the platform. OnEnable prepares the screen each time it is shown, while Start hooks up
 * the hint counter, the solved event and the hint video, which OnDestroy unhooks again.
 * OnBackClick has to leave both bar states at 0, because the next OnEnable toggles the tool bar
 * rather than opening it outright. Scene references may be unset and are checked before use.
 */
#include "game_ui/GamePanel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/EventDispatcherExtension.h"
#include "core/MultiValue.h"
#include "core/Reg.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShortcutTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game_ui/GameSkinController.h"
#include "platform/AppRewardAd.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/LevelData.h"
#include "storage/CGamePrefs.h"
#include "storage/CurrencyManager.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

using Core::Events::AppEvent;
using Core::Events::AppEventType;
using Core::Events::EGuideType;

namespace {

constexpr engine::Color kEdgeOn{0.30f, 0.80f, 0.35f, 1};
constexpr engine::Color kEdgeOff{1, 1, 1, 1};

}  // namespace

// ---- Showing -------------------------------------------------------------------------------

void GamePanel::OnEnable() {
    auto& bus = Core::Reg::EventDispatcher();
    // At most one lesson is triggered here: the drag lesson goes first, and the rotate lesson
    // waits until drag is no longer needed and the puzzle has rotation on.
    if (needGuide && needGuide(EGuideType::Piece_Drag)) {
        Core::EventDispatcherExtension::DispatchEvent(bus, AppEventType::GUIDE_TRIGGER,
                                                      std::vector<std::any>{EGuideType::Piece_Drag});
    } else if (jigsawPuzzle != nullptr && jigsawPuzzle->rotate()) {
        Core::EventDispatcherExtension::DispatchEvent(
            bus, AppEventType::GUIDE_TRIGGER, std::vector<std::any>{EGuideType::Piece_Rotate, std::any()});
    }
    // The count is checked first because StoredSkinIndex answers 0 even when there are no skins,
    // and GetIco and SetGameSkin throw for an index outside their lists.
    if (SkinCount() > 0) OnSkinReplace(StoredSkinIndex());
    // The edge button shows the state of the puzzle now shown (a new one starts unfiltered).
    if (onlyEdgeIcon != nullptr && jigsawPuzzle != nullptr)
        onlyEdgeIcon->SetColor(jigsawPuzzle->IsOnlyEdge ? kEdgeOn : kEdgeOff);
    // This toggles, so it opens the bar only while toolsBarInside is 0, as OnBackClick leaves it.
    OnInOutBar(bottomToolsBtn);
}

void GamePanel::Start() {
    CurrencyManager& currency = CurrencyManager::Instance();
    SetHintStatus(currency.HintCount());
    currency.EvtHintsChange.Add(this, &GamePanel::SetHintStatus);
    if (GameSkinController* skins = GameSkinController::Instance();
        skins != nullptr && skinBtnParent != nullptr) {
        // Stops at the shorter of the two lists, so GetIco never gets an index beyond icos.
        for (int i = 0; i < skinBtnParent->childCount() && i < static_cast<int>(skins->icos.size()); ++i) {
            engine::Transform* button = skinBtnParent->GetChild(i);
            if (button->childCount() == 0) continue;
            if (auto* icon = button->GetChild(0)->gameObject()->GetComponent<engine::ui::RawImage>()) {
                icon->SetTexture(skins->GetIco(i));
            }
        }
    }
    Core::Reg::EventDispatcher().AddEventListener(AppEventType::JIGSAW_SOLOVED,
                                                  {this, &GamePanel::OnJigsawSolved}, 0);
    video_ = AppRewardAd::Hint;
    if (video_) {
        video_->OnVideoLoaded.Add(this, &GamePanel::OnVideoLoaded);
        video_->OnVideoRewarded.Add(this, &GamePanel::OnVideoRewarded);
        video_->OnVideoClosed.Add(this, &GamePanel::OnVideoClosed);
    }
    listening_ = true;
}

void GamePanel::OnDestroy() {
    // The flag is set at the end of Start, so a panel destroyed before that has nothing to remove.
    if (!listening_) return;
    CurrencyManager::Instance().EvtHintsChange.Remove(this, &GamePanel::SetHintStatus);
    Core::Reg::EventDispatcher().RemoveEventListener(AppEventType::JIGSAW_SOLOVED,
                                                     {this, &GamePanel::OnJigsawSolved});
    if (video_) {
        video_->OnVideoLoaded.Remove(this, &GamePanel::OnVideoLoaded);
        video_->OnVideoRewarded.Remove(this, &GamePanel::OnVideoRewarded);
        video_->OnVideoClosed.Remove(this, &GamePanel::OnVideoClosed);
    }
    listening_ = false;
}

// ---- Hints ---------------------------------------------------------------------------------

void GamePanel::SetHintStatus(int count) {
    if (hintAd != nullptr) hintAd->SetActive(count <= 0);
    if (hintNum != nullptr) hintNum->SetActive(count > 0);
    if (count > 0 && hintNumText != nullptr) hintNumText->SetText(std::to_string(count));
}

void GamePanel::OnHintClick() {
    CurrencyManager& currency = CurrencyManager::Instance();
    if (currency.HintCount() <= 0) {
        // No advert bridge, no video.
        AppRewardAd* video = AppRewardAd::Hint.get();
        const bool shown = video != nullptr && video->IsLoadedWhenShow();
        if (shown) video->ShowAd();
        Report("hint", shown ? "show" : "no");
        return;
    }
    if (!currency.ReduceHint(1)) return;
    DoHint();
}

void GamePanel::DoHint() {
    if (jigsawPuzzle == nullptr) return;
    jigsawPuzzle->OnHintClick();
    // Goes through the button's own handler, so the button look, the camera and the report follow
    // as they do for a tap.
    if (jigsawPuzzle->IsPreviewing()) OnPreviewClick();
    ShowLockState();
}

void GamePanel::OnVideoLoaded() {}

void GamePanel::OnVideoRewarded() {
    // Only marks the reward; the hint itself is added in OnVideoClosed. A reward that arrives
    // while the panel is inactive is not marked.
    if (gameObject()->activeInHierarchy()) isVideoRewarded = true;
}

void GamePanel::OnVideoClosed() {
    if (!gameObject()->activeInHierarchy() || !isVideoRewarded) return;
    // The hint waits in the counter: the player taps hint again to use it.
    CurrencyManager::Instance().AddHint(1);
    isVideoRewarded = false;
}

// ---- Tools ---------------------------------------------------------------------------------

void GamePanel::OnPreviewClick() {
    if (jigsawPuzzle != nullptr) {
        jigsawPuzzle->OnPreviewClick();
        SetLook(previewButton, jigsawPuzzle->IsPreviewing() ? 0 : 1);
    }
    // The reset comes before ShowLockState, because it can turn a locked camera back to allowed
    // and the button must show the result.
    if (GameCamera* camera = GameCamera::Instance()) camera->Reset();
    ShowLockState();
    Report("preview");
}

void GamePanel::OnClearClick() {
    // The confirmation may be answered after the panel is gone, so the action holds a weak
    // reference and does nothing then. The report sits inside the action, so a declined clear is
    // not reported.
    engine::WeakRef<GamePanel> self(this);
    auto clear = [self] {
        GamePanel* panel = self.get();
        if (panel == nullptr) return;
        if (panel->jigsawPuzzle != nullptr) panel->jigsawPuzzle->OnClearClick();
        panel->Report("clear");
    };
    if (confirmClear) {
        confirmClear(clear);
    } else {
        clear();
    }
}

void GamePanel::RotateSwitch() {
    GameCamera* camera = GameCamera::Instance();
    if (camera == nullptr) return;
    camera->isAllow = !camera->isAllow;
    ShowLockState();
}

void GamePanel::ShowLockState() {
    if (GameCamera* camera = GameCamera::Instance()) SetLook(lockRotateBtn, camera->isAllow ? 1 : 0);
}

void GamePanel::OnOnlyEdgeClick() {
    if (jigsawPuzzle == nullptr) return;
    const bool on = jigsawPuzzle->OnlyShowEdge();
    if (onlyEdgeIcon != nullptr) onlyEdgeIcon->SetColor(on ? kEdgeOn : kEdgeOff);
    Report("edge");
}

void GamePanel::OnOutsidePieceClick() {
    if (jigsawPuzzle != nullptr) jigsawPuzzle->OnOutsidePiece();
    Report("outside");
}

void GamePanel::OnInsidePieceClick() {
    if (jigsawPuzzle != nullptr) jigsawPuzzle->OnInsidePieceClick();
    Report("inside");
}

// ---- Bars and skins ------------------------------------------------------------------------

void GamePanel::OnInOutBarClick(engine::Transform* btn) {
    OnInOutBar(btn);
}

void GamePanel::OnInOutBar(engine::Transform* btn) {
    // toolsBarInside doubles as state and as target: 0 means closed, anything else is the y to
    // slide to on closing. The first call sets it to 667 and slides the bar to y 0; the second
    // slides the bar to 667 and sets the field to 0 again.
    if (toolsBar != nullptr) {
        if (toolsBarInside == 0) {
            toolsBarInside = kToolsBarClosedY;
            if (btn != nullptr) {
                engine::Vector3 scale = btn->localScale();
                // Mirrors the button: 1 - 2 = -1. This relies on the x scale being 1 beforehand;
                // from -1 it would give -3, which is why closing and OnBackClick both set it back
                // to 1.
                scale.x -= 2;
                btn->SetLocalScale(scale);
            }
            engine::Tweens::Kill(toolsBar);
            engine::ShortcutTweens::LocalMoveY(toolsBar, 0, kSlideTime);
        } else {
            if (btn != nullptr) btn->SetLocalScale({1, 1, 1});
            engine::Tweens::Kill(toolsBar);
            // A close tapped in mid-opening starts from the fully open position.
            toolsBar->SetLocalPosition({toolsBar->localPosition().x, 0, 0});
            engine::ShortcutTweens::LocalMoveY(toolsBar, toolsBarInside, kSlideTime);
            toolsBarInside = 0;
        }
    }
    Report("bottom_bar");
}

void GamePanel::OnInOutSkinBar() {
    if (skinBar == nullptr) return;
    engine::Tweens::Kill(skinBar);
    if (skinBarInside == 0) {
        // Remembers where the bar rests so that closing can return it there: opened at x 300, it
        // slides to 0 and later goes back to 300.
        skinBarInside = skinBar->localPosition().x;
        engine::ShortcutTweens::LocalMoveX(skinBar, 0, kSlideTime);
    } else {
        engine::ShortcutTweens::LocalMoveX(skinBar, skinBarInside, kSlideTime);
        skinBarInside = 0;
    }
}

void GamePanel::OnSkinReplace(int i) {
    GameSkinController* skins = GameSkinController::Instance();
    if (skins == nullptr) return;
    if (skinBtnIco != nullptr) skinBtnIco->SetTexture(skins->GetIco(i));
    // An index out of range throws here at the latest, before the choice is stored, so such an
    // index is never written to the preferences.
    skins->SetGameSkin(i);
    CGamePrefs::SetInt(kSkinIndexKey, i);
}

int GamePanel::SkinCount() const {
    GameSkinController* skins = GameSkinController::Instance();
    if (skins == nullptr) return 0;
    int count = skins->SkinCount();
    if (skinBtnParent != nullptr && skinBtnParent->childCount() < count) count = skinBtnParent->childCount();
    return count;
}

int GamePanel::StoredSkinIndex() const {
    const int index = CGamePrefs::GetInt(kSkinIndexKey, 0);
    // A choice made when there were more skins falls back to the first one.
    return index >= 0 && index < SkinCount() ? index : 0;
}

// ---- Completion and back -------------------------------------------------------------------

std::string GamePanel::FormatSolvingTime(float seconds) {
    char text[64];
    if (seconds < 60) {
        // Rounding first matters for exact halves: 12.5 becomes 13, whereas printf alone commonly
        // rounds the tie to even and prints 12.
        std::snprintf(text, sizeof text, "%.0f seconds", std::round(seconds));
    } else {
        // One decimal, halves away from zero as the formatting the texts come from does.
        std::snprintf(text, sizeof text, "%.1f minutes", std::round(seconds / 60.0 * 10.0) / 10.0);
    }
    return text;
}

std::string GamePanel::FloatText(float value) {
    char text[64] = "";
    // The shortest text that reads back as the same float (nine digits always do).
    for (int digits = 1; digits <= 9; ++digits) {
        // 12.5 gives "1e+01" with one digit and "12" with two, both reading back as other values;
        // three digits give "12.5" and the loop ends.
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

void GamePanel::OnJigsawSolved(AppEvent& evt) {
    using Solved = Core::MultiValue<int, float, std::shared_ptr<LevelData>>;
    const auto solved = evt.GetValue<Solved>();
    const float time = solved.v2();
    const std::shared_ptr<LevelData>& level = solved.v3();
    if (timeText != nullptr) {
        timeText->SetText(FormatSolvingTime(time));
        timeText->gameObject()->SetActive(true);
    }
    if (showCompletion) {
        // The dialog may call back after the panel is destroyed, so the callback holds only a weak
        // reference.
        engine::WeakRef<GamePanel> self(this);
        showCompletion(jigsawPuzzle != nullptr ? jigsawPuzzle->image : nullptr, level, [self] {
            if (GamePanel* panel = self.get()) panel->OnBackClick();
        });
    }
    std::string action;
    if (level) {
        // A cateId of 3, id 12 and size 36 with rotation give "3_12_36_True". Without a level the
        // action stays empty and the finish is still reported.
        action = std::to_string(level->cateId) + "_" + std::to_string(level->id) + "_" +
                 std::to_string(level->size) + "_" + (level->rotate ? "True" : "False");
    }
    Core::Reg::PlatformAPI().ReportRealTimeEvent("level_finish", action, FloatText(time));
}

void GamePanel::OnBackClick() {
    if (bottomToolsBtn != nullptr) bottomToolsBtn->SetLocalScale({1, 1, 1});
    if (toolsBar != nullptr) {
        engine::Tweens::Kill(toolsBar);
        const engine::Vector3 at = toolsBar->localPosition();
        // Leaves the bar at its open height while toolsBarInside says closed. The next OnEnable
        // then toggles it to open, and its slide to y 0 has no distance to cover.
        toolsBar->SetLocalPosition({at.x, 0, at.z});
    }
    toolsBarInside = 0;
    if (skinBar != nullptr) {
        engine::Tweens::Kill(skinBar);
        if (skinBarInside > 0) {
            const engine::Vector3 at = skinBar->localPosition();
            skinBar->SetLocalPosition({skinBarInside, at.y, at.z});
        }
    }
    skinBarInside = 0;
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(), AppEventType::BACK_HOME);
    if (jigsawPuzzle != nullptr) jigsawPuzzle->Reset();
    GameProgressManager::Instance().SavePlayedData();
    SetLook(previewButton, 1);
    SetLook(lockRotateBtn, 1);
    if (onlyEdgeIcon != nullptr) onlyEdgeIcon->SetColor(kEdgeOff);
    // The hook is asked only while the stored flag is unset, and the flag is stored only when the
    // dialog did open, so an offer that did not open is made again on a later return.
    if (!CGamePrefs::GetBool(kRatedKey, false) && showRating && showRating()) {
        CGamePrefs::SetBool(kRatedKey, true);
        CGamePrefs::Save();
    }
    if (timeText != nullptr) timeText->gameObject()->SetActive(false);
    // A reward whose close has not come yet is dropped here and adds no hint later.
    isVideoRewarded = false;
    Report("back");
}

void GamePanel::OnBackKey() {
    // The tool bar is not closed first: it stands open whenever the puzzle is shown.
    if (skinBar != nullptr && skinBarInside != 0) {
        OnInOutSkinBar();
        return;
    }
    OnBackClick();
}

// ---- Helpers -------------------------------------------------------------------------------

void GamePanel::Report(const std::string& action, const std::string& label) {
    Core::Reg::PlatformAPI().ReportRealTimeEvent("game", action, label);
}

void GamePanel::SetLook(engine::ui::Button* button, int look) {
    // The look indexes btnBg directly, so it must be 0 or 1. A missing sprite, or a target graphic
    // that is not an Image, leaves the button as it is.
    if (button == nullptr || !btnBg[static_cast<std::size_t>(look)]) return;
    if (auto* image = dynamic_cast<engine::ui::Image*>(button->targetGraphic())) {
        image->SetSprite(btnBg[static_cast<std::size_t>(look)]);
    }
}

}  // namespace jigsaw
