#pragma once
// Shorthands that build the event for a dispatch: no value, one value carried as itself, or two to
// five values carried as a MultiValue.
#include <type_traits>
#include <utility>

#include "core/MultiValue.h"
#include "core/events/AppEvent.h"
#include "core/events/IEventDispatcher.h"

namespace Core {

struct EventDispatcherExtension {
    static void DispatchEvent(Events::IEventDispatcher& dispatcher, Events::AppEventType type) {
        Events::AppEvent evt(type);
        dispatcher.DispatchEvent(&evt);
    }

    template <typename T>
    static void DispatchEvent(Events::IEventDispatcher& dispatcher, Events::AppEventType type, T&& value) {
        Events::AppEvent evt = Events::AppEvent::Create<std::decay_t<T>>(type, std::forward<T>(value));
        dispatcher.DispatchEvent(&evt);
    }

    template <typename T1, typename T2, typename... Rest>
    requires(sizeof...(Rest) <= 3) static void DispatchEvent(Events::IEventDispatcher& dispatcher,
                                                             Events::AppEventType type, T1&& value1,
                                                             T2&& value2, Rest&&... rest) {
        Events::AppEvent evt(type);
        evt.value = MultiValue<>::Create(std::forward<T1>(value1), std::forward<T2>(value2),
                                         std::forward<Rest>(rest)...);
        dispatcher.DispatchEvent(&evt);
    }
};

}  // namespace Core
