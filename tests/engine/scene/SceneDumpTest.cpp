/*
 * Builds one small scene and compares its text dump under different options. The tree mixes a
 * disabled component, a switched-off branch and a second root, so each mark and each filter has
 * something to act on. Tree prints one transform with its descendants, Of a whole scene.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/support/SceneTest.h"

using engine::GameObject;
using engine::SceneDump;
using namespace enginetest;

using SceneDumpTest = SceneTest;

namespace {

class Button : public engine::MonoBehaviour {};

}  // namespace

TEST_F(SceneDumpTest, TreesReadAsIndentedText) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    panel->transform()->SetLocalPosition({0, 667, 0});
    GameObject* hint = GameObject::Create("Hint", panel->transform());
    hint->AddComponent<Button>();
    GameObject* back = GameObject::Create("Back", panel->transform());
    // Disabled components are still listed, with a mark.
    back->AddComponent<Button>()->SetEnabled(false);
    back->transform()->SetLocalPosition({-0.25f, 1.5f, 0});
    GameObject* tray = GameObject::Create("Tray", canvas->transform());
    // Only Tray is marked as off: Slot's own switch stays on. Without inactive objects the whole
    // branch is missing, Slot included.
    tray->SetActive(false);
    GameObject::Create("Slot", tray->transform());
    // A second root, absent from the Tree results and last in the scene dump.
    GameObject::Create("Camera");

    struct Case {
        const char* what;
        SceneDump::Options options;
        const char* text;
    };
    const Case cases[] = {
        {"names, switches and components",
         {},
         "Canvas\n"
         "  Panel\n"
         "    Hint [Button]\n"
         "    Back [Button (disabled)]\n"
         "  Tray (off)\n"
         "    Slot\n"},
        {"placement, active only",
         {.components = false, .placement = true, .includeInactive = false},
         "Canvas at (0, 0, 0)\n"
         "  Panel at (0, 667, 0)\n"
         "    Hint at (0, 0, 0)\n"
         "    Back at (-0.25, 1.5, 0)\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(SceneDump::Tree(*canvas->transform(), c.options), c.text) << c.what;
    // Only components are turned off here; the other options keep their defaults, so the
    // switched-off branch still shows.
    EXPECT_EQ(SceneDump::Of(engine::SceneManager::GetActiveScene(), {.components = false}),
              "Canvas\n  Panel\n    Hint\n    Back\n  Tray (off)\n    Slot\nCamera\n");
}
