#pragma once
// The picture catalogue as the generator makes it: categories with their game values, how many
// pictures each holds, and which composer draws them.
#include <string>
#include <vector>

#include "../scenes/Composers.h"

namespace mediagen {

struct Category {
    std::string name;  ///< also the title the player sees and the folder of its files
    int value;         ///< the game's category value (Mystery -2, Daily -1, then 1..10)
    int count;         ///< number of pictures; ids run 0..count-1
};

/// Every category in catalogue order: Mystery, Daily, then the regular ones.
const std::vector<Category>& Catalogue();
/// Draws picture `id` of a category. The same category and id always give the same pixels.
void RenderPicture(Canvas& canvas, const Category& category, int id);
/// File of a picture (or its thumbnail) relative to the asset folder, e.g. "pictures/Nature/03.jpg".
std::string PictureFile(const Category& category, int id, bool thumbnail);

}  // namespace mediagen
