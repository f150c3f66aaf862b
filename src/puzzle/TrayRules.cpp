/*
 * Picks a slot index for a pushed piece and tells sideways drags from the rest.
 */
#include "puzzle/TrayRules.h"

#include <cmath>

namespace jigsaw {

int TrayRules::InsertionIndex(float pointerX, std::span<const SlotExtent> slots, float screenWidth) {
    // A width of 200 on a screen of 1000 reaches 0.5 past worldX.
    for (size_t i = 0; i < slots.size(); ++i)
        if (pointerX < slots[i].worldX + slots[i].rectWidth * 2.5f / screenWidth) return static_cast<int>(i);
    return static_cast<int>(slots.size());
}

bool TrayRules::ScrollsStrip(float dx, float dy) {
    return std::abs(dy) < std::abs(dx);
}

}  // namespace jigsaw
