/*
 * Checks how objects, components and prefabs are copied, and how resources are found by path and
 * type. Card carries the evidence: its Clone copies the fields, OnCloned turns the inner reference
 * to the copy, and its Awake notes what was already wired by then. MakeCard builds the tree that
 * the copying tests share. Prefabs are factories registered under a path, and each registration
 * stays until it is unregistered, so the tests that register one also remove it.
 */
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::Object;
using engine::Transform;
using engine::Vector3;
using namespace enginetest;

using InstantiateTest = SceneTest;

namespace {

// A script with a reference into its own tree and one outside it, as authored templates have.
class Card : public engine::MonoBehaviour {
public:
    Transform* label = nullptr;
    // Not mapped in OnCloned, so a copy keeps pointing at the same object as the original.
    GameObject* outside = nullptr;
    int value = 0;
    // What Awake saw: the wiring must be complete before any script of the tree wakes.
    bool labelSeenInAwake = false;
    std::string parentSeenInAwake;

    // The copy constructor takes the pointers over as they are, so label still points into the
    // original tree until OnCloned maps it.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Card>(*this); }
    void OnCloned(const engine::CloneMap& map) override { label = map.Map(label); }

protected:
    void Awake() override {
        // True only if label already hangs under this very transform. In a copy whose label still
        // pointed into the original tree, the parent would be the original's transform and the
        // answer false.
        labelSeenInAwake = label != nullptr && label->gameObject()->transform()->parent() == transform();
        parentSeenInAwake = transform()->parent() ? transform()->parent()->gameObject()->name() : "";
        Journal().push_back("Awake " + name());
    }
};

// Not copyable: left out of copies.
class Scratch : public engine::MonoBehaviour {};

// Builds a root with a label and a switched-off child, moved, turned and scaled so that mistakes
// in copying a transform show. The root is active, so Card wakes inside AddComponent, before label
// is set: the original's labelSeenInAwake stays false.
GameObject* MakeCard(const char* name, GameObject* outside) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetLocalPosition({1, 2, 3});
    root->transform()->SetLocalEulerAngles({0, 0, 90});
    root->transform()->SetLocalScale({2, 2, 2});
    root->SetLayer(5);
    root->SetTag("Card");
    GameObject* label = GameObject::Create("label", root->transform());
    label->transform()->SetLocalPosition({0, 1, 0});
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    hidden->SetActive(false);
    auto* card = root->AddComponent<Card>();
    card->label = label->transform();
    card->outside = outside;
    card->value = 7;
    root->AddComponent<Scratch>();
    return root;
}

}  // namespace

TEST_F(InstantiateTest, ACopyRepeatsTheTreeAndPointsInnerReferencesAtTheCopies) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = MakeCard("card", outside);
    // Drops the original's own Awake line, so that the journal later holds only what the copy did.
    Take();
    std::vector<std::string> log;
    // The listener writes to a local by reference, so it is taken off again right after the copy
    // is made.
    engine::Debug::SetListener([&log](std::string_view line) { log.emplace_back(line); });
    GameObject* copy = Object::Instantiate(original);
    engine::Debug::SetListener({});

    EXPECT_EQ(copy->name(), "card(Clone)");
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_TRUE(copy->CompareTag("Card"));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name(), "label") << "only the root is renamed";
    EXPECT_FALSE(copy->transform()->Find("hidden")->gameObject()->activeSelf());
    // The root has no parent, so its world position equals the copied local one.
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    // The label's local (0, 1, 0) doubles to (0, 2, 0), a quarter turn about z makes that (-2, 0,
    // 0), and adding the root's (1, 2, 3) gives (-1, 2, 3).
    EXPECT_EQ(copy->transform()->Find("label")->position(), Vector3(-1, 2, 3))
        << "label at (0, 1) under a doubled quarter turn";

    auto* card = copy->GetComponent<Card>();
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card, original->GetComponent<Card>());
    EXPECT_EQ(card->value, 7);
    EXPECT_EQ(card->label, copy->transform()->Find("label")) << "inner reference follows the copy";
    EXPECT_EQ(card->outside, outside) << "outer reference stays";
    // The copied field started as false, since the original woke unwired; true can only come from
    // the copy's own Awake, which therefore ran after OnCloned.
    EXPECT_TRUE(card->labelSeenInAwake);
    EXPECT_EQ(copy->GetComponent<Scratch>(), nullptr);
    // One line for the one component left out, Scratch, which has no Clone of its own.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot be copied"), std::string::npos) << log[0];
    EXPECT_EQ(Take(), (Lines{"Awake card(Clone)"}));

    // The copy lives on its own.
    Object::DestroyImmediate(original);
    // Reads through the copy's label after the original tree is gone, which works only because the
    // reference was mapped.
    EXPECT_EQ(card->label->gameObject()->name(), "label");
}

TEST_F(InstantiateTest, PlacementUnderAParent) {
    struct Case {
        const char* what;
        bool worldPositionStays;
        // The parent stands at x = 10. Keeping the local x of 1 puts the copy at world 10 + 1 =
        // 11; keeping the world x of 1 needs a local 1 - 10 = -9.
        Vector3 local, world;
    };
    const Case cases[] = {
        {"keeps its local placement", false, {1, 2, 3}, {11, 2, 3}},
        {"keeps its world placement", true, {-9, 2, 3}, {1, 2, 3}},
    };
    GameObject* original = MakeCard("card", nullptr);
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    for (const Case& c : cases) {
        GameObject* copy = Object::Instantiate(original, parent->transform(), c.worldPositionStays);
        EXPECT_EQ(copy->transform()->parent(), parent->transform()) << c.what;
        EXPECT_EQ(copy->transform()->localPosition(), c.local) << c.what;
        EXPECT_EQ(copy->transform()->position(), c.world) << c.what;
        // Awake records the parent's name, so the copy must be attached before it wakes; attaching
        // it afterwards would leave this empty.
        EXPECT_EQ(copy->GetComponent<Card>()->parentSeenInAwake, "parent") << c.what << ": woke in place";
    }
}

TEST_F(InstantiateTest, CopyingAComponentAnswersItsCounterpart) {
    GameObject* original = MakeCard("card", nullptr);
    // A second Card, on the child this time, so the answer has to be the counterpart of this one
    // and not the root's.
    auto* label = original->transform()->Find("label")->gameObject()->AddComponent<Card>();
    label->value = 3;
    Card* copied = Object::Instantiate(label);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, label);
    EXPECT_EQ(copied->value, 3);
    EXPECT_EQ(copied->gameObject()->name(), "label(Clone)") << "the component's own object is copied";
    // The object is copied without its Scratch, so there is nothing of that type to answer with.
    EXPECT_EQ(Object::Instantiate(static_cast<const Scratch*>(original->GetComponent<Scratch>())), nullptr)
        << "a component that is not copied has no counterpart";
}

TEST_F(InstantiateTest, PrefabsBuildFreshTreesThatWakeWhenComplete) {
    // Counts runs of the factory. Loading and two instantiations bring it to 2, so each instance
    // is a tree built anew and not a copy of a stored one.
    int built = 0;
    engine::Resources::RegisterPrefab("Dialogs/SettingDialog", [&built] {
        ++built;
        GameObject* root = GameObject::Create("built");
        GameObject* label = GameObject::Create("label", root->transform());
        // Wired after AddComponent: Awake must not have run yet.
        root->AddComponent<Card>()->label = label->transform();
        return root;
    });
    auto prefab = engine::Resources::Load<engine::Prefab>("Dialogs/SettingDialog");
    ASSERT_NE(prefab, nullptr);
    // The prefab is named after the last part of its path. Instances take that name too, whatever
    // the factory called its root, here "built".
    EXPECT_EQ(prefab->name(), "SettingDialog");
    GameObject* canvas = GameObject::Create("canvas");
    GameObject* first = Object::Instantiate(*prefab, canvas->transform());
    GameObject* second = Object::Instantiate(*prefab);
    EXPECT_EQ(built, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "SettingDialog(Clone)");
    EXPECT_EQ(first->transform()->parent(), canvas->transform());
    // The factory wires label only after AddComponent, so waking has to wait until the factory has
    // returned and the tree hangs under its parent.
    EXPECT_TRUE(first->GetComponent<Card>()->labelSeenInAwake);
    EXPECT_EQ(first->GetComponent<Card>()->parentSeenInAwake, "canvas");
    EXPECT_EQ(second->transform()->parent(), nullptr);

    // Logging is off only around the factory that answers null, and goes back on because the
    // switch is static and would outlast this test.
    engine::Debug::SetLogEnabled(false);
    engine::Resources::RegisterPrefab("Dialogs/Broken", [] { return static_cast<GameObject*>(nullptr); });
    EXPECT_EQ(Object::Instantiate(*engine::Resources::Load<engine::Prefab>("Dialogs/Broken")), nullptr);
    engine::Debug::SetLogEnabled(true);
    // The factory holds a reference to the local counter, so it must not stay registered after the
    // test ends.
    engine::Resources::Unregister("Dialogs/SettingDialog");
    engine::Resources::Unregister("Dialogs/Broken");
}

TEST_F(InstantiateTest, ResourcesAnswerByPathAndType) {
    int loads = 0;
    engine::Resources::Register<std::string>("Texts/hello", [&loads] {
        ++loads;
        return std::make_shared<std::string>("hello");
    });
    engine::Resources::RegisterPrefab("Dialogs/A", [] { return GameObject::Create("a"); });
    engine::Resources::RegisterPrefab("Dialogs/B", [] { return GameObject::Create("b"); });
    struct Case {
        const char* path;
        // Picks the type asked for: text or prefab. A path answers only for the type it was
        // registered with.
        bool asText;
        bool found;
    };
    const Case cases[] = {
        {"Texts/hello", true, true},
        {"Texts/hello", false, false},  // asked as a prefab: the wrong type
                                        // answers nothing
        {"Dialogs/A", false, true},
        {"Dialogs/A", true, false},
        {"Dialogs/Missing", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // The two loads return pointers of different types, so each branch compares with null by
        // itself.
        const bool found = c.asText ? engine::Resources::Load<std::string>(c.path) != nullptr
                                    : engine::Resources::Load<engine::Prefab>(c.path) != nullptr;
        EXPECT_EQ(found, c.found) << c.path << (c.asText ? " as text" : " as prefab");
    }
    EXPECT_EQ(*engine::Resources::Load<std::string>("Texts/hello"), "hello");
    // The rows above and the line before asked for the text more than once, yet its factory ran a
    // single time: unlike a prefab's tree, the loaded value is shared.
    EXPECT_EQ(loads, 1) << "loaded once and kept";
    // Filters by the start of the path, which leaves out "Texts/hello".
    EXPECT_EQ(engine::Resources::Paths("Dialogs/"), (Lines{"Dialogs/A", "Dialogs/B"}));
    EXPECT_TRUE(engine::Resources::Exists("Dialogs/B"));
    for (const char* path : {"Texts/hello", "Dialogs/A", "Dialogs/B"}) engine::Resources::Unregister(path);
    EXPECT_FALSE(engine::Resources::Exists("Dialogs/B"));
}
