// Every dialog template the content registers builds, is a dialog, has its background and frame
// filled in, and once shown takes every touch on the screen away from what lies below.
#include <string>

#include "DialogScene.h"
#include "content/scene/MainScene.h"
#include "engine/ui/EventSystem.h"

namespace dialogtest {
namespace {

using TemplateSweepTest = DialogScene;

// The content's dialogs, not the fixture's own templates (the other tests check those).
std::vector<std::string> ContentDialogNames() {
    std::vector<std::string> names;
    for (const std::string& path : Resources::Paths("Dialogs/")) {
        const std::string name = path.substr(std::string("Dialogs/").size());
        if (name == "DlgA" || name == "DlgB" || name == "NoteDialog" || name == "StubbornDialog" ||
            name == "NotADialog") {
            continue;
        }
        names.push_back(name);
    }
    return names;
}

bool Within(const GameObject* go, const GameObject* root) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (t->gameObject() == root) return true;
    }
    return false;
}

// Whatever a dialog is opened over, its background and frame catch each touch: here a screen
// drawn on the dialogs' own layer and distance, made of more graphics than any dialog has, so
// that only the order the dialogs are drawn in can tell them apart.
TEST_F(TemplateSweepTest, EveryShownDialogTakesEveryTouchFromTheScreenBelow) {
    jigsaw::content::MainScene::Register();
    GameObject* events = GameObject::Create("EventSystem");
    auto* eventSystem = events->AddComponent<EventSystem>();
    GameObject* below = GameObject::Create("Below");
    below->SetLayer(5);
    below->AddComponent<RectTransform>();
    below->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    auto* belowCanvas = below->AddComponent<Canvas>();
    belowCanvas->SetWorldCamera(uiCamera);
    belowCanvas->SetSortingLayerName("UI");
    for (int i = 0; i < 400; ++i) {
        GameObject* cover = GameObject::Create("Cover", below->transform());
        cover->SetLayer(5);
        cover->AddComponent<RectTransform>()->Stretch();
        cover->AddComponent<ui::Image>();
    }
    Frames(1);
    int swept = 0;
    for (const std::string& name : ContentDialogNames()) {
        Dialog* dialog = DialogUtil::CreateDialog(name);
        ASSERT_NE(dialog, nullptr) << name;
        // The framework's own showing: every dialog's Show starts with it.
        dialog->Dialog::Show();
        Frames(40);  // past the appearance
        for (float fx : {0.01f, 0.25f, 0.5f, 0.75f, 0.99f}) {
            for (float fy : {0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 0.99f}) {
                const Vector2 at(fx * 1080, fy * 1920);
                const RaycastResult hit = eventSystem->RaycastTop(at);
                EXPECT_TRUE(Within(hit.gameObject, dialog->gameObject()))
                    << name << " at (" << fx << ", " << fy << ") lets the touch through to "
                    << (hit.gameObject != nullptr ? hit.gameObject->name() : "nothing");
            }
        }
        dialog->Close(false);
        Frames(1);
        ++swept;
    }
    EXPECT_GE(swept, 1);
}

TEST_F(TemplateSweepTest, EveryRegisteredDialogTemplateIsComplete) {
    jigsaw::content::MainScene::Register();
    int swept = 0;
    for (const std::string& name : ContentDialogNames()) {
        const std::string path = "Dialogs/" + name;
        Dialog* dialog = DialogUtil::CreateDialog(name);
        ASSERT_NE(dialog, nullptr) << path;
        EXPECT_NE(dialog->background.get(), nullptr) << path << ": background";
        EXPECT_NE(dialog->frameImage.get(), nullptr) << path << ": frame";
        EXPECT_NE(dialog->GetComponent<Canvas>(), nullptr) << path << ": its own canvas";
        EXPECT_TRUE(dialog->gameObject()->name().starts_with(name)) << path;
        Object::Destroy(dialog->gameObject());
        ++swept;
    }
    EXPECT_GE(swept, 1);
    EXPECT_FALSE(Resources::Exists("Dialogs/TestDialog")) << "the test dialog is not shipped";
}

}  // namespace
}  // namespace dialogtest
