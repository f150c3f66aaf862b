/*
 * Builds a small dialog in code and registers its builder under a resource path. The builder makes
 * a root canvas, puts the dialog component on it, then hangs a dim layer and a framed card below
 * it and hands both to the component. The close button reaches the dialog through its click
 * handler.
 */
#include "content/scene/TestDialog.h"

#include <string>

#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/Dialog.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Canvas.h"

namespace jigsaw::content {

using engine::GameObject;
using namespace engine::ui;

namespace {

GameObject* Build() {
    // The camera is set when the dialog is shown.
    Canvas* canvas = UiBuilder::RootCanvas(std::string(TestDialog::kName), nullptr, 0);
    auto* dialog = canvas->gameObject()->AddComponent<Dialog>();

    RectTransform* background = UiBuilder::Fill("Background", canvas->transform());
    // The dim layer takes the touches meant for the screen below.
    dialog->background = UiBuilder::AddImage(background, Palette::dim);
    background->gameObject()->SetActive(false);

    RectTransform* frame = UiBuilder::Node("Frame", canvas->transform(), {0.5f, 0.5f}, {860, 620});
    UiBuilder::AddCard(frame, Palette::card);
    dialog->frameImage = frame;
    RectTransform* title = UiBuilder::Node("Title", frame, {0.5f, 1}, {760, 120}, {0, -110});
    UiBuilder::AddText(title, "Test dialog", 60, Palette::ink, TextAnchor::MiddleCenter)->bold = true;

    RectTransform* close = UiBuilder::Node("CloseButton", frame, {0.5f, 0}, {420, 140}, {0, 130});
    Button* button = UiBuilder::AddButton(close, "Close", Palette::primary, Palette::card);
    // The handler holds no owning pointer: if the dialog is gone when a click arrives, the lookup
    // gives null and nothing happens.
    engine::WeakRef<Dialog> weak(dialog);
    button->onClick.Add([weak] {
        if (Dialog* d = weak.get()) d->Close();
    });
    return canvas->gameObject();
}

}  // namespace

void TestDialog::Register() {
    // The builder function itself is handed over, under the path "Dialogs/TestDialog".
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
