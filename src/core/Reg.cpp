#include "core/Reg.h"

#include <utility>

#include "platform/AndroidAPI.h"

namespace Core {
namespace {

// Bus and host object come to life together, on the first use of either.
struct Registry {
    Events::EventDispatcher eventDispatcher;
    jigsaw::AndroidAPI platformAPI;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

std::string& DomainSetting() {
    static std::string domain;
    return domain;
}

}  // namespace

Events::EventDispatcher& Reg::EventDispatcher() {
    return Instance().eventDispatcher;
}

jigsaw::IPlatformAPI& Reg::PlatformAPI() {
    return Instance().platformAPI;
}

const std::string& Reg::Domain() {
    return DomainSetting();
}

void Reg::SetDomain(std::string domain) {
    // Paths are appended with their own leading slash, so a slash typed at the end would double.
    while (!domain.empty() && domain.back() == '/') domain.pop_back();
    DomainSetting() = std::move(domain);
}

std::string Reg::GetJavaClassName(std::string_view className) {
    std::string name(PackageName);
    name += '.';
    name += className;
    return name;
}

std::string Reg::GetUrl(std::string_view path) {
    return Domain() + std::string(path);
}

}  // namespace Core
