/*
 * Keeps one priority-ordered listener list per event type, paired with the cursors that walk it. A
 * dispatch borrows the type's first cursor, or adds its own when nested, and calls entries until
 * the list ends or the event is cancelled. Changes made meanwhile go through those cursors: adding
 * moves active ones to a copy, and removing lets them adjust their position first. The two maps
 * are created, filled and emptied together, so a type found in one can be looked up in the other
 * unchecked.
 */
#include "core/events/EventDispatcher.h"

#include <algorithm>

namespace Core::Events {

void EventDispatcher::AddEventListener(AppEventType type, const EventListener& listener,
                                       std::int32_t priority) {
    if (listener.empty()) return;
    if (!eventMap) {
        eventMap = std::make_unique<std::unordered_map<AppEventType, std::shared_ptr<ListenerList>>>();
        iterators = std::make_unique<std::unordered_map<AppEventType, std::shared_ptr<CursorList>>>();
    }
    auto found = eventMap->find(type);
    if (found == eventMap->end()) {
        auto list = std::make_shared<ListenerList>();
        list->push_back(std::make_shared<Listener>(listener, priority));
        auto cursors = std::make_shared<CursorList>();
        cursors->push_back(std::make_shared<DispatchIterator>(list));
        eventMap->emplace(type, std::move(list));
        iterators->emplace(type, std::move(cursors));
        return;
    }
    ListenerList& list = *found->second;
    // A listener that is already present keeps its first priority and place, even if the new call
    // asks for another priority.
    if (std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry->Match(listener); }))
        return;
    // Dispatches already under way must not call the newcomer: they move to a copy first.
    for (const auto& cursor : *iterators->at(type)) {
        if (cursor->Active()) cursor->Copy();
    }
    AddEventListenerByPriority(list, std::make_shared<Listener>(listener, priority));
}

void EventDispatcher::AddEventListenerByPriority(ListenerList& list, std::shared_ptr<Listener> listener) {
    // Stopping at the first strictly lower priority keeps equals in order of registration: a new 3
    // in 5, 3, 3, 1 goes just before the 1.
    auto lower = std::find_if(list.begin(), list.end(),
                              [&](const auto& entry) { return entry->Priority < listener->Priority; });
    list.insert(lower, std::move(listener));
}

void EventDispatcher::RemoveEventListener(AppEventType type, const EventListener& listener) {
    if (!eventMap) return;
    auto found = eventMap->find(type);
    if (found == eventMap->end() || !found->second) return;
    // Hold both lists: a cursor told about a removal must not outlive them mid-loop.
    std::shared_ptr<ListenerList> list = found->second;
    std::shared_ptr<CursorList> cursors = iterators->at(type);
    if (listener.empty()) {
        // Going from the back means an erase never shifts a position still to be visited.
        for (size_t p = list->size(); p-- > 0;) RemoveAt(*list, *cursors, p);
    } else {
        auto match = std::find_if(list->begin(), list->end(),
                                  [&](const auto& entry) { return entry->Match(listener); });
        if (match != list->end()) RemoveAt(*list, *cursors, static_cast<size_t>(match - list->begin()));
    }
    DropTypeIfEmpty(type);
}

void EventDispatcher::RemoveAt(ListenerList& list, CursorList& cursors, size_t position) {
    std::shared_ptr<Listener> entry = list[position];
    // Cursors must hear of the removal before the erase, while the position still describes the
    // live list. A cursor at index 2 steps back to 1 when entry 0 goes, because the next listener
    // moves there.
    for (const auto& cursor : cursors) cursor->Remove(entry, static_cast<std::int32_t>(position));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
}

void EventDispatcher::DropTypeIfEmpty(AppEventType type) {
    auto found = eventMap->find(type);
    if (found == eventMap->end() || !found->second->empty()) return;
    // Both entries go together; an event type left in only one map would break the paired lookups.
    eventMap->erase(found);
    iterators->erase(type);
    if (eventMap->empty()) {
        eventMap.reset();
        iterators.reset();
    }
}

// Cursors are not told here, so a dispatch already running goes on through the list it holds.
void EventDispatcher::RemoveAllEventListeners() {
    eventMap.reset();
    iterators.reset();
}

bool EventDispatcher::HasListener(AppEventType type) const {
    // The key alone is proof enough, since a type is dropped as soon as its last listener is
    // removed.
    return eventMap && eventMap->contains(type);
}

void EventDispatcher::DispatchEvent(AppEvent* evt) {
    if (evt == nullptr || !eventMap) return;
    auto found = eventMap->find(evt->Type());
    if (found == eventMap->end() || !found->second) return;
    if (targetDispatcher != nullptr && evt->Target == nullptr) evt->Target = this;

    // These local shared pointers keep the list and cursors alive if a listener unregisters
    // everything during the loop.
    std::shared_ptr<ListenerList> list = found->second;
    std::shared_ptr<CursorList> cursors = iterators->at(evt->Type());
    std::shared_ptr<DispatchIterator> cursor = cursors->front();
    if (cursor->Active()) {
        // A dispatch of this type is running further up the stack: walk with a cursor of our own.
        cursor = std::make_shared<DispatchIterator>(list);
        cursors->push_back(cursor);
    }

    // The cursor is put back even when a listener throws, so the bus stays usable afterwards.
    struct Finish {
        const std::shared_ptr<CursorList>& cursors;
        const std::shared_ptr<DispatchIterator>& cursor;
        const std::shared_ptr<ListenerList>& list;
        ~Finish() {
            cursor->Stop();
            if (cursors->front() == cursor) {
                // The first cursor stays for the next dispatch, so it is rewound and put back on
                // the shared list, dropping any copy it had moved to.
                cursor->Reset(list);
            } else {
                std::erase(*cursors, cursor);
            }
        }
    } finish{cursors, cursor, list};

    cursor->Start();
    while (cursor->HasNext()) {
        // Holding the entry lets a listener unregister itself while its own callback is running.
        std::shared_ptr<Listener> entry = cursor->Next();
        if (!entry) continue;
        entry->Callback(*evt);
        // The flag is read only after a call, so an event that arrives already cancelled still
        // reaches its first listener.
        if (evt->IsCancelNow) break;
    }
}

}  // namespace Core::Events
