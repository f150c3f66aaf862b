#pragma once
// The channel to the host application: handles on host classes found by name, and static calls
// on them with text and integer arguments.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jigsaw {

using HostArg = std::variant<std::string, std::int32_t>;
using HostArgs = std::vector<HostArg>;

class IHostClass {
public:
    virtual ~IHostClass() = default;
    /// Calls the static `method`; the host's answer as text, or nullopt when it answers nothing.
    virtual std::optional<std::string> CallStatic(std::string_view method, const HostArgs& args) = 0;
};

class IHostBridge {
public:
    virtual ~IHostBridge() = default;
    /// A handle on the host class of that full name, or null when the host has no such class.
    virtual std::shared_ptr<IHostClass> FindClass(std::string_view className) = 0;
};

}  // namespace jigsaw
