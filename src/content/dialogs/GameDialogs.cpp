/*
 * Registers the dialog templates and fills the game panel's hooks with functions that open the
 * matching dialogs, so the panel calls its hooks without naming the dialogs.
 */
#include "content/dialogs/GameDialogs.h"

#include "content/dialogs/ClearConfirmDialogTemplate.h"
#include "content/dialogs/JigsawClearDialogTemplate.h"
#include "content/dialogs/RateUsDialogTemplate.h"
#include "content/dialogs/SettingDialogTemplate.h"
#include "dialogs/ClearConfirmDialog.h"
#include "dialogs/JigsawClearDialog.h"
#include "dialogs/RateUsDialog.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Text.h"
#include "game_ui/GamePanel.h"

namespace jigsaw::content {

void GameDialogs::Register() {
    ClearConfirmDialogTemplate::Register();
    JigsawClearDialogTemplate::Register();
    RateUsDialogTemplate::Register();
    SettingDialogTemplate::Register();
}

void GameDialogs::Connect(GamePanel* panel) {
    if (panel == nullptr) return;
    panel->confirmClear = [](std::function<void()> onConfirm) {
        ClearConfirmDialog::ShowDialog(std::move(onConfirm));
    };
    // The hook is stored in the panel itself, so it holds the panel weakly rather than by a plain
    // pointer.
    engine::WeakRef<GamePanel> weak(panel);
    panel->showCompletion = [weak](std::shared_ptr<engine::Texture2D> picture,
                                   std::shared_ptr<LevelData> level, std::function<void()> back) {
        // The panel has just written the time taken on its own label.
        const GamePanel* p = weak.get();
        // The time is taken as text at the moment of the call; without a panel or label the dialog
        // gets an empty string.
        std::string time = p != nullptr && p->timeText != nullptr ? p->timeText->text() : std::string();
        JigsawClearDialog::ShowDialog(std::move(picture), std::move(level), std::move(back), std::move(time));
    };
    // Answers true only when a dialog was really opened, so the caller can tell.
    panel->showRating = [] { return RateUsDialog::ShowDialog("Home") != nullptr; };
}

}  // namespace jigsaw::content
