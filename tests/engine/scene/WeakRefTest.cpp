/*
 * Checks that weak references read as null once their object is destroyed, whichever type they
 * were made through. One test follows a single behaviour through its own class, a base, an
 * interface and its transform; the other keeps references in a map and counts the live ones.
 */
#include <unordered_map>

#include "engine/scene/WeakRef.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::Object;
using engine::WeakRef;
using namespace enginetest;

using WeakRefTest = SceneTest;

namespace {

struct Clickable {
    virtual ~Clickable() = default;
    virtual int Clicks() const = 0;
};

// A behaviour reached through an interface that is not its first base.
class Button : public engine::MonoBehaviour, public Clickable {
public:
    int Clicks() const override { return 3; }
};

}  // namespace

TEST_F(WeakRefTest, ReferencesThroughBasesAndInterfacesEmptyWithTheirObject) {
    auto* button = GameObject::Create("button")->AddComponent<Button>();
    WeakRef<Button> exact = button;
    WeakRef<engine::Behaviour> base = exact;
    // With two bases the Clickable part lies at a different address from the Button itself, so
    // this reference holds another pointer value and must still empty with the object.
    WeakRef<Clickable> face = static_cast<Clickable*>(button);
    WeakRef<engine::Transform> transform = button->transform();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Clicks(), 3);
    EXPECT_EQ(base.get(), button);
    EXPECT_TRUE(exact == button);

    Object::Destroy(button->gameObject());
    RunFrames();
    for (bool alive : {bool(exact), bool(base), bool(face), bool(transform)}) EXPECT_FALSE(alive);
    EXPECT_TRUE(face == nullptr);
}

TEST_F(WeakRefTest, ACacheOfWeakReferencesSkipsWhatWasDestroyed) {
    // As the piece cache and the dialog stack hold their entries.
    std::unordered_map<std::string, WeakRef<GameObject>> cache;
    for (const char* name : {"11TL-1", "12T-1", "13TR-1"}) cache[name] = GameObject::Create(name);
    // A copy of the reference, not of the object: it has to empty along with the entry in the map.
    WeakRef<GameObject> replaced = cache["12T-1"];
    Object::DestroyImmediate(cache["12T-1"].get());
    cache["13TR-1"] = GameObject::Create("13TR-1 again");
    int alive = 0;
    // The entry for the destroyed object stays in the map but tests false, leaving two live out of
    // three.
    for (const auto& [name, ref] : cache) alive += ref ? 1 : 0;
    EXPECT_EQ(alive, 2);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(cache["13TR-1"]->name(), "13TR-1 again") << "reassigning points at the new object";
    WeakRef<GameObject> empty = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
}
