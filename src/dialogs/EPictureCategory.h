#pragma once
// The picture categories. The names are also the titles shown to the player; the two negative
// values are the special categories (Mystery pictures are shown under a cover, Daily has one
// picture per day of the month).
#include <optional>
#include <string>

namespace jigsaw {

enum class EPictureCategory : int {
    Mystery = -2,
    Daily = -1,
    Nature = 1,
    Food = 2,
    Flower = 3,
    Objects = 4,
    Animal = 5,
    City = 6,
    Abstract = 7,
    Landmark = 9,
    Cartoon = 10,
};

/// The enumeration's name ("Nature"); the value in decimal for a value that names no category.
std::string ToString(EPictureCategory category);
/// The category with that value; none for values that name none (0, 8, ...).
std::optional<EPictureCategory> PictureCategoryFromValue(int value);

}  // namespace jigsaw
