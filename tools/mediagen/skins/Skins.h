#pragma once
// Table skins for the board: textures that tile without a seam, each with a small icon for the
// skin bar.
#include <string>
#include <vector>

#include "../core/Canvas.h"

namespace mediagen {

struct Skin {
    std::string name;   ///< also the file stem: skins/<name>.png and skins/<name>_icon.png
    std::string title;  ///< what the skin bar could show
};

/// Every skin in skin-bar order; index i is the game's skin index i.
const std::vector<Skin>& Skins();
/// Draws skin `index` into a square canvas; the right edge runs on into the left, the bottom into the top.
void RenderSkin(Canvas& canvas, int index);
/// The skin's icon: a rounded swatch of the texture; alpha is filled with the icon's coverage.
Canvas RenderSkinIcon(int index, int size, std::vector<float>& alpha);
std::string SkinTextureFile(const Skin& skin);
std::string SkinIconFile(const Skin& skin);

}  // namespace mediagen
