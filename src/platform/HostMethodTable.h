#pragma once
// A host class made of named static methods, each a function of the call's arguments.
#include <functional>
#include <map>
#include <string>

#include "platform/IHostBridge.h"

namespace jigsaw {

class HostMethodTable : public IHostClass {
public:
    using Method = std::function<std::optional<std::string>(const HostArgs& args)>;

    /// Adds or replaces `name`.
    HostMethodTable& Define(std::string name, Method method);
    /// Runs the method; a method the class does not have answers nothing.
    std::optional<std::string> CallStatic(std::string_view method, const HostArgs& args) override;

    /// Argument `index` as text (integers in decimal); empty when there is no such argument.
    static std::string Text(const HostArgs& args, size_t index);

private:
    std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace jigsaw
