#pragma once
// The list of live objects of one kind (renderers, colliders) that a pass walks every frame.
// Adding and removing cost O(1): each object keeps its own place in the list, and removal moves
// the last entry into the gap, so the order is no order at all.
#include <vector>

namespace engine {

template <typename T>
class LiveList {
public:
    /// Lists `item` unless `place` (the item's own record, -1 when unlisted) says it is listed.
    /// `place` must stay where it is while listed (a member of the item).
    void Add(T* item, int& place) {
        if (place >= 0) return;
        place = static_cast<int>(items_.size());
        items_.push_back(item);
        places_.push_back(&place);
    }
    void Remove(int& place) {
        if (place < 0) return;
        const int last = static_cast<int>(items_.size()) - 1;
        items_[place] = items_[last];
        places_[place] = places_[last];
        *places_[place] = place;
        items_.pop_back();
        places_.pop_back();
        place = -1;
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
    std::vector<int*> places_;
};

}  // namespace engine
