#pragma once
// The interface's own art, drawn by code: the palette, rounded cards that nine-slice to any size,
// and their soft shadows. Made once and shared.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace jigsaw::content {

struct Palette {
    static constexpr engine::Color background{0.965f, 0.945f, 0.906f, 1};  // warm paper
    static constexpr engine::Color card{1, 1, 1, 1};
    static constexpr engine::Color ink{0.149f, 0.275f, 0.325f, 1};      // deep teal-grey text
    static constexpr engine::Color primary{0.165f, 0.616f, 0.561f, 1};  // teal
    static constexpr engine::Color accent{0.906f, 0.435f, 0.318f, 1};   // coral
    static constexpr engine::Color curtain{0.08f, 0.10f, 0.12f, 1};
    static constexpr engine::Color dim{0, 0, 0, 0.4f};
};

class UiArt {
public:
    /// A white rounded rectangle (tinted by the image's colour), nine-sliced at its corners.
    static std::shared_ptr<engine::Sprite> RoundedCard();
    /// A soft dark blur around a rounded rectangle, to lie under a card.
    static std::shared_ptr<engine::Sprite> CardShadow();
    /// A white disc, for round buttons.
    static std::shared_ptr<engine::Sprite> Disc();
};

}  // namespace jigsaw::content
