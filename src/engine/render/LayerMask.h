#pragma once
// The 32 object layers by number and by name. Named from the start: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "NoLight" (drawn without the
// board's lighting) and 31 "DragPiece" (the pieces on the board, the layer their ray casts search).
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    /// The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, empty for an unnamed or out-of-range one.
    static std::string LayerToName(int layer);
    /// The mask with the bit of every named layer set; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names an unnamed layer (content may add its own); false when the number is out of range or taken.
    static bool SetLayerName(int layer, std::string_view name);
    /// The bit of one layer, 0 for an out-of-range number.
    static int Bit(int layer);
};

}  // namespace engine
