/*
 * Stores named floats in a map and mirrors "_LightUp" into its own field on each write.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kLightUp = "_LightUp";
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(std::string(name));
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
    // The map holds the value too, so GetFloat and HasProperty still find it.
    if (name == kLightUp) lightUp_ = value;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.count(std::string(name)) != 0;
}

}  // namespace engine
