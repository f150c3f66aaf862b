#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

namespace {

struct LifecycleState {
    // Live behaviours. A slot empties when its behaviour stops being live, and the list closes up
    // only when no pass walks it, so that destroying during a pass never leaves a dangling entry.
    std::vector<MonoBehaviour*> updateList;
    // The live behaviours whose Update, or LateUpdate, may be their own, in the same order.
    std::vector<MonoBehaviour*> updaters;
    std::vector<MonoBehaviour*> lateUpdaters;
    int passDepth = 0;
    bool hasHoles = false;
    std::vector<WeakRef<MonoBehaviour>> startQueue;
    std::vector<WeakRef<Object>> destroyQueue;
    int holdDepth = 0;
    bool releasing = false;
    std::vector<WeakRef<GameObject>> held;
};

LifecycleState& S() {
    static LifecycleState state;
    return state;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Pre-order, as weak references: hooks run while walking the list may destroy any of it.
void CollectSubtree(GameObject& root, std::vector<WeakRef<GameObject>>& out) {
    out.emplace_back(&root);
    const Transform* t = root.transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(*t->GetChild(i)->gameObject(), out);
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    const Transform* t = root.transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(*t->GetChild(i)->gameObject(), out);
}

std::vector<WeakRef<Component>> Snapshot(const GameObject& go) {
    std::vector<WeakRef<Component>> snapshot;
    snapshot.reserve(go.components().size());
    for (const auto& c : go.components()) snapshot.emplace_back(c.get());
    return snapshot;
}

}  // namespace

Lifecycle::Hold::Hold() {
    ++S().holdDepth;
}

Lifecycle::Hold::~Hold() {
    if (--S().holdDepth == 0) ReleaseHeld();
}

void Lifecycle::ReleaseHeld() {
    LifecycleState& s = S();
    // A hold taken and ended inside a hook run from here leaves the rest to this loop.
    if (s.releasing) return;
    s.releasing = true;
    for (std::size_t i = 0; i < s.held.size(); ++i) {
        GameObject* go = s.held[i].get();
        if (go == nullptr) continue;
        for (const WeakRef<Component>& c : Snapshot(*go)) {
            if (Component* component = c.get()) Reconcile(*component);
        }
    }
    s.held.clear();
    s.releasing = false;
}

bool Lifecycle::HasPendingWork() {
    const LifecycleState& s = S();
    const auto alive = [](const auto& ref) { return ref.get() != nullptr; };
    return std::any_of(s.startQueue.begin(), s.startQueue.end(), alive) ||
           std::any_of(s.destroyQueue.begin(), s.destroyQueue.end(), alive);
}

int Lifecycle::liveBehaviourCount() {
    const auto& list = S().updateList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const MonoBehaviour* b) { return b != nullptr; }));
}

void Lifecycle::CallHook(Component& component, std::string_view hook, void (*call)(MonoBehaviour&)) {
    WeakRef<Component> alive(&component);
    try {
        call(static_cast<MonoBehaviour&>(component));
    } catch (...) {
        const std::string what = Describe(std::current_exception());
        const std::string name = alive ? alive->name() : std::string("(destroyed)");
        Debug::LogError(std::string(hook) + " of '" + name + "' failed: " + what);
    }
}

void Lifecycle::Refresh(GameObject& root) {
    // Flags first, for the whole subtree, so that every hook sees the final state.
    struct Flags {
        static void Set(GameObject& go, bool parentActive) {
            go.activeInHierarchy_ = go.activeSelf_ && parentActive && !go.destroying_;
            const Transform* t = go.transform_;
            for (int i = 0; i < t->childCount(); ++i)
                Set(*t->GetChild(i)->gameObject(), go.activeInHierarchy_);
        }
    };
    const Transform* parent = root.transform_->parent();
    Flags::Set(root, parent == nullptr || parent->gameObject()->activeInHierarchy_);

    std::vector<WeakRef<GameObject>> order;
    CollectSubtree(root, order);
    for (const WeakRef<GameObject>& ref : order) {
        GameObject* go = ref.get();
        if (go == nullptr) continue;
        for (const WeakRef<Component>& c : Snapshot(*go)) {
            if (Component* component = c.get()) Reconcile(*component);
        }
    }
}

void Lifecycle::Reconcile(Component& component) {
    LifecycleState& s = S();
    GameObject* go = component.gameObject_;
    if (go == nullptr) return;
    const bool active = go->activeInHierarchy_ && !go->destroying_ && !component.destroying_;
    if (!active) {
        if (component.live_) StopBeingLive(component);
        return;
    }
    const bool isBehaviour = component.kind_ != Component::Kind::Plain;
    const bool wantsLive = isBehaviour && static_cast<Behaviour&>(component).enabled_;
    if (s.holdDepth > 0 && (!component.awoken_ || (wantsLive && !component.live_))) {
        // Waking waits until the tree being built is complete.
        s.held.emplace_back(go);
        return;
    }
    if (!component.awoken_) {
        component.awoken_ = true;
        if (component.kind_ == Component::Kind::Mono) {
            WeakRef<Component> alive(&component);
            CallHook(component, "Awake", [](MonoBehaviour& b) { b.Awake(); });
            if (!alive) return;
        }
    }
    if (!isBehaviour) return;
    // Awake may have switched things; decide on the state as it is now.
    const bool live = component.gameObject_->activeInHierarchy_ && !component.gameObject_->destroying_ &&
                      !component.destroying_ && static_cast<Behaviour&>(component).enabled_;
    if (live && !component.live_)
        GoLive(component);
    else if (!live && component.live_)
        StopBeingLive(component);
}

void Lifecycle::GoLive(Component& component) {
    LifecycleState& s = S();
    component.live_ = true;
    if (component.kind_ == Component::Kind::Mono) {
        auto& mono = static_cast<MonoBehaviour&>(component);
        component.updateSlot_ = static_cast<int>(s.updateList.size());
        s.updateList.push_back(&mono);
        if (mono.ownUpdate_) {
            mono.updaterSlot_ = static_cast<int>(s.updaters.size());
            s.updaters.push_back(&mono);
        }
        if (mono.ownLateUpdate_) {
            mono.lateUpdaterSlot_ = static_cast<int>(s.lateUpdaters.size());
            s.lateUpdaters.push_back(&mono);
        }
        if (!component.started_) s.startQueue.emplace_back(&mono);
    }
    WeakRef<Component> alive(&component);
    try {
        static_cast<Behaviour&>(component).OnEnable();
    } catch (...) {
        const std::string what = Describe(std::current_exception());
        Debug::LogError("OnEnable of '" + (alive ? alive->name() : std::string("(destroyed)")) +
                        "' failed: " + what);
    }
}

void Lifecycle::StopBeingLive(Component& component) {
    LifecycleState& s = S();
    component.live_ = false;
    if (component.updateSlot_ >= 0) {
        s.updateList[static_cast<std::size_t>(component.updateSlot_)] = nullptr;
        component.updateSlot_ = -1;
        // Closed up by the next pass, so that switching many objects off stays linear.
        s.hasHoles = true;
    }
    if (component.kind_ == Component::Kind::Mono) {
        auto& mono = static_cast<MonoBehaviour&>(component);
        Vacate(s.updaters, mono.updaterSlot_);
        Vacate(s.lateUpdaters, mono.lateUpdaterSlot_);
    }
    WeakRef<Component> alive(&component);
    try {
        static_cast<Behaviour&>(component).OnDisable();
    } catch (...) {
        const std::string what = Describe(std::current_exception());
        Debug::LogError("OnDisable of '" + (alive ? alive->name() : std::string("(destroyed)")) +
                        "' failed: " + what);
    }
    if (alive && component.kind_ == Component::Kind::Mono) {
        auto& mono = static_cast<MonoBehaviour&>(component);
        if (mono.routineCount_ > 0) RoutineScheduler::StopAll(mono);
    }
}

void Lifecycle::CloseUp() {
    LifecycleState& s = S();
    if (s.passDepth > 0 || !s.hasHoles) return;
    std::size_t out = 0;
    for (MonoBehaviour* b : s.updateList) {
        if (b == nullptr) continue;
        static_cast<Component*>(b)->updateSlot_ = static_cast<int>(out);
        s.updateList[out++] = b;
    }
    s.updateList.resize(out);
    CloseUp(s.updaters, &MonoBehaviour::updaterSlot_);
    CloseUp(s.lateUpdaters, &MonoBehaviour::lateUpdaterSlot_);
    s.hasHoles = false;
}

void Lifecycle::CloseUp(std::vector<MonoBehaviour*>& list, int MonoBehaviour::*slot) {
    std::size_t out = 0;
    for (MonoBehaviour* b : list) {
        if (b == nullptr) continue;
        b->*slot = static_cast<int>(out);
        list[out++] = b;
    }
    list.resize(out);
}

void Lifecycle::Vacate(std::vector<MonoBehaviour*>& list, int& slot) {
    if (slot < 0) return;
    list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    S().hasHoles = true;
}

void Lifecycle::RunStarts() {
    LifecycleState& s = S();
    // By index: a Start may make new behaviours, whose Start then runs in this same pass.
    for (std::size_t i = 0; i < s.startQueue.size(); ++i) {
        MonoBehaviour* b = s.startQueue[i].get();
        if (b == nullptr) continue;
        Component& c = *b;
        if (c.started_ || !c.live_) continue;
        c.started_ = true;
        CallHook(c, "Start", [](MonoBehaviour& m) { m.Start(); });
    }
    s.startQueue.clear();
}

void Lifecycle::RunPass(std::string_view hook, void (*call)(MonoBehaviour&), bool startedOnly) {
    RunPass(hook, call, startedOnly, S().updateList, nullptr, nullptr);
}

void Lifecycle::RunPass(std::string_view hook, void (*call)(MonoBehaviour&), bool startedOnly,
                        std::vector<MonoBehaviour*>& list, bool MonoBehaviour::*own,
                        int MonoBehaviour::*slot) {
    LifecycleState& s = S();
    ++s.passDepth;
    // Up to the count at the start: behaviours that go live during the pass wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* b = list[i];
        if (b == nullptr || (startedOnly && !static_cast<Component*>(b)->started_)) continue;
        try {
            call(*b);
        } catch (...) {
            const std::string what = Describe(std::current_exception());
            // A behaviour still in its slot is alive; an emptied slot may mean it is gone.
            const std::string name = list[i] == b ? b->name() : std::string("(destroyed)");
            std::string message(hook);
            message += " of '";
            message += name;
            message += "' failed: ";
            message += what;
            Debug::LogError(message);
        }
        // One whose hook turned out to be the base's is left out of this pass from now on.
        if (own != nullptr && list[i] == b && !(b->*own)) Vacate(list, b->*slot);
    }
    --s.passDepth;
    CloseUp();
}

void Lifecycle::RunUpdates() {
    RunPass(
        "Update", [](MonoBehaviour& b) { b.Update(); }, true, S().updaters, &MonoBehaviour::ownUpdate_,
        &MonoBehaviour::updaterSlot_);
}

void Lifecycle::RunLateUpdates() {
    RunPass(
        "LateUpdate", [](MonoBehaviour& b) { b.LateUpdate(); }, true, S().lateUpdaters,
        &MonoBehaviour::ownLateUpdate_, &MonoBehaviour::lateUpdaterSlot_);
}

void Lifecycle::BroadcastApplicationPause(bool paused) {
    // Every live behaviour hears it, started or not.
    if (paused)
        RunPass(
            "OnApplicationPause", [](MonoBehaviour& b) { b.OnApplicationPause(true); }, false);
    else
        RunPass(
            "OnApplicationPause", [](MonoBehaviour& b) { b.OnApplicationPause(false); }, false);
}

void Lifecycle::BroadcastApplicationQuit() {
    RunPass(
        "OnApplicationQuit", [](MonoBehaviour& b) { b.OnApplicationQuit(); }, false);
}

void Lifecycle::BroadcastApplicationFocus(bool focused) {
    if (focused)
        RunPass(
            "OnApplicationFocus", [](MonoBehaviour& b) { b.OnApplicationFocus(true); }, false);
    else
        RunPass(
            "OnApplicationFocus", [](MonoBehaviour& b) { b.OnApplicationFocus(false); }, false);
}

void Lifecycle::Queue(Object& object) {
    S().destroyQueue.emplace_back(&object);
}

void Lifecycle::ProcessDestroyQueue() {
    LifecycleState& s = S();
    // By index: OnDestroy may queue more, which go in this same pass.
    for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
        Object* object = s.destroyQueue[i].get();
        if (object != nullptr) Object::DestroyImmediate(object);
    }
    s.destroyQueue.clear();
}

void Lifecycle::Teardown(Component& component) {
    GameObject* go = component.gameObject_;
    if (go == nullptr || go->destroying_ || component.destroying_) return;
    if (&component == go->transform_) {
        Debug::LogWarning("The transform of '" + go->name() + "' cannot be destroyed on its own");
        return;
    }
    component.destroying_ = true;
    WeakRef<Component> alive(&component);
    if (component.live_) StopBeingLive(component);
    if (alive && component.awoken_ && component.kind_ == Component::Kind::Mono) {
        CallHook(component, "OnDestroy", [](MonoBehaviour& b) { b.OnDestroy(); });
    }
    if (!alive) return;
    auto& list = go->components_;
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (found == list.end()) return;
    // Out of the list before it dies, so that its destructor sees a consistent object.
    std::unique_ptr<Component> doomed = std::move(*found);
    list.erase(found);
    doomed.reset();
}

void Lifecycle::Teardown(GameObject& root) {
    if (root.destroying_) return;
    root.tearingDown_ = true;
    std::vector<GameObject*> doomed;
    CollectSubtree(root, doomed);
    for (GameObject* go : doomed) go->destroying_ = true;
    // The objects cannot go away meanwhile (destroying them again is ignored), but their
    // component lists may change, so each list is read afresh.
    for (GameObject* go : doomed) {
        go->activeInHierarchy_ = false;
        for (const WeakRef<Component>& c : Snapshot(*go)) {
            Component* component = c.get();
            if (component != nullptr && component->live_) StopBeingLive(*component);
        }
    }
    for (GameObject* go : doomed) {
        for (const WeakRef<Component>& c : Snapshot(*go)) {
            Component* component = c.get();
            if (component == nullptr || !component->awoken_ || component->kind_ != Component::Kind::Mono)
                continue;
            component->awoken_ = false;
            CallHook(*component, "OnDestroy", [](MonoBehaviour& b) { b.OnDestroy(); });
        }
    }
    Unlink(root);
    DeleteTree(&root);
}

void Lifecycle::Unlink(GameObject& object) {
    Transform* t = object.transform_;
    if (t->parent_ != nullptr) {
        Transform::Leave(t->parent_->children_, t);
        ++t->parent_->childrenVersion_;
        t->parent_ = nullptr;
    } else if (object.scene_ != nullptr) {
        Transform::Leave(object.scene_->roots_, t);
    }
}

void Lifecycle::DeleteTree(GameObject* object) {
    // Children first, including any made under the tree by its own OnDestroy. A child whose own
    // teardown is still running further up the call stack (its hook destroyed this ancestor) is
    // only let go: that teardown finishes and deletes it.
    Transform* t = object->transform_;
    while (!t->children_.empty()) {
        Transform* child = t->children_.back();
        t->children_.pop_back();
        ++t->childrenVersion_;
        child->parent_ = nullptr;
        if (!child->gameObject()->tearingDown_) DeleteTree(child->gameObject());
    }
    delete object;
}

void Lifecycle::Clear() {
    LifecycleState& s = S();
    s.startQueue.clear();
    s.destroyQueue.clear();
    s.held.clear();
    CloseUp();
}

}  // namespace engine
