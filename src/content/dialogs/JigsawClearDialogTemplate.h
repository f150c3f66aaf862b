#pragma once
// The completion dialog's template, "Dialogs/JigsawClearDialog": a tall card with the "Awesome!"
// ribbon over its top edge (its celebration written as an effect chain), the finished picture on a
// mat, the time taken, a grid of recommended pictures, the way home, and a firework over it all.
#include <string_view>

namespace jigsaw::content {

class JigsawClearDialogTemplate {
public:
    static constexpr std::string_view kName = "JigsawClearDialog";
    /// Side of a recommendation.
    static constexpr float kItemSide = 290;
    /// The ribbon's celebration: it pops in once the card has landed, a sparkle runs along it on a
    /// curve, and it swells once with a shine.
    static constexpr std::string_view kCelebration = R"({
        "loop": "None",
        "effects": [
            {"kind": "wait", "id": 1, "time": 0.45},
            {"kind": "scale", "id": 2, "time": 0.6, "from": [0, 0, 1], "to": [1, 1, 1], "ease": "OutBack"},
            {"kind": "rotation", "id": 2, "withPrevious": true, "time": 0.6,
             "from": [0, 0, -10], "to": [0, 0, 0], "ease": "OutBack"},
            {"kind": "move", "id": 3, "time": 0.9, "target": "Sparkle", "path": "SparklePath"},
            {"kind": "color", "id": 3, "withPrevious": true, "time": 0.9, "target": "Sparkle",
             "from": [1, 1, 1, 0], "to": [1, 1, 1, 1], "curve": [[0, 0], [0.2, 1], [0.8, 1], [1, 0]]},
            {"kind": "scale", "id": 4, "time": 0.5, "from": [1, 1, 1], "to": [1.1, 1.1, 1],
             "curve": [[0, 0], [0.5, 1], [1, 0]]},
            {"kind": "color", "id": 4, "withPrevious": true, "time": 0.5, "target": "Shine",
             "from": [1, 1, 1, 0], "to": [1, 1, 1, 0.55], "curve": [[0, 0], [0.5, 1], [1, 0]]}
        ]})";
    static void Register();
};

}  // namespace jigsaw::content
