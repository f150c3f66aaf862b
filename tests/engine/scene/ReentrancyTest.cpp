// Hooks that change the scene while the engine is in the middle of changing it: the engine must
// finish its walk without touching what is gone and without running a hook twice.
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/WeakRef.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::Object;
using engine::WeakRef;
using namespace enginetest;

using ReentrancyTest = SceneTest;

namespace {

// Declared ahead because Act takes a Hooked and Hooked in turn holds the Acts.
class Hooked;
using Act = std::function<void(Hooked&)>;
// What a script does in each hook, besides noting it.
struct Acts {
    // Empty by default, so a case names only the hooks it acts in; Run skips an empty one.
    Act awake{}, enable{}, start{}, update{}, disable{}, destroy{};
};

class Hooked : public engine::MonoBehaviour {
public:
    explicit Hooked(std::string label, Acts acts = {}) : label_(std::move(label)), acts_(std::move(acts)) {}

protected:
    void Awake() override { Run("Awake", acts_.awake); }
    void OnEnable() override { Run("OnEnable", acts_.enable); }
    void Start() override { Run("Start", acts_.start); }
    void Update() override { Run("Update", acts_.update); }
    void OnDisable() override { Run("OnDisable", acts_.disable); }
    void OnDestroy() override { Run("OnDestroy", acts_.destroy); }

private:
    // Notes the hook before acting, so hooks set off by the act appear after it in the journal.
    // The exchange moves the act into a temporary that lives until the call returns: the act may
    // destroy this script, and the function being run doesn't go with it. Nothing here touches a
    // member afterwards.
    void Run(const char* hook, Act& act) {
        Journal().push_back(label_ + ":" + hook);
        // Each act runs once, so that a hook that undoes itself does not loop.
        if (act) std::exchange(act, nullptr)(*this);
    }
    std::string label_;
    Acts acts_;
};

}  // namespace

TEST_F(ReentrancyTest, HooksThatChangeTheSceneMidway) {
    struct Case {
        const char* what;
        std::function<void()> build;  // builds, acts, and runs frames
        // The hooks expected since the last Take, in order; cases that call Take themselves drop
        // the lines of their setup.
        Lines journal;
    };
    const Case cases[] = {
        {"Awake destroys its own object at once",
         [] {
             // The script woke but was never enabled, so it gets OnDestroy without OnDisable, and
             // the frame that follows finds nothing to start.
             GameObject::Create("a")->AddComponent<Hooked>(
                 "a", Acts{.awake = [](Hooked& h) { Object::DestroyImmediate(h.gameObject()); }});
             RunFramePasses();
         },
         {"a:Awake", "a:OnDestroy"}},
        {"OnEnable switches its own object off",
         [] {
             GameObject* go = GameObject::Create("a");
             // The switch-off arrives while AddComponent is still enabling the script. OnDisable
             // must follow once, and the frame must not send Start.
             go->AddComponent<Hooked>("a",
                                      Acts{.enable = [](Hooked& h) { h.gameObject()->SetActive(false); }});
             RunFramePasses();
             EXPECT_FALSE(go->activeInHierarchy());
         },
         {"a:Awake", "a:OnEnable", "a:OnDisable"}},
        {"Awake adds another script, which wakes too",
         [] {
             // The new script wakes completely inside the first one's Awake, before the first gets
             // its own OnEnable.
             GameObject::Create("a")->AddComponent<Hooked>(
                 "a", Acts{.awake = [](Hooked& h) { h.gameObject()->AddComponent<Hooked>("b"); }});
             RunFramePasses();
         },
         // b went live first (inside a's Awake), so it runs first from then on.
         {"a:Awake", "b:Awake", "b:OnEnable", "a:OnEnable", "b:Start", "a:Start", "b:Update", "a:Update"}},
        {"switching a parent off, the first child destroys its sibling",
         [] {
             GameObject* parent = GameObject::Create("p");
             // Created in this order so that the walk over the children meets first before second.
             GameObject* first = GameObject::Create("first", parent->transform());
             GameObject* second = GameObject::Create("second", parent->transform());
             second->AddComponent<Hooked>("second");
             first->AddComponent<Hooked>(
                 "first", Acts{.disable = [second](Hooked&) { Object::DestroyImmediate(second); }});
             Take();
             // The walk is at first when second disappears. Destruction sends second its
             // OnDisable, and the walk must neither send another nor touch the removed child.
             parent->SetActive(false);
         },
         {"first:OnDisable", "second:OnDisable", "second:OnDestroy"}},
        {"OnDestroy makes a child under the dying object",
         [] {
             GameObject* go = GameObject::Create("a");
             go->AddComponent<Hooked>(
                 "a", Acts{.destroy = [](Hooked& h) {
                     // The newcomer hangs under an object already being destroyed. It has to go
                     // along with it without ever waking, hence no "late" lines.
                     GameObject::Create("late", h.transform())->AddComponent<Hooked>("late");
                 }});
             Take();
             Object::DestroyImmediate(go);
             EXPECT_EQ(GameObject::Find("late"), nullptr);
         },
         {"a:OnDisable", "a:OnDestroy"}},
        {"Start destroys an object whose Start is still due",
         [] {
             // The victim object is made first, but its script is added after a's, so a's Start
             // comes first and v's is still due when it is destroyed.
             GameObject* victim = GameObject::Create("victim");
             GameObject::Create("a")->AddComponent<Hooked>(
                 "a", Acts{.start = [victim](Hooked&) { Object::DestroyImmediate(victim); }});
             victim->AddComponent<Hooked>("v");
             Take();
             RunFramePasses();
         },
         {"a:Start", "v:OnDisable", "v:OnDestroy", "a:Update"}},
        {"Update moves a later object under a switched-off parent",
         [] {
             GameObject* off = GameObject::Create("off");
             off->SetActive(false);
             GameObject* later = GameObject::Create("later");
             GameObject::Create("a")->AddComponent<Hooked>(
                 "a",
                 Acts{.update = [later, off](Hooked&) { later->transform()->SetParent(off->transform()); }});
             // Goes live after a, so its update would come later in the same pass. Moving it under
             // the switched-off parent disables it on the spot and it loses that update, though it
             // already had its Start.
             later->AddComponent<Hooked>("l");
             Take();
             RunFramePasses();
         },
         {"a:Start", "l:Start", "a:Update", "l:OnDisable"}},
        {"a child's OnDisable destroys its parent while the child is being destroyed",
         [] {
             // A chain p, c, g, with the destruction begun in the middle.
             GameObject* parent = GameObject::Create("p");
             parent->AddComponent<Hooked>("p");
             GameObject* child = GameObject::Create("c", parent->transform());
             GameObject* grandchild = GameObject::Create("g", child->transform());
             grandchild->AddComponent<Hooked>("g");
             child->AddComponent<Hooked>(
                 "c", Acts{.disable = [parent](Hooked&) { Object::DestroyImmediate(parent); }});
             WeakRef<GameObject> childRef = child;
             Take();
             // c's OnDisable starts a second destruction from above, which takes in p, c and g. It
             // disables only p and g, since c has had its turn, and sends OnDestroy from the top
             // down. When control returns here, the outer destruction must not repeat any of it.
             Object::DestroyImmediate(child);
             EXPECT_FALSE(childRef);
             EXPECT_EQ(GameObject::Find("p"), nullptr);
         },
         {"c:OnDisable", "p:OnDisable", "g:OnDisable", "p:OnDestroy", "c:OnDestroy", "g:OnDestroy"}},
        {"an object destroyed twice in one frame goes once",
         [] {
             GameObject* go = GameObject::Create("a");
             // Both acts ask for the destruction again while it is under way, once queued and once
             // immediate.
             go->AddComponent<Hooked>(
                 "a", Acts{.disable = [](Hooked& h) { Object::Destroy(h.gameObject()); },
                           .destroy = [](Hooked& h) { Object::DestroyImmediate(h.gameObject()); }});
             Take();
             Object::Destroy(go);
             Object::DestroyImmediate(go);
             // The queue still names an object that is already gone, and must pass over it.
             engine::Lifecycle::ProcessDestroyQueue();
         },
         {"a:OnDisable", "a:OnDestroy"}},
    };
    for (const Case& c : cases) {
        // Clears whatever unloading the previous case may have noted, so that each case starts
        // with an empty journal.
        Take();
        c.build();
        EXPECT_EQ(Take(), c.journal) << c.what;
        engine::SceneManager::UnloadAll();
        // A behaviour still counted after everything is unloaded would mean that one of the
        // interrupted walks left it in the engine's lists.
        EXPECT_EQ(engine::Lifecycle::liveBehaviourCount(), 0) << c.what;
    }
}
