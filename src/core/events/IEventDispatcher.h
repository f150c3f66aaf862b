#pragma once
// What every event dispatcher offers: register, unregister, dispatch and ask.
#include <cstdint>

#include "core/events/AppEventType.h"
#include "core/events/EventListener.h"

namespace Core::Events {

class AppEvent;

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    /// Registers `listener` for `type`; higher priorities are called first. An empty listener or
    /// one already registered for the type changes nothing.
    virtual void AddEventListener(AppEventType type, const EventListener& listener,
                                  std::int32_t priority = 0) = 0;
    /// Unregisters `listener` for `type`; the empty listener stands for every listener of the type.
    virtual void RemoveEventListener(AppEventType type, const EventListener& listener = {}) = 0;
    virtual void RemoveAllEventListeners() = 0;
    /// Calls the listeners of `evt`'s type with it. A null event is ignored; a listener's
    /// exception ends the dispatch and reaches the caller.
    virtual void DispatchEvent(AppEvent* evt) = 0;
    virtual bool HasListener(AppEventType type) const = 0;
};

}  // namespace Core::Events
