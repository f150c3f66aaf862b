#pragma once
// The board's own art, generated: the wooden table the puzzle lies on, the inset that marks where
// the picture goes, and the rounded cards of the piece tray.
#include "engine/render/Image.h"

namespace jigsaw {

class TableArt {
public:
    /// Tileable walnut planks, `size` pixels square.
    static engine::Image Table(int size);
    /// The board's inset: a soft dark well with a light rim, `size` pixels square.
    static engine::Image BoardInset(int size);
    /// A white rounded card (corner radius `radius` pixels) with antialiased edges, for sliced
    /// interface sprites.
    static engine::Image RoundedCard(int size, int radius);
};

}  // namespace jigsaw
