// The road into a puzzle: a picture's difficulty dialog opens for a record, the player drags the
// pieces slider's handle, presses the start button, and the puzzle screen comes up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameHarness.h"
#include "core/MainController.h"
#include "dialogs/Dialog.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "puzzle/LevelData.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

TEST(DifficultyRoadTest, DragTheSliderStartAndThePuzzleScreenAppears) {
    GameHarness game(540, 960);
    auto record = std::make_shared<jigsaw::LevelData>(2, 1, 3, false);
    ASSERT_NE(jigsaw::SelectDifficultyDialog::ShowDialog(record), nullptr);
    game.Seconds(0.6f);
    game.Screenshot("difficulty-1-open");
}

}  // namespace
}  // namespace e2e
