#pragma once
// The difficulty dialog's own art, drawn by code: the preview's cut lines (five jigsaw cuts per
// repeat, the shape the pieces are really cut with) and the rotation switch's track pictures.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace jigsaw::content {

class DifficultyArt {
public:
    /// Cuts per texture repeat along each axis; the preview tiles 1/5 of a repeat per cell.
    static constexpr int kCutsPerRepeat = 5;
    /// Texels per cell of the cut textures.
    static constexpr int kCellTexels = 96;

    /// Horizontal cuts: one per band of v, centred at v = 0.2 k + 0.105, each with one tab per band
    /// of u pointing toward smaller v (up on screen, as the preview mirrors the texture).
    static std::shared_ptr<engine::Texture2D> HorizontalCuts();
    /// Vertical cuts: one per band of u, centred at u = 0.2 k + 0.1, tabs toward smaller u (right
    /// on screen).
    static std::shared_ptr<engine::Texture2D> VerticalCuts();
    /// The switch's track when on (the primary colour) and off (a muted grey-teal).
    static std::shared_ptr<engine::Sprite> SwitchTrack(bool on);
};

}  // namespace jigsaw::content
