/*
 * Works out the names of a whole build before its pieces exist. BuildNames checks the key, then
 * walks the cells row by row and joins a template prefix, the cell type and a number that is
 * raised until the name is free. What is in use outside the build comes in only through the
 * callback.
 */
#include "puzzle/PieceNaming.h"

#include <cctype>
#include <unordered_set>

#include "puzzle/PuzzleGrid.h"

namespace jigsaw {

bool PieceNaming::IsValidKey(std::string_view key) {
    // The size test comes first so that a shorter key is never indexed; the casts matter because
    // isdigit is undefined for a negative char.
    return key.size() == 2 && std::isdigit(static_cast<unsigned char>(key[0])) &&
           std::isdigit(static_cast<unsigned char>(key[1]));
}

std::vector<std::string> PieceNaming::BuildNames(
    std::string_view key, int n, const std::function<bool(const std::string&)>& takenElsewhere) {
    std::vector<std::string> names;
    if (!IsValidKey(key) || n < 2) return names;
    names.reserve(static_cast<size_t>(n) * static_cast<size_t>(n));
    std::unordered_set<std::string> given;
    given.reserve(names.capacity());

    const int templateColumnStart = key[1] - '0';
    int templateRow = key[0] - '0';
    for (int y = 1; y <= n; ++y) {
        int templateColumn = templateColumnStart;
        int s = 1;
        for (int x = 1; x <= n; ++x) {
            const std::string type =
                PuzzleGrid::GetType({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(n));
            const std::string prefix = std::to_string(templateRow) + std::to_string(templateColumn);
            std::string name = PuzzleGrid::PieceName(prefix, type, s);
            // A name already used higher up in this build moves the number on, so names stay
            // unique within a build (the second row's "L" becomes 11L-1, the third's 11L-2).
            while (given.contains(name) || (takenElsewhere && takenElsewhere(name))) {
                ++s;
                name = PuzzleGrid::PieceName(prefix, type, s);
            }
            given.insert(name);
            names.push_back(std::move(name));

            // At template column 1 the column stays and the number counts along the row: key 11
            // with n = 4 starts 11TL-1, 11T-2, 11T-3, 11TR-4. A start of 2 steps the column
            // through 2, 3, 4, 5 instead, and the number moves only on a clash.
            if (templateColumn == 1) {
                ++s;
            } else if (++templateColumn > templateColumnStart + n - 1) {
                templateColumn = templateColumnStart;
            }
        }
        if (templateRow != 1) ++templateRow;
    }
    return names;
}

}  // namespace jigsaw
