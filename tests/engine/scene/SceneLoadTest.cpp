/*
 * Drives scene loading from registration to teardown. A scene is registered as a function that
 * builds its objects; LoadScene only records the request, and RunFrames carries it out at the end
 * of a frame. Loader writes its wake and destroy calls to the journal, and Take hands those lines
 * over and empties it, so each check sees just what happened since the last Take. Weak references
 * show which objects outlived a load.
 */
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::Object;
using engine::SceneManager;
using engine::WeakRef;
using namespace enginetest;

using SceneLoadTest = SceneTest;

namespace {

// Reads, when it wakes, whether the rest of its scene exists already.
class Loader : public engine::MonoBehaviour {
public:
    bool sawBoard = false;

protected:
    void Awake() override {
        sawBoard = GameObject::Find("Board") != nullptr;
        Journal().push_back("Awake " + name());
    }
    void OnDestroy() override { Journal().push_back("OnDestroy " + name()); }
};

}  // namespace

TEST_F(SceneLoadTest, LoadingReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    SceneManager::RegisterScene("Home", [] {
        // The Loader is added before Board exists, so sawBoard can only be true if Awake waits
        // until the whole builder has run.
        GameObject::Create("Loader")->AddComponent<Loader>();
        GameObject::Create("Board");
    });
    SceneManager::RegisterScene("Empty", [] {});
    ASSERT_TRUE(SceneManager::LoadScene("Home"));
    RunFrames();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(Take(), (Lines{"Awake Loader"}));
    auto* loader = GameObject::Find("Loader")->GetComponent<Loader>();
    EXPECT_TRUE(loader->sawBoard) << "the whole scene is built before anything wakes";

    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("child", keeper->transform());
    // This Loader also journals its wake, which the bare Take below discards.
    child->AddComponent<Loader>();
    Object::DontDestroyOnLoad(child);  // keeps the whole tree it belongs to
    WeakRef<GameObject> keeperRef = keeper;
    WeakRef<Loader> loaderRef = loader;
    Take();

    ASSERT_TRUE(SceneManager::LoadScene("Empty"));
    EXPECT_TRUE(loaderRef) << "nothing happens before the frame ends";
    RunFrames();
    EXPECT_FALSE(loaderRef);
    ASSERT_TRUE(keeperRef);
    // Only the child was marked, yet its root moved as well: the persistent scene takes whole
    // trees.
    EXPECT_EQ(keeper->scene(), &SceneManager::GetPersistentScene());
    EXPECT_EQ(child->scene(), &SceneManager::GetPersistentScene());
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(GameObject::Find("Keeper/child"), child) << "persistent objects can still be found";
    // The Loader under Keeper writes no line, as its tree was not torn down.
    EXPECT_EQ(Take(), (Lines{"OnDestroy Loader"}));

    // Loading the scene again builds it afresh.
    SceneManager::LoadScene("Home");
    RunFrames();
    EXPECT_NE(GameObject::Find("Loader"), nullptr);
    EXPECT_TRUE(keeperRef);
}

TEST_F(SceneLoadTest, UnknownScenesAreRefusedAndTheLastRequestOfAFrameWins) {
    SceneManager::RegisterScene("A", [] { GameObject::Create("in A"); });
    SceneManager::RegisterScene("B", [] { GameObject::Create("in B"); });
    engine::Debug::SetLogEnabled(false);
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    engine::Debug::SetLogEnabled(true);
    EXPECT_TRUE(SceneManager::LoadScene("A"));
    EXPECT_TRUE(SceneManager::LoadScene("B"));
    RunFrames();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(GameObject::Find("in A"), nullptr);
    EXPECT_NE(GameObject::Find("in B"), nullptr);
}

TEST_F(SceneLoadTest, UnloadAllTakesPersistentObjectsToo) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Loader>();
    Object::DontDestroyOnLoad(keeper);
    WeakRef<GameObject> ref = keeper;
    Take();
    // No RunFrames follows, so the unload has to be complete when the call returns.
    SceneManager::UnloadAll();
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::GetPersistentScene().rootCount(), 0);
    EXPECT_EQ(Take(), (Lines{"OnDestroy Keeper"}));
}

TEST_F(SceneLoadTest, UnloadingFromInsideATeardownFinishes) {
    // A script that, while being destroyed, unloads everything and leaves a new root behind.
    class Unloader : public engine::MonoBehaviour {
    protected:
        // Runs inside DestroyImmediate, so UnloadAll is entered while a teardown is already under
        // way and must neither loop nor touch the half-destroyed object twice.
        void OnDestroy() override {
            GameObject::Create("made while going");
            SceneManager::UnloadAll();
        }
    };
    GameObject* go = GameObject::Create("unloader");
    go->AddComponent<Unloader>();
    GameObject::Create("bystander");
    Object::DestroyImmediate(go);
    // Called once more from outside, to clear whatever the nested unload left, such as the root
    // made during the teardown.
    SceneManager::UnloadAll();
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}
