/*
 * Lets tests open dialogs by name against templates built in code instead of packaged assets.
 * SetUp clears the static dialog state, makes the cameras and registers a factory per template;
 * tests then open dialogs, step frames and compare the open ones through Stack. TearDown has to
 * undo each registration and callback, because they are static and outlive the fixture.
 */
#pragma once
// A scene for the dialog framework's tests: a board camera and an interface camera (the second
// camera, as the framework expects), a few dialog templates registered by name, and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogT.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/ScreenHelper.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/QueuedInputBackend.h"

namespace dialogtest {

using namespace engine;
using namespace engine::ui;
using jigsaw::Dialog;
using jigsaw::DialogUtil;

/// A context record and a dialog that takes it.
struct NoteContext : jigsaw::DialogContext {
    explicit NoteContext(std::string text) : text(std::move(text)) {}
    std::string text;
};

class NoteDialog : public jigsaw::DialogT<NoteContext> {
public:
    NoteDialog() = default;
    // Copies the component with its own type. A dialog type without this override would be cloned
    // as its base class and lose what it adds.
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new NoteDialog(*this));
    }
};

/// A dialog that keeps the back key to itself.
class StubbornDialog : public Dialog {
public:
    StubbornDialog() = default;
    // Returning true claims the key press as handled; the count lets a test see that the press
    // arrived here.
    bool HandleBackEvent() override {
        ++backPresses;
        return true;
    }
    int backPresses = 0;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new StubbornDialog(*this));
    }
};

/// Builds a template root: canvas with scaler, the dialog component, background and frame.
template <typename D>
GameObject* BuildDialog(const std::string& name, bool frameGroup) {
    // D must offer background and frameImage as Dialog does, since both are wired below. The
    // caller gets the root of the finished tree.
    GameObject* root = GameObject::Create(name);
    root->SetLayer(5);
    root->AddComponent<RectTransform>();
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
    auto* dialog = root->AddComponent<D>();
    GameObject* bg = GameObject::Create("Background", root->transform());
    bg->AddComponent<RectTransform>()->Stretch();
    dialog->background = bg->AddComponent<ui::Image>();
    // The background starts switched off, so a test can tell whether opening the dialog turned it
    // on.
    bg->SetActive(false);
    GameObject* frame = GameObject::Create("Frame", root->transform());
    frame->AddComponent<RectTransform>()->SetSizeDelta({600, 400});
    frame->AddComponent<ui::Image>();
    // The frame's group is optional so that both kinds of template are covered: DlgA is built with
    // one and DlgB without.
    if (frameGroup) frame->AddComponent<CanvasGroup>();
    dialog->frameImage = frame->transform();
    return root;
}

class DialogScene : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset(1.0f / 60.0f);
        Screen::SetResolution(1080, 1920);
        // Forgets any earlier answer, so that the kind of screen is worked out from the resolution
        // set above and not taken from another test.
        jigsaw::ScreenHelper::isPad.reset();
        Dialog::ClearAllDialogs();
        GameObject* board = GameObject::Create("Main Camera");
        board->AddComponent<Camera>()->SetDepth(0);
        GameObject* ui = GameObject::Create("UICamera", board->transform());
        uiCamera = ui->AddComponent<Camera>();
        // The greater depth puts this camera after the board's, which makes it the second one that
        // the framework looks for.
        uiCamera->SetDepth(1);
        Resources::RegisterPrefab("Dialogs/DlgA", [] { return BuildDialog<Dialog>("DlgA", true); });
        Resources::RegisterPrefab("Dialogs/DlgB", [] { return BuildDialog<Dialog>("DlgB", false); });
        Resources::RegisterPrefab("Dialogs/NoteDialog",
                                  [] { return BuildDialog<NoteDialog>("NoteDialog", true); });
        Resources::RegisterPrefab("Dialogs/StubbornDialog",
                                  [] { return BuildDialog<StubbornDialog>("StubbornDialog", true); });
        // A template that loads but carries no dialog component, for the case where opening by
        // name finds the wrong kind of object.
        Resources::RegisterPrefab("Dialogs/NotADialog", [] {
            GameObject* go = GameObject::Create("NotADialog");
            go->AddComponent<RectTransform>();
            return go;
        });
        Frames(1);
    }
    void TearDown() override {
        Dialog::ClearAllDialogs();
        // Callbacks left by a test may refer to its local variables, so they are dropped before
        // the remaining objects are destroyed.
        Dialog::dialogCloseCallBack().Clear();
        Tweens::KillAll();
        for (const char* name : {"DlgA", "DlgB", "NoteDialog", "StubbornDialog", "NotADialog"}) {
            Resources::Unregister(std::string("Dialogs/") + name);
        }
        // Objects marked for destruction are finished off first, then the scene drops the rest.
        Lifecycle::ProcessDestroyQueue();
        SceneManager::UnloadAll();
        jigsaw::ScreenHelper::isPad.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step();
    }
    /// The names of the open dialogs' objects, bottom first ("-" for a destroyed entry).
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& entry : Dialog::dialogs()) {
            const Dialog* d = entry.get();
            // Names are cut to four letters, which leaves DlgA whole, turns NoteDialog into Note
            // and StubbornDialog into Stub, and drops whatever cloning may append. An entry whose
            // dialog is gone yields null and must not be asked for its name.
            names.push_back(d != nullptr ? d->gameObject()->name().substr(0, 4) : "-");
        }
        return names;
    }

    testing_support::QueuedInputBackend backend;
    // Built on the backend above, which therefore has to be declared first.
    FrameLoop loop{backend};
    Camera* uiCamera = nullptr;
};

}  // namespace dialogtest
