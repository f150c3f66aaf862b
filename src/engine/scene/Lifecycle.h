#pragma once
// Runs the hooks of every component: the per-frame passes the frame loop calls in order, the
// application notifications, and the waking, switching and tearing down that changes to the scene
// cause. Safe against objects made, switched or destroyed from inside any hook.
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Object;

class Lifecycle {
public:
    /// Start of every live behaviour that has not started yet (also those made by another's Start).
    static void RunStarts();
    /// Update of every started live behaviour; those made or enabled during the pass wait for the next frame.
    static void RunUpdates();
    static void RunLateUpdates();
    /// Destroys what Object::Destroy queued, including what OnDestroy queues meanwhile.
    static void ProcessDestroyQueue();

    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationQuit();
    static void BroadcastApplicationFocus(bool focused);

    /// While one of these lives, new and newly active objects do not wake: Awake and OnEnable wait
    /// until the last hold ends, so that a tree is complete (fields wired) before its scripts run.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    /// Behaviours waiting for their Start, or objects waiting to be destroyed: the next frame has
    /// work even if nothing else moves.
    static bool HasPendingWork();
    /// Live behaviours in the update list (for tests and the frame statistics).
    static int liveBehaviourCount();

private:
    friend class Behaviour;
    friend class GameObject;
    friend class MonoBehaviour;
    friend class Object;
    friend class SceneManager;
    friend class Transform;

    // Recomputes activeInHierarchy below `root` and brings every component of the subtree to the
    // state that it implies.
    static void Refresh(GameObject& root);
    // Brings one component to the state its object and enabled flag imply.
    static void Reconcile(Component& component);
    static void Queue(Object& object);
    static void Teardown(GameObject& object);
    static void Teardown(Component& component);
    // Forgets every queue (all objects are gone).
    static void Clear();

    static void GoLive(Component& component);
    static void StopBeingLive(Component& component);
    static void CallHook(Component& component, std::string_view hook, void (*call)(MonoBehaviour&));
    static void RunPass(std::string_view hook, void (*call)(MonoBehaviour&), bool startedOnly);
    // A pass over `list`; with `own`, a behaviour whose flag the call cleared leaves the list.
    static void RunPass(std::string_view hook, void (*call)(MonoBehaviour&), bool startedOnly,
                        std::vector<MonoBehaviour*>& list, bool MonoBehaviour::*own,
                        int MonoBehaviour::*slot);
    static void CloseUp();
    static void CloseUp(std::vector<MonoBehaviour*>& list, int MonoBehaviour::*slot);
    // Empties a behaviour's place in a pass list; the list closes up after the pass.
    static void Vacate(std::vector<MonoBehaviour*>& list, int& slot);
    static void ReleaseHeld();
    static void Unlink(GameObject& object);
    static void DeleteTree(GameObject* object);
};

}  // namespace engine
