#include "platform/ActiveHost.h"

#include <utility>

#include "platform/desktop/DesktopHost.h"

namespace jigsaw {
namespace {

struct Choice {
    bool desktop = true;
    std::shared_ptr<IHostBridge> host;
};

Choice& Current() {
    static Choice choice;
    return choice;
}

}  // namespace

std::shared_ptr<IHostBridge> ActiveHost::Get() {
    Choice& choice = Current();
    // Made on first use so that a data folder chosen on the command line is already in place.
    if (choice.desktop && !choice.host) choice.host = std::make_shared<DesktopHost>();
    return choice.host;
}

void ActiveHost::Set(std::shared_ptr<IHostBridge> host) {
    Current() = Choice{false, std::move(host)};
}

void ActiveHost::UseNoHost() {
    Set(nullptr);
}

void ActiveHost::UseDesktopHost() {
    Current() = Choice{};
}

}  // namespace jigsaw
