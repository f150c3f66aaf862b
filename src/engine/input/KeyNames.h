#pragma once
// Keys by the names people write in scripts and bug reports: "Escape", "A", "F11", "Space", "3".
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyNames {
public:
    /// The key with this name, ignoring case: the KeyCode's own name ("LeftShift", "UpArrow"), a
    /// single letter or digit, and the aliases "Esc", "Back", "Enter" and "Up"/"Down"/"Left"/"Right".
    /// None for a name no key has.
    static std::optional<KeyCode> FromName(std::string_view name);
};

}  // namespace engine
