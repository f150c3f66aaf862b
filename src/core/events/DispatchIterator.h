#pragma once
// The cursor of one running dispatch over a type's listeners. It keeps the dispatch consistent
// while listeners are added or removed under it.
#include <cstdint>
#include <memory>

#include "core/events/Listener.h"

namespace Core::Events {

class DispatchIterator {
public:
    explicit DispatchIterator(std::shared_ptr<ListenerList> list) : list(std::move(list)) {}

    /// Points at `list` again from the front; `Active` is left as it is.
    void Reset(std::shared_ptr<ListenerList> list);
    /// Switches to a private copy of the list (once), so listeners added now are not called.
    void Copy();
    bool HasNext() const;
    /// The entry at `index` (possibly empty), then advances.
    std::shared_ptr<Listener> Next();
    /// Told that `listener` at position `listIndex` of the live list is about to be removed.
    void Remove(const std::shared_ptr<Listener>& listener, std::int32_t listIndex);

    void Start() { active_ = true; }
    void Stop() { active_ = false; }
    bool Active() const { return active_; }

    std::shared_ptr<ListenerList> list;
    std::int32_t index = 0;
    bool isCopy = false;

private:
    bool active_ = false;
};

}  // namespace Core::Events
