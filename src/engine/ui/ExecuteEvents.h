#pragma once
// Delivers a notification to the handlers of one object, or finds the nearest object up the
// parent chain that handles it (a drag on a button inside a scroll view reaches the scroll view).
#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class ExecuteEvents {
public:
    /// Whether a live (enabled) component of `go` takes notifications of kind `Handler`.
    template <typename Handler>
    static bool CanHandle(const GameObject* go) {
        if (go == nullptr || !go->activeInHierarchy()) return false;
        for (const auto& component : go->components()) {
            if (dynamic_cast<const Handler*>(component.get()) != nullptr && Live(component.get()))
                return true;
        }
        return false;
    }

    /// `go` or its nearest ancestor that handles `Handler`, or none.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    /// Calls `call(handler)` on every live handler of `go`; answers whether there was one. The
    /// handlers are collected first, so that a handler may add or remove components safely.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* go, Call call) {
        if (go == nullptr || !go->activeInHierarchy()) return false;
        // A few handlers fit on the stack: a drag delivers one of these every frame.
        std::array<Handler*, 8> few{};
        std::vector<Handler*> many;
        size_t count = 0;
        for (const auto& component : go->components()) {
            if (auto* handler = dynamic_cast<Handler*>(component.get());
                handler != nullptr && Live(component.get())) {
                if (count < few.size())
                    few[count] = handler;
                else
                    many.push_back(handler);
                ++count;
            }
        }
        for (size_t i = 0; i < count && i < few.size(); ++i) call(*few[i]);
        for (Handler* handler : many) call(*handler);
        return count > 0;
    }

    /// Execute on the nearest handler up from `go`; answers the object that handled it.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* go, Call call) {
        GameObject* target = GetEventHandler<Handler>(go);
        if (target != nullptr) Execute<Handler>(target, call);
        return target;
    }

private:
    static bool Live(const Component* c) {
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(c)) return behaviour->isActiveAndEnabled();
        return true;
    }
};

}  // namespace engine::ui
