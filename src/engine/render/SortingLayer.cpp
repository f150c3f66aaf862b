/*
 * Keeps the layer names in one process-wide list, where a name's index is its layer value. Names
 * are only appended, so values already handed out keep their meaning.
 */
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default", "UI"};
    return names;
}
}  // namespace

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// From the starting list, adding "UI" returns 1 and adding a new name returns 2.
int SortingLayer::Add(std::string_view name) {
    const int existing = GetLayerValueFromName(name);
    if (existing >= 0) return existing;
    Names().emplace_back(name);
    return static_cast<int>(Names().size()) - 1;
}

const std::vector<std::string>& SortingLayer::layers() {
    return Names();
}

}  // namespace engine
