// Every button of the dialogs the content builds wears the press effect, and only one thing
// shrinks it while pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dialogs/SelectDifficultyDialogTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/ButtonDownEffect.h"
#include "support/TestDialog.h"

namespace {

TEST(ContentButtonEffectTest, EveryDialogButtonHasThePressEffect) {
    // Both templates must be registered before the loop, which loads them by path.
    testing_support::TestDialog::Register();
    jigsaw::content::SelectDifficultyDialogTemplate::Register();
    const std::vector<std::string> templates = {"Dialogs/TestDialog", "Dialogs/SelectDifficultyDialog"};
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* root = engine::Object::Instantiate(*prefab);
        // Passing true takes in buttons on inactive objects too, so parts of a dialog that start
        // hidden are also checked.
        std::vector<engine::ui::Button*> buttons = root->GetComponentsInChildren<engine::ui::Button>(true);
        // Without this, a template with no buttons would pass, as the loop below would check
        // nothing.
        ASSERT_FALSE(buttons.empty());
        for (engine::ui::Button* button : buttons) {
            SCOPED_TRACE(button->gameObject()->name());
            auto* effect = button->GetComponent<jigsaw::ButtonDownEffect>();
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->selfButton.get(), button);
            EXPECT_LT(effect->zoomOutScale.x, 1.0f);
            EXPECT_TRUE(effect->isPlaySound);
            EXPECT_EQ(button->pressedScale, 1.0f) << "the effect alone shrinks it";
            EXPECT_TRUE(button->onClick.HasListeners());
        }
        engine::Object::Destroy(root);
        // Destroy is deferred, so the queue is emptied to remove this dialog before the next
        // template is instantiated.
        engine::Lifecycle::ProcessDestroyQueue();
    }
    engine::SceneManager::UnloadAll();
}

}  // namespace
