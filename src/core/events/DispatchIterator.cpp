#include "core/events/DispatchIterator.h"

#include <algorithm>

namespace Core::Events {

void DispatchIterator::Reset(std::shared_ptr<ListenerList> newList) {
    list = std::move(newList);
    isCopy = false;
    index = 0;
}

void DispatchIterator::Copy() {
    if (isCopy) return;
    list = std::make_shared<ListenerList>(*list);
    isCopy = true;
}

bool DispatchIterator::HasNext() const {
    return index < static_cast<std::int32_t>(list->size());
}

std::shared_ptr<Listener> DispatchIterator::Next() {
    return (*list)[static_cast<size_t>(index++)];
}

void DispatchIterator::Remove(const std::shared_ptr<Listener>& listener, std::int32_t listIndex) {
    if (!active_) return;
    if (!isCopy) {
        // Removing an entry already called shifts the rest down by one; step back so that the
        // next listener keeps its turn.
        if (listIndex < index) --index;
        return;
    }
    // On a copy the positions differ from the live list: find the same record.
    auto found = std::find(list->begin(), list->end(), listener);
    if (found == list->end()) return;
    if (found - list->begin() < index) --index;
    list->erase(found);
}

}  // namespace Core::Events
