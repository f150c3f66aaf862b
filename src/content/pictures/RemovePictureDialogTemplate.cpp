/*
 * Builds the removal question's object tree and registers the builder function as a prefab. The
 * card gets the picture, the texts and two buttons, and the dialog component is handed the image
 * to fill later. Clicks travel back to that component through a weak reference.
 */
#include "content/pictures/RemovePictureDialogTemplate.h"

#include <string>

#include "content/dialogs/DialogCardArt.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/RemovePictureDialog.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"

namespace jigsaw::content {

using namespace engine::ui;

namespace {

// The title and text offsets are derived from this too, so a new size moves them along.
constexpr float kPictureSide = 300;

engine::GameObject* Build() {
    RectTransform* frame = nullptr;
    auto* dialog = DialogCardArt::Make<RemovePictureDialog>(std::string(RemovePictureDialogTemplate::kName),
                                                            {900, 1000}, &frame);
    // The position is that of the centre, so half the side is added to the margin of 60: -60 - 150
    // = -210.
    RectTransform* picture = UiBuilder::Node("Picture", frame, {0.5f, 1}, {kPictureSide, kPictureSide},
                                             {0, -60 - kPictureSide / 2});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->raycastTarget = false;
    image->SetColor(Palette::background);  // shown until the picture is set
    dialog->picture = image;
    // The title lands at 60 + 300 + 80 = 440 and the text below at 600.
    DialogCardArt::Title(frame, "Remove picture?", 60 + kPictureSide + 80);
    DialogCardArt::Body(frame,
                        "Its puzzle and progress go with it. The file you brought it from stays where it is.",
                        60 + kPictureSide + 240, {740, 150});

    // The handlers hold no plain pointer, so a click that comes after the dialog is gone does
    // nothing.
    engine::WeakRef<RemovePictureDialog> weak(dialog);
    // At 360 wide and centred on -195 and 195, the buttons span -375 to -15 and 15 to 375, which
    // leaves a gap of 30.
    DialogCardArt::WideButton("CancelButton", frame, {0.5f, 0}, {360, DialogCardArt::kButtonHeight},
                              {-195, 120}, "Cancel", Palette::background, Palette::ink)
        ->onClick.Add([weak] {
            if (RemovePictureDialog* d = weak.get()) d->CancelClick();
        });
    DialogCardArt::WideButton("RemoveButton", frame, {0.5f, 0}, {360, DialogCardArt::kButtonHeight},
                              {195, 120}, "Remove", Palette::accent, Palette::card)
        ->onClick.Add([weak] {
            if (RemovePictureDialog* d = weak.get()) d->OnClick();
        });
    return dialog->gameObject();
}

}  // namespace

void RemovePictureDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
