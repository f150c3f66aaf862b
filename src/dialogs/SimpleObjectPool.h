#pragma once
// A stack of reusable components of one type, shared by the whole process: pushed items are
// deactivated and kept, popped ones reactivated; a template makes new ones when the stack is empty.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

namespace jigsaw {

template <typename T>
class SimpleObjectPool {
public:
    static inline engine::WeakRef<T> simpleTemplate;
    static inline std::vector<engine::WeakRef<T>> objectStack;

    static bool HasObjectTemplate() { return simpleTemplate.get() != nullptr; }
    /// An absent template keeps the current one.
    static void AddObjectTemplate(T* objectTemplate) {
        if (objectTemplate != nullptr) simpleTemplate = objectTemplate;
    }

    /// The newest stacked item that still exists (it keeps its parent), else a copy of the
    /// template under `parent`; activated. nullptr without either.
    static T* PopObject(engine::Transform* parent) {
        T* item = nullptr;
        while (item == nullptr && !objectStack.empty()) {
            item = objectStack.back().get();
            objectStack.pop_back();
            if (item != nullptr && item->destroyRequested()) item = nullptr;
        }
        if (item == nullptr) {
            const T* original = simpleTemplate.get();
            if (original == nullptr) return nullptr;
            item = engine::Object::Instantiate(original, parent, false);
        }
        item->gameObject()->SetActive(true);
        return item;
    }

    /// Deactivates `item` and stacks it; an absent item is ignored.
    static void PushObject(T* item) {
        if (item == nullptr || item->destroyRequested()) return;
        item->gameObject()->SetActive(false);
        objectStack.emplace_back(item);
    }
};

}  // namespace jigsaw
