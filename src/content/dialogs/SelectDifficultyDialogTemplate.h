#pragma once
// The difficulty dialog's template, "Dialogs/SelectDifficultyDialog": a rounded card over a dimmed
// screen with the picture and its cut preview, the pieces slider, the rotation switch and the
// start button.
#include <string_view>

#include "puzzle/LevelData.h"

namespace jigsaw::content {

class SelectDifficultyDialogTemplate {
public:
    static constexpr std::string_view kName = "SelectDifficultyDialog";
    /// The slider's range, in pieces per side (16 to 256 pieces).
    static constexpr int kMinSize = LevelData::kMinChoiceSize;
    static constexpr int kMaxSize = LevelData::kMaxChoiceSize;
    static void Register();
};

}  // namespace jigsaw::content
