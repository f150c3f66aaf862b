/*
 * Turns a written key name into a KeyCode. FromName first tries the forms it can compute (a lone
 * letter or digit, "Alpha" plus a digit, F plus a number) and then falls back to a search of a
 * name table that ignores case. The computed forms add an offset to the first code of a run, so
 * they depend on the order of the KeyCode enumerators.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

using Named = std::pair<std::string_view, KeyCode>;

// Several names may share one code, as "Escape", "Esc" and "Back" do. A name of two or three
// characters beginning with F would not be found here, because FromName answers for that shape
// before it reaches the table.
constexpr std::array kNames{
    Named{"Backspace", KeyCode::Backspace},
    Named{"Tab", KeyCode::Tab},
    Named{"Return", KeyCode::Return},
    Named{"Enter", KeyCode::Return},
    Named{"Escape", KeyCode::Escape},
    Named{"Esc", KeyCode::Escape},
    Named{"Back", KeyCode::Escape},
    Named{"Space", KeyCode::Space},
    Named{"Delete", KeyCode::Delete},
    Named{"UpArrow", KeyCode::UpArrow},
    Named{"Up", KeyCode::UpArrow},
    Named{"DownArrow", KeyCode::DownArrow},
    Named{"Down", KeyCode::DownArrow},
    Named{"RightArrow", KeyCode::RightArrow},
    Named{"Right", KeyCode::RightArrow},
    Named{"LeftArrow", KeyCode::LeftArrow},
    Named{"Left", KeyCode::LeftArrow},
    Named{"LeftShift", KeyCode::LeftShift},
    Named{"RightShift", KeyCode::RightShift},
    Named{"LeftControl", KeyCode::LeftControl},
    Named{"RightControl", KeyCode::RightControl},
    Named{"LeftAlt", KeyCode::LeftAlt},
    Named{"RightAlt", KeyCode::RightAlt},
    Named{"Plus", KeyCode::Plus},
    Named{"Minus", KeyCode::Minus},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Needs the run to be contiguous in KeyCode: 'C' is A plus 2. An enumerator inserted inside A..Z,
// Alpha0..Alpha9 or F1..F12 would shift the results.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

}  // namespace

std::optional<KeyCode> KeyNames::FromName(std::string_view name) {
    if (name.size() == 1) {
        const int c = std::toupper(static_cast<unsigned char>(name[0]));
        if (c >= 'A' && c <= 'Z') return Offset(KeyCode::A, c - 'A');
        if (c >= '0' && c <= '9') return Offset(KeyCode::Alpha0, c - '0');
    }
    if (name.size() == 6 && SameIgnoringCase(name.substr(0, 5), "Alpha") &&
        std::isdigit(static_cast<unsigned char>(name[5])))
        return Offset(KeyCode::Alpha0, name[5] - '0');
    // "F11" reads as 1, then 1 * 10 + 1 = 11, which is F1 plus 10. "F0" and "F13" fail the range
    // check.
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 12) return Offset(KeyCode::F1, number - 1);
        return std::nullopt;
    }
    for (const auto& [keyName, key] : kNames) {
        if (SameIgnoringCase(name, keyName)) return key;
    }
    return std::nullopt;
}

}  // namespace engine
