#pragma once
// A plain dialog template for tests, "Dialogs/TestDialog": a dimmed background, a frame with a
// title and a close button. The game does not ship it; tests that need a dialog of no kind register
// it themselves (the end-to-end harness does so for every test).
#include <string>
#include <string_view>

#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/Dialog.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Canvas.h"

namespace testing_support {

class TestDialog {
public:
    static constexpr std::string_view kName = "TestDialog";

    static void Register() { engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build); }

private:
    static engine::GameObject* Build() {
        using jigsaw::content::Palette;
        using jigsaw::content::UiBuilder;
        using namespace engine::ui;
        // The camera is set when the dialog is shown.
        Canvas* canvas = UiBuilder::RootCanvas(std::string(kName), nullptr, 0);
        auto* dialog = canvas->gameObject()->AddComponent<jigsaw::Dialog>();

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
        engine::WeakRef<jigsaw::Dialog> weak(dialog);
        button->onClick.Add([weak] {
            if (jigsaw::Dialog* d = weak.get()) d->Close();
        });
        return canvas->gameObject();
    }
};

}  // namespace testing_support
