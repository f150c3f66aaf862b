/*
 * Devices enter themselves in a map by serial on construction and leave it on destruction, so a
 * stale serial finds nothing.
 */
#include "engine/render/RenderDevice.h"

#include <unordered_map>

namespace engine {

namespace {
// Main thread only, like everything that draws.
std::unordered_map<std::uint64_t, RenderDevice*>& LiveDevices() {
    static std::unordered_map<std::uint64_t, RenderDevice*> devices;
    return devices;
}
// Only counts up, so a destroyed device's serial does not come to mean a newer one.
std::uint64_t nextSerial = 1;
}  // namespace

RenderDevice::RenderDevice() : serial_(nextSerial++) {
    LiveDevices()[serial_] = this;
}

RenderDevice::~RenderDevice() {
    LiveDevices().erase(serial_);
}

RenderDevice* RenderDevice::FindBySerial(std::uint64_t serial) {
    auto it = LiveDevices().find(serial);
    return it == LiveDevices().end() ? nullptr : it->second;
}

}  // namespace engine
