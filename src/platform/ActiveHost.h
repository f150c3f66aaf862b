#pragma once
// Which host the game talks to: the desktop host by default, none with --no-host, or one a test
// puts in place.
#include <memory>

#include "platform/IHostBridge.h"

namespace jigsaw {

class ActiveHost {
public:
    /// The chosen host; null when running without one.
    static std::shared_ptr<IHostBridge> Get();
    /// Talks to `host` from now on; null means no host.
    static void Set(std::shared_ptr<IHostBridge> host);
    /// Runs with no host: every host operation answers its default.
    static void UseNoHost();
    /// Back to the desktop host.
    static void UseDesktopHost();
};

}  // namespace jigsaw
