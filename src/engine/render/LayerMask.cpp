/*
 * Looks layers up in one shared table of names, where an empty string marks a free slot, and
 * builds masks by turning names into numbers and numbers into bits.
 */
#include "engine/render/LayerMask.h"

#include <array>

namespace engine {

namespace {
// Built on the first call, so other static initialisers can use it.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "NoLight";
        n[31] = "DragPiece";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Otherwise an empty name would match the first free slot, 3 at the start.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::Bit(int layer) {
    // Shifted as unsigned because layer 31 lands on the sign bit; its mask is a negative int.
    return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // An unknown name gives -1, which Bit turns into 0; "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view name : names) mask |= static_cast<unsigned>(Bit(NameToLayer(name)));
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount || name.empty() || !Names()[layer].empty()) return false;
    // Keeps names unique across layers.
    if (NameToLayer(name) >= 0) return false;
    Names()[layer] = std::string(name);
    return true;
}

}  // namespace engine
