// The object pools: how objects are taken out and put back in either hiding mode, what happens to
// objects of no pool, and the process-wide stack of reusable components.
#include <string>
#include <vector>

#include "ListScene.h"
#include "dialogs/ObjectPool.h"
#include "dialogs/PoolObject.h"
#include "dialogs/SimpleObjectPool.h"
#include "engine/ui/CanvasGroup.h"

namespace listtest {
namespace {

using jigsaw::ObjectPool;
using jigsaw::PoolObject;
using Mode = ObjectPool::PoolBehaviour;

// Gives the pools two parents to move objects between: the shelf for those waiting, the stage for
// those in use. Checking the parent then shows which way an object went.
class ObjectPoolTest : public ListScene {
protected:
    void SetUp() override {
        ListScene::SetUp();
        shelf = GameObject::Create("Shelf")->transform();
        stage = GameObject::Create("Stage")->transform();
        original = GameObject::Create("Thing");
        // A position away from zero, so that a placement that was kept can be told from one that
        // was reset.
        original->AddComponent<RectTransform>()->SetLocalPosition({3, 4, 0});
    }
    /// Whether the object reads as hidden in the pool for that mode.
    static bool Hidden(GameObject* go, Mode mode) {
        if (mode == Mode::ActiveState) return !go->activeSelf();
        // In this mode the object must stay active and be hidden by its group alone. Zero alpha is
        // not enough: an invisible group could still catch taps, so both input flags must be off.
        const auto* group = go->GetComponent<CanvasGroup>();
        return go->activeSelf() && group != nullptr && group->alpha() == 0 && !group->interactable &&
               !group->blocksRaycasts;
    }
    Transform* shelf = nullptr;
    Transform* stage = nullptr;
    GameObject* original = nullptr;
};

// Runs one pool through its whole life in each mode: filled ahead, emptied, grown, refilled and
// destroyed. The steps build on each other, as each relies on how many objects the one before left
// waiting.
TEST_F(ObjectPoolTest, ObjectsAreShownWhenTakenAndHiddenWhenReturnedInEitherMode) {
    for (const Mode mode : {Mode::ActiveState, Mode::FadeGroup}) {
        const std::string what = mode == Mode::ActiveState ? "active state" : "fade group";
        ObjectPool pool(original, 2, shelf, mode);
        ASSERT_EQ(pool.poolObjects.size(), 2u) << what;
        for (const auto& entry : pool.poolObjects) {
            EXPECT_TRUE(entry->isInPool) << what;
            EXPECT_EQ(entry->pool(), &pool) << what;
            EXPECT_EQ(entry->transform()->parent(), shelf) << what;
            EXPECT_TRUE(Hidden(entry->gameObject(), mode)) << what;
        }

        // Starts as true, so the false expected below must have been written by GetObject.
        bool made = true;
        GameObject* first = pool.GetObject(stage, made);
        EXPECT_FALSE(made) << what << ": a waiting object is used first";
        EXPECT_EQ(first, pool.poolObjects[0]->gameObject()) << what << ": in order of making";
        EXPECT_EQ(first->transform()->parent(), stage) << what;
        EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 3) << what << ": the local placement is kept";
        EXPECT_FALSE(first->GetComponent<PoolObject>()->isInPool) << what;
        EXPECT_FALSE(Hidden(first, mode)) << what;
        if (mode == Mode::FadeGroup) {
            EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->alpha(), 1) << what;
        }

        // Takes the second and last waiting object, which forces the next call to make a third.
        pool.GetObject(stage, made);
        GameObject* third = pool.GetObject(stage, made);
        EXPECT_TRUE(made) << what << ": none waiting, so a new one";
        EXPECT_EQ(pool.poolObjects.size(), 3u) << what;

        ObjectPool::ReturnObjectToPool(first);
        EXPECT_EQ(first->transform()->parent(), shelf) << what;
        EXPECT_TRUE(Hidden(first, mode)) << what;
        // The other two are still out, so this is the only object waiting.
        EXPECT_EQ(pool.GetObject(), first) << what << ": the returned object comes back first";

        // The three objects are out again here, including the one made on demand, which must go
        // back like the first two.
        pool.ReturnAllObjectsToPool();
        for (const auto& entry : pool.poolObjects) EXPECT_TRUE(entry->isInPool) << what;
        EXPECT_TRUE(Hidden(third, mode)) << what;

        pool.DestroyAllObjects();
        EXPECT_TRUE(pool.poolObjects.empty()) << what;
        // The pool forgets its objects at once, but they stay children of the shelf until a frame
        // carries out the destruction.
        Frames(1);
        EXPECT_EQ(shelf->childCount(), 0) << what;
    }
}

TEST_F(ObjectPoolTest, AFadeGroupTemplateKeepsItsOwnGroup) {
    // The template brings a group of its own, so the pool has to use that one for fading; a second
    // one would show up in the count.
    original->AddComponent<CanvasGroup>();
    ObjectPool pool(original, 1, shelf, Mode::FadeGroup);
    GameObject* made = pool.GetObject();
    EXPECT_EQ(made->GetComponents<CanvasGroup>().size(), 1u);
}

TEST_F(ObjectPoolTest, ObjectsOfNoPoolOrOfAPoolThatIsGoneAreLeftAloneWithAWarning) {
    std::vector<std::string> log;
    // The listener refers to the local log; the fixture's TearDown clears it.
    Debug::SetListener([&](std::string_view line) { log.emplace_back(line); });
    ObjectPool::ReturnObjectToPool(original);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Thing"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("does not belong to any pool"), std::string::npos) << log[0];
    EXPECT_TRUE(original->activeSelf());

    GameObject* orphan = nullptr;
    {
        // A pool of size 0 has to make the object on request. The block then ends the pool while
        // the object is still out, leaving it without an owner.
        ObjectPool pool(original, 0, shelf, Mode::ActiveState);
        orphan = pool.GetObject(stage);
    }
    ObjectPool::ReturnObjectToPool(orphan);
    // One more line than before: this return is warned about as well, and the object stays on the
    // stage.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(orphan->transform()->parent(), stage);
}

TEST_F(ObjectPoolTest, ObjectsDestroyedFromOutsideArePassedOver) {
    ObjectPool pool(original, 2, shelf, Mode::ActiveState);
    GameObject* second = pool.poolObjects[1]->gameObject();
    // Destruction is put off to the next frame, so at this point the object still exists and still
    // has its place in the pool's list.
    Object::Destroy(pool.poolObjects[0]->gameObject());
    EXPECT_EQ(pool.GetObject(), second) << "a dying object is not handed out";
    // Now the first object is really gone and the second is in use, so the pool has to make a new
    // one.
    Frames(1);
    bool made = false;
    EXPECT_NE(pool.GetObject(made), nullptr);
    EXPECT_TRUE(made);
}

TEST_F(ObjectPoolTest, APoolContainerIsAnInactiveChild) {
    Transform* container = ObjectPool::CreatePoolContainer(stage, "pool_container");
    EXPECT_EQ(container->parent(), stage);
    EXPECT_EQ(container->name(), "pool_container");
    EXPECT_FALSE(container->gameObject()->activeSelf());
}

// A component without behaviour. Having a type of its own also gives it its own simple pool, since
// the template and the stack are static members per type.
class Token : public MonoBehaviour {
public:
    Token() = default;
    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Token(*this)); }

protected:
    Token(const Token& other) = default;
};

TEST_F(ObjectPoolTest, TheSimplePoolReusesPushedComponentsAndCopiesItsTemplateOtherwise) {
    using Simple = jigsaw::SimpleObjectPool<Token>;
    // The pool is static and outlives tests, so it is emptied here and again at the end. Left set,
    // the template would point to a component that TearDown has destroyed.
    Simple::simpleTemplate = nullptr;
    Simple::objectStack.clear();

    EXPECT_FALSE(Simple::HasObjectTemplate());
    EXPECT_EQ(Simple::PopObject(stage), nullptr) << "nothing stacked and no template";

    auto* model = original->AddComponent<Token>();
    Simple::AddObjectTemplate(model);
    Simple::AddObjectTemplate(nullptr);
    EXPECT_TRUE(Simple::HasObjectTemplate()) << "an absent template keeps the current one";

    Token* made = Simple::PopObject(stage);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, model);
    EXPECT_EQ(made->transform()->parent(), stage);

    Simple::PushObject(made);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    // Asks for another parent than before, so that a reused component that keeps its place can be
    // told from a new one.
    Token* again = Simple::PopObject(shelf);
    EXPECT_EQ(again, made);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->transform()->parent(), stage) << "a reused component keeps its parent";

    Simple::PushObject(again);
    // Destroyed at once and not at the next frame, so the stack holds a dead entry when PopObject
    // is called.
    Object::DestroyImmediate(again->gameObject());
    Token* fresh = Simple::PopObject(shelf);
    ASSERT_NE(fresh, nullptr) << "a destroyed stacked item is skipped";
    // The parent proves that this is a new copy: the reused one sat on the stage. Comparing
    // addresses would prove nothing, as memory may be used again.
    EXPECT_EQ(fresh->transform()->parent(), shelf);

    Simple::simpleTemplate = nullptr;
    Simple::objectStack.clear();
}

}  // namespace
}  // namespace listtest
