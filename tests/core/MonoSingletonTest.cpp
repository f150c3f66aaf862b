#include "core/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace {

class MonoSingletonTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
    }
};

// Each test uses its own class, so that one test's instance does not leak into another.
template <int N>
class Single : public Core::MonoSingleton<Single<N>> {
public:
    bool wasInstanceInOwnAwake = false;

protected:
    void Awake() override {
        Core::MonoSingleton<Single<N>>::Awake();
        wasInstanceInOwnAwake = Single::Instance() == this;
    }
};

TEST_F(MonoSingletonTest, TheComponentThatWakesBecomesTheInstanceInItsOwnAwake) {
    using S = Single<1>;
    EXPECT_EQ(S::Instance(), nullptr);
    auto* first = engine::GameObject::Create("First")->AddComponent<S>();
    EXPECT_EQ(S::Instance(), first);
    EXPECT_TRUE(first->wasInstanceInOwnAwake);
}

TEST_F(MonoSingletonTest, AnInactiveObjectBecomesTheInstanceOnlyWhenItWakes) {
    using S = Single<2>;
    engine::GameObject* object = engine::GameObject::Create("Sleeper");
    object->SetActive(false);
    auto* sleeper = object->AddComponent<S>();
    EXPECT_EQ(S::Instance(), nullptr);
    object->SetActive(true);
    EXPECT_EQ(S::Instance(), sleeper);
}

TEST_F(MonoSingletonTest, ALaterInstanceReplacesTheEarlierAndADestroyedOneReadsAsNone) {
    using S = Single<3>;
    auto* first = engine::GameObject::Create("First")->AddComponent<S>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<S>();
    EXPECT_EQ(S::Instance(), second);
    // Destroying the earlier one leaves the later in place.
    engine::Object::Destroy(first->gameObject());
    engine::Lifecycle::ProcessDestroyQueue();
    EXPECT_EQ(S::Instance(), second);
    // Destroying the current one does not bring the earlier back; it reads as none.
    engine::Object::Destroy(second->gameObject());
    engine::Lifecycle::ProcessDestroyQueue();
    EXPECT_EQ(S::Instance(), nullptr);
}

}  // namespace
