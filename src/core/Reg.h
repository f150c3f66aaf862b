#pragma once
// What exists once per process: the global event bus, the host platform object and the
// application's constants. Both objects are made the first time anything asks for either.
#include <string>
#include <string_view>

#include "core/events/EventDispatcher.h"
#include "platform/IPlatformAPI.h"

namespace Core {

class Reg {
public:
    static constexpr std::string_view AppId = "232";
    /// The host application's package name; host classes are named below it.
    static constexpr std::string_view PackageName = "com.quorvane.app";

    /// The one global event bus.
    static Events::EventDispatcher& EventDispatcher();
    /// The host platform object (an AndroidAPI), not yet initialised when first made.
    static jigsaw::IPlatformAPI& PlatformAPI();

    /// The API server base URL (scheme and host, no trailing slash); empty unless set, e.g. by
    /// --api-url.
    static const std::string& Domain();
    static void SetDomain(std::string domain);

    /// "<PackageName>.<className>".
    static std::string GetJavaClassName(std::string_view className);
    /// The base URL followed directly by `path`.
    static std::string GetUrl(std::string_view path);
};

}  // namespace Core
