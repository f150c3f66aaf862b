#pragma once
// The event bus: listeners per event kind, called highest priority first. Single-threaded and
// re-entrant: listeners may add, remove and dispatch while they are called; each running dispatch
// walks with its own cursor so it never skips a listener or calls one twice.
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/events/AppEvent.h"
#include "core/events/DispatchIterator.h"
#include "core/events/IEventDispatcher.h"

namespace Core::Events {

class EventDispatcher : public IEventDispatcher {
public:
    /// `owner`, when given, makes every dispatched event without a target carry this dispatcher.
    explicit EventDispatcher(IEventDispatcher* owner = nullptr) : targetDispatcher(owner) {}
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void AddEventListener(AppEventType type, const EventListener& listener,
                          std::int32_t priority = 0) override;
    void RemoveEventListener(AppEventType type, const EventListener& listener = {}) override;
    void RemoveAllEventListeners() override;
    void DispatchEvent(AppEvent* evt) override;
    bool HasListener(AppEventType type) const override;

private:
    using CursorList = std::vector<std::shared_ptr<DispatchIterator>>;

    static void AddEventListenerByPriority(ListenerList& list, std::shared_ptr<Listener> listener);
    static void RemoveAt(ListenerList& list, CursorList& cursors, size_t position);
    void DropTypeIfEmpty(AppEventType type);

    // Both maps exist only while something is registered; a type is a key of both exactly when
    // it has at least one listener. The first cursor of a type is its resident one; more exist
    // only while a dispatch of the type runs inside another. Lists are shared so that a dispatch
    // in progress keeps walking its list even after everything was removed.
    std::unique_ptr<std::unordered_map<AppEventType, std::shared_ptr<ListenerList>>> eventMap;
    std::unique_ptr<std::unordered_map<AppEventType, std::shared_ptr<CursorList>>> iterators;
    IEventDispatcher* targetDispatcher;
};

}  // namespace Core::Events
