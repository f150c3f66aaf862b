/*
 * Opens the rotate lesson when a trigger reads correctly and carries Piece_Rotate; other events
 * pass without effect, and the piece may be null.
 */
#include "game_ui/Piece_Rotate_Guide.h"

#include "game_ui/GuideDialog.h"
#include "game_ui/GuideTrigger.h"

namespace jigsaw {

void Piece_Rotate_Guide::OnGuide(Core::Events::AppEvent& evt) {
    const std::optional<GuideTrigger> trigger = GuideTrigger::Read(evt);
    if (trigger && trigger->type == Core::Events::EGuideType::Piece_Rotate)
        GuideDialog::ShowDialog(Core::Events::EGuideType::Piece_Rotate, trigger->piece);
}

}  // namespace jigsaw
