/*
 * Demangles type names through the C++ ABI, falling back to the raw name on failure.
 */
#include "engine/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    // The demangler allocates with malloc; null is accepted.
    std::free(readable);
    return name;
}

}  // namespace engine
