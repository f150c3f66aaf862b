#pragma once
// Named sorting layers: renderers on a later layer draw over those on an earlier one, whatever
// their distance. "Default" and "UI" exist from the start; others are added by name.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    /// The layer's place in the drawing order, or -1 for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    /// Appends a layer (drawn after all existing ones); an existing name keeps its place.
    static int Add(std::string_view name);
    static const std::vector<std::string>& layers();
};

}  // namespace engine
