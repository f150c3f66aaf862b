#pragma once
// Gives out the names of one build's pieces: template key, cell type, "-" and a sequence number
// (11TL-1, 11T-2, ...). The same grid size always yields the same names, which is what lets a
// rebuild find and reuse the piece objects of an earlier one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jigsaw {

class PieceNaming {
public:
    /// True when `key` is two decimal digits (template row, then template column).
    static bool IsValidKey(std::string_view key);

    /// Names of an n x n build in build order (row 1 left to right, then row 2, ...). A name is
    /// skipped while it is already given out in this build or `takenElsewhere` says an active
    /// object carries it. Empty for an invalid key or n < 2.
    static std::vector<std::string> BuildNames(
        std::string_view key, int n, const std::function<bool(const std::string&)>& takenElsewhere = {});
};

}  // namespace jigsaw
