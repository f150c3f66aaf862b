#pragma once
// Readable C++ type names for log lines and scene dumps ("jigsaw::Piece" rather than a mangled one).
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

}  // namespace engine
