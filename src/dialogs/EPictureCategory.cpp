/*
 * Converts categories to names and checks raw integers against one table, searched row by row in
 * both directions, so a category missing from the table counts as unknown in both.
 */
#include "dialogs/EPictureCategory.h"

#include <array>
#include <string_view>
#include <utility>

namespace jigsaw {

namespace {

// The array size is fixed at 11, so a new enumerator needs both a row here and a larger count.
constexpr std::array<std::pair<EPictureCategory, std::string_view>, 11> kNames{{
    {EPictureCategory::Mystery, "Mystery"},
    {EPictureCategory::Daily, "Daily"},
    {EPictureCategory::Nature, "Nature"},
    {EPictureCategory::Food, "Food"},
    {EPictureCategory::Flower, "Flower"},
    {EPictureCategory::Objects, "Objects"},
    {EPictureCategory::Animal, "Animal"},
    {EPictureCategory::City, "City"},
    {EPictureCategory::Abstract, "Abstract"},
    {EPictureCategory::Landmark, "Landmark"},
    {EPictureCategory::Cartoon, "Cartoon"},
}};

}  // namespace

std::string ToString(EPictureCategory category) {
    for (const auto& [value, name] : kNames) {
        if (value == category) return std::string(name);
    }
    // A value cast from 8, for example, matches no row and comes out as "8".
    return std::to_string(static_cast<int>(category));
}

std::optional<EPictureCategory> PictureCategoryFromValue(int value) {
    for (const auto& entry : kNames) {
        if (static_cast<int>(entry.first) == value) return entry.first;
    }
    return std::nullopt;
}

}  // namespace jigsaw
