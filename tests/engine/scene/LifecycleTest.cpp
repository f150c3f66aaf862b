/*
 * Pins down which hooks a behaviour gets, in what order, and which it is spared. Recorder writes
 * each hook to a shared journal; Take hands over the lines gathered so far and empties it, so
 * every comparison covers only what happened since the last Take. RunFramePasses plays one whole
 * frame: starts, updates, late updates, then the destroy queue. Waking, enabling and disabling
 * don't wait for a frame but happen inside the call that causes them.
 */
#include "engine/core/Debug.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::Object;
using namespace enginetest;

using LifecycleTest = SceneTest;

TEST_F(LifecycleTest, ActiveObjectRunsEveryHookInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate"}));
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate"}));
    Object::Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    RunFramePasses();
    // The queue is worked off after the updates, so a doomed object still gets one full round
    // before OnDisable and OnDestroy.
    EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    RunFramePasses();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveParentHoldsBackAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    // The child's own switch is on, but the parent's holds the whole branch back, so AddComponent
    // wakes nothing here.
    child->AddComponent<Recorder>("c");
    RunFramePasses();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Woken inside SetActive, before any frame runs.
    EXPECT_EQ(Take(), (Lines{"c:Awake", "c:OnEnable"}));
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"c:Start", "c:Update", "c:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"c:OnDisable"}));
    parent->SetActive(true);
    RunFramePasses();
    // Switching off and on repeats OnEnable but neither Awake nor Start.
    EXPECT_EQ(Take(), (Lines{"c:OnEnable", "c:Update", "c:LateUpdate"})) << "Start runs only once";
}

TEST_F(LifecycleTest, DestroyingTheInactiveSkipsOnDisable) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    go->SetActive(false);
    // Drops the OnDisable that SetActive already caused; destruction must not send it again.
    Take();
    Object::Destroy(go);
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"a:OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoHooksAtAll) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject::Create("child", parent->transform())->AddComponent<Recorder>("c");
    Object::Destroy(parent);
    RunFramePasses();
    // OnDestroy is owed only to a behaviour that once woke, and this one never did.
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButWaitsForEnable) {
    GameObject* go = GameObject::Create("a");
    GameObject* holder = GameObject::Create("holder");
    // Holding the branch back gives time to disable the behaviour before it wakes; on an active
    // object AddComponent would send Awake and OnEnable at once.
    holder->SetActive(false);
    auto* r = GameObject::Create("b", holder->transform())->AddComponent<Recorder>("b");
    r->SetEnabled(false);
    holder->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"b:Awake"}));
    RunFramePasses();
    // Awake depends on the object being active, Start and the updates also on the behaviour being
    // enabled.
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"b:OnEnable"}));
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"b:Start", "b:Update", "b:LateUpdate"}));
    r->SetEnabled(false);
    // Repeating the same value must not send a second OnDisable.
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"b:OnDisable"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
    (void)go;
}

TEST_F(LifecycleTest, ParentsWakeBeforeChildrenAndSleepInTheSameOrder) {
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    root->AddComponent<Recorder>("p");
    GameObject::Create("child", root->transform())->AddComponent<Recorder>("c");
    root->SetActive(true);
    // Each object finishes Awake and OnEnable before the walk goes down to its children.
    EXPECT_EQ(Take(), (Lines{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    Object::Destroy(root);
    RunFramePasses();
    // (Start and the updates come first in this frame.)
    const Lines lines = Take();
    // Needs at least four lines in the journal. This frame gives ten: three hooks for each of the
    // two recorders, then the four of the destruction.
    const Lines tail(lines.end() - 4, lines.end());
    // The whole tree is disabled before anything in it gets OnDestroy, so a hook never finds half
    // of it already torn down.
    EXPECT_EQ(tail, (Lines{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    Take();
    Object::Destroy(r);
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // What remains is the transform, which counts as a component.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, TheTransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create("a");
    // The request is ignored, since an object without a transform would break everything that goes
    // through transform().
    Object::DestroyImmediate(go->transform());
    ASSERT_NE(go->transform(), nullptr);
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, ApplicationNotificationsReachLiveBehaviours) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>("off");
    off->SetActive(false);
    Take();
    // The flag tells the two apart: true is noted as Pause, false as Resume. The switched-off
    // recorder hears none of the three broadcasts.
    engine::Lifecycle::BroadcastApplicationPause(true);
    engine::Lifecycle::BroadcastApplicationPause(false);
    engine::Lifecycle::BroadcastApplicationQuit();
    EXPECT_EQ(Take(), (Lines{"a:Pause", "a:Resume", "a:Quit"}));
}

namespace {

class Thrower : public engine::MonoBehaviour {
protected:
    // The exception must be caught for each behaviour separately; if it left the update pass, the
    // good recorder below would lose its turn.
    void Update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndOthersStillRun) {
    std::vector<std::string> log;
    engine::Debug::SetListener([&log](std::string_view line) { log.emplace_back(line); });
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>("g");
    Take();
    RunFramePasses();
    engine::Debug::SetListener({});
    EXPECT_EQ(Take(), (Lines{"g:Start", "g:Update", "g:LateUpdate"}));
    // One frame ran, so one failure is logged, naming the hook, the object and the exception's
    // text.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Update of 'bad' failed: boom"), std::string::npos) << log[0];
}

namespace {

// Behaviours with only some of the per-frame hooks of their own.
class UpdateOnly : public engine::MonoBehaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UpdateOnly>(*this); }

protected:
    // Journals under the object's name, which is why the expected lines read "b:Update" and so on.
    void Update() override { Journal().push_back(name() + ":Update"); }
};

class LateUpdateOnly : public engine::MonoBehaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<LateUpdateOnly>(*this);
    }

protected:
    void LateUpdate() override { Journal().push_back(name() + ":LateUpdate"); }
};

// Has no per-frame hook at all, so it leaves no line in a frame but must still be reached by the
// pause broadcast.
class PauseOnly : public engine::MonoBehaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PauseOnly>(*this); }

protected:
    void OnApplicationPause(bool) override { Journal().push_back(name() + ":Pause"); }
};

}  // namespace

TEST_F(LifecycleTest, BehavioursWithoutAHookOfTheirOwnAreLeftOutOfItsPassAndTheRestKeepTheirOrder) {
    // The passes leave out a behaviour once its hook proved to be the base's: those that have
    // the hook keep getting it in the order they went live, through switching off and on.
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<UpdateOnly>();
    GameObject* c = GameObject::Create("c");
    c->AddComponent<LateUpdateOnly>();
    GameObject* d = GameObject::Create("d");
    d->AddComponent<PauseOnly>();
    GameObject* e = GameObject::Create("e");
    e->AddComponent<Recorder>("e");
    Take();
    RunFramePasses();
    // Each pass goes through all behaviours before the next begins, so both Starts come before the
    // first Update.
    EXPECT_EQ(Take(), (Lines{"a:Start", "e:Start", "a:Update", "b:Update", "e:Update", "a:LateUpdate",
                             "c:LateUpdate", "e:LateUpdate"}));
    // The first frame is where missing hooks come to light; the later ones show that leaving those
    // behaviours out neither drops nor reorders the rest.
    for (int frame = 0; frame < 3; ++frame) {
        RunFramePasses();
        EXPECT_EQ(Take(),
                  (Lines{"a:Update", "b:Update", "e:Update", "a:LateUpdate", "c:LateUpdate", "e:LateUpdate"}))
            << "frame " << frame;
    }
    c->SetActive(false);
    b->SetActive(false);
    RunFramePasses();
    EXPECT_EQ(Take(), (Lines{"a:Update", "e:Update", "a:LateUpdate", "e:LateUpdate"}));
    b->SetActive(true);
    c->SetActive(true);
    Take();
    RunFramePasses();
    // b and c went live again after e, so b now follows e among the updates and c follows e among
    // the late updates.
    EXPECT_EQ(Take(),
              (Lines{"a:Update", "e:Update", "b:Update", "a:LateUpdate", "e:LateUpdate", "c:LateUpdate"}))
        << "switched on again, each goes back into the passes it has hooks for, at the end";
    engine::Lifecycle::BroadcastApplicationPause(true);
    // Having dropped out of the frame passes must not cost d its pause. b and c are reached as
    // well but have no hook that would write a line.
    EXPECT_EQ(Take(), (Lines{"a:Pause", "d:Pause", "e:Pause"})) << "every live behaviour hears the pause";
}
