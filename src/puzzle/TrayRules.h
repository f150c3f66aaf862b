#pragma once
// The tray's decisions as plain numbers: where a pushed piece goes in the row, whether a drag on
// a slot scrolls the strip or pulls the slot, and whether a pulled slot was pulled far enough.
#include <span>

namespace jigsaw {

/// A slot of the row as the insertion rule sees it.
struct SlotExtent {
    float worldX = 0;
    float rectWidth = 0;
};

class TrayRules {
public:
    /// The first slot i with pointerX < its world x + its rect width x 2.5 / screen width, or the
    /// number of slots when there is none (append).
    static int InsertionIndex(float pointerX, std::span<const SlotExtent> slots, float screenWidth);
    /// A first drag step that is mostly sideways scrolls the strip; a tie drags the slot.
    static bool ScrollsStrip(float dx, float dy);
    /// A slot released at local y of at least a third of its height gives its piece to the board.
    static bool PulledOut(float localY, float slotHeight) { return localY >= slotHeight / 3.0f; }
};

}  // namespace jigsaw
