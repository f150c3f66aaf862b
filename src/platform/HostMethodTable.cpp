/*
 * Answers host calls from a map of functions by name. Define returns the table itself, so
 * definitions can be chained.
 */
#include "platform/HostMethodTable.h"

#include <utility>

namespace jigsaw {

HostMethodTable& HostMethodTable::Define(std::string name, Method method) {
    methods_[std::move(name)] = std::move(method);
    return *this;
}

std::optional<std::string> HostMethodTable::CallStatic(std::string_view method, const HostArgs& args) {
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto found = methods_.find(method);
    if (found == methods_.end()) return std::nullopt;
    return found->second(args);
}

std::string HostMethodTable::Text(const HostArgs& args, size_t index) {
    if (index >= args.size()) return {};
    if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    // HostArg has two kinds, so what is not text is an integer.
    return std::to_string(std::get<std::int32_t>(args[index]));
}

}  // namespace jigsaw
