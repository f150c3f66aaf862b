#pragma once
// The authored game panel: two rows of buttons along the top (back, skins, hint; the tool bar's
// button, the sliding tool bar with clear, edge filter, pieces out, pieces in and camera lock,
// and preview), the sliding skin bar and the solving time; driven by a GamePanel. Also
// the table's skins (GameSkinController) from the shipped skin list.
#include <vector>

#include "content/media/MediaLists.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace jigsaw {
class GameJigsawPuzzle;
class GamePanel;
class GameSkinController;
}  // namespace jigsaw

namespace jigsaw::content {

class GamePanelScreen {
public:
    /// Side of the larger round-cornered buttons, canvas units.
    static constexpr float kButtonSize = 150;
    /// Side of the buttons in the tool bar and the skin bar.
    static constexpr float kToolSize = 120;
    /// Height of the band along the top that the two rows of buttons cover (margin, two rows and
    /// the gap between them), canvas units; the board is kept below it.
    static constexpr float kTopBand = 40 + 2 * kButtonSize + 24;
    /// Height of the tool bar when it runs as a column (landscape) and the gap between its tools.
    static constexpr float kToolColumnGap = 12;
    static constexpr float kToolColumnHeight = 5 * kToolSize + 4 * kToolColumnGap;
    /// In landscape the buttons stand in columns at the sides: the board keeps clear of this much
    /// at each side (the left columns' width) and of a margin along the top.
    static constexpr float kSideBand = 40 + kButtonSize + 24 + kToolSize + 24;
    static constexpr float kLandscapeTopBand = 24;
    /// Local x of the closed skin bar: far enough right to be off the screen.
    static constexpr float kSkinBarClosedX = 1200;

    /// Puts a GameSkinController on `table` (which has the table's mesh renderer) with one skin
    /// per entry; with no entries the table's own texture is the one skin.
    static GameSkinController* BuildSkins(engine::GameObject* table, const std::vector<SkinEntry>& skins);
    /// Builds the panel inside `root` (a rectangle filling the screen) and answers it. The skin
    /// bar gets one button per skin of the controller.
    static GamePanel* Build(engine::ui::RectTransform* root, GameJigsawPuzzle* puzzle,
                            GameSkinController* skins);
};

}  // namespace jigsaw::content
