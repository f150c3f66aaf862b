#pragma once
// One registration on the bus: a callback and its priority.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/EventListener.h"

namespace Core::Events {

struct Listener {
    Listener(EventListener callback, std::int32_t priority)
        : Callback(std::move(callback)), Priority(priority) {}

    /// Whether this registration is for `callback` (same handler on the same object).
    bool Match(const EventListener& callback) const { return Callback == callback; }

    EventListener Callback;
    std::int32_t Priority;
};

/// A type's registrations, highest priority first. Records are shared so that a private copy taken
/// by a running dispatch still refers to the same records as the live list.
using ListenerList = std::vector<std::shared_ptr<Listener>>;

}  // namespace Core::Events
