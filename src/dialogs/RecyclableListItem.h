#pragma once
// The component of one item of a recyclable list of T: told once when its object is made, each
// time it is bound to an entry, and each time it goes back to the pool.
#include "dialogs/ClickableListItem.h"

namespace jigsaw {

template <typename T>
class RecyclableListItem : public ClickableListItem {
public:
    /// Once, when a new item object is made.
    virtual void Initialize(const T& dataObject) = 0;
    /// Each time the item is bound to an entry.
    virtual void Setup(const T& dataObject) = 0;
    /// Each time the item goes back to the pool.
    virtual void Removed() = 0;

protected:
    RecyclableListItem() = default;
    RecyclableListItem(const RecyclableListItem& other) = default;
};

}  // namespace jigsaw
