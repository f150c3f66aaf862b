/*
 * Checks deferred and immediate destruction through weak references, which have to read as empty
 * once their object is gone. The tests drive the engine's static passes by hand, so each can look
 * at the state between a request to destroy and the pass that carries it out. Actor lets a test
 * run code in the middle of the update pass, where objects are destroyed or created while the
 * engine walks them.
 */
#include "engine/scene/WeakRef.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::Object;
using engine::WeakRef;
using namespace enginetest;

using DestroyTest = SceneTest;

namespace {

// Does something to other objects during its Update.
class Actor : public engine::MonoBehaviour {
public:
    std::function<void(Actor&)> onUpdate;
    int updates = 0;

protected:
    void Update() override {
        // Counted before the callback, which may destroy this very actor; no member is touched
        // after it returns.
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
};

}  // namespace

TEST_F(DestroyTest, WeakReferencesEmptyAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* recorder = child->AddComponent<Recorder>();
    WeakRef<GameObject> parentRef = parent;
    WeakRef<GameObject> childRef = child;
    WeakRef<Recorder> componentRef = recorder;
    WeakRef<engine::Component> asBase = componentRef;

    Object::Destroy(parent);
    // A second request for an object already queued must change nothing.
    Object::Destroy(parent);
    EXPECT_TRUE(parentRef && childRef && componentRef) << "still there until the frame ends";
    EXPECT_TRUE(parent->destroyRequested());
    engine::Lifecycle::ProcessDestroyQueue();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(asBase.get(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, DestroyImmediateEmptiesAtOnce) {
    GameObject* go = GameObject::Create("a");
    WeakRef<GameObject> ref = go;
    Object::Destroy(go);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    engine::Lifecycle::ProcessDestroyQueue();  // the queued entry must be skipped safely
    WeakRef<GameObject> none;
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
}

TEST_F(DestroyTest, DestroyingOthersAndSelfDuringUpdateIsSafe) {
    // Each row: who the first actor destroys, and how; the frame must finish cleanly.
    struct Case {
        const char* what;
        bool immediate;
        bool self;
        // Compared only when the victim is the second actor. A deferred destroy leaves it its
        // update, 1; an immediate one empties the reference before its turn, which reads as 0.
        int victimUpdatesThisFrame;
    };
    const Case cases[] = {
        {"deferred destroy of a later one", false, false, 1},
        {"immediate destroy of a later one", true, false, 0},
        {"deferred destroy of itself", false, true, 1},
        {"immediate destroy of itself", true, true, 0},
    };
    for (const Case& c : cases) {
        auto* first = GameObject::Create("first")->AddComponent<Actor>();
        auto* second = GameObject::Create("second")->AddComponent<Actor>();
        engine::Lifecycle::RunStarts();
        WeakRef<Actor> victim = c.self ? first : second;
        // Captures this iteration's locals by reference, so the callback must not run once the
        // iteration is over; UnloadAll at its end removes the actors.
        first->onUpdate = [&](Actor&) {
            if (c.immediate)
                Object::DestroyImmediate(victim->gameObject());
            else
                Object::Destroy(victim->gameObject());
        };
        WeakRef<Actor> other = c.self ? second : first;
        engine::Lifecycle::RunUpdates();
        if (!c.self) {
            EXPECT_EQ(victim ? victim->updates : 0, c.victimUpdatesThisFrame) << c.what;
        }
        engine::Lifecycle::RunLateUpdates();
        engine::Lifecycle::ProcessDestroyQueue();
        EXPECT_FALSE(victim) << c.what;
        ASSERT_TRUE(other) << c.what;
        // The surviving first actor would reach through the now empty victim on its next update,
        // so its callback goes first.
        if (other.get() == first) first->onUpdate = nullptr;
        engine::Lifecycle::RunUpdates();
        // One update from each of the two RunUpdates calls.
        EXPECT_EQ(other->updates, 2) << c.what;
        engine::SceneManager::UnloadAll();
    }
}

TEST_F(DestroyTest, ObjectsMadeDuringUpdateStartNextFrame) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Actor>();
    // Gets the spawner's own first frame out of the way, so only the spawned object's hooks are in
    // question below.
    RunFramePasses();
    spawner->onUpdate = [](Actor& self) {
        GameObject::Create("spawned")->AddComponent<Recorder>("s");
        self.onUpdate = nullptr;
    };
    RunFramePasses();
    // Waking happens inside AddComponent, but the frame already under way gives the newcomer no
    // Start, Update or LateUpdate.
    EXPECT_EQ(Take(), (Lines{"s:Awake", "s:OnEnable"}));
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"s:Start", "s:Update", "s:LateUpdate"}));
}

TEST_F(DestroyTest, OnDestroyMayDestroyMoreInTheSamePass) {
    class Chain : public engine::MonoBehaviour {
    public:
        GameObject* next = nullptr;

    protected:
        // Queues the next object while the queue is being worked off; the single
        // ProcessDestroyQueue call below must take it too.
        void OnDestroy() override { Object::Destroy(next); }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Chain>()->next = b;
    WeakRef<GameObject> bRef = b;
    Object::Destroy(a);
    engine::Lifecycle::ProcessDestroyQueue();
    EXPECT_FALSE(bRef);
}
