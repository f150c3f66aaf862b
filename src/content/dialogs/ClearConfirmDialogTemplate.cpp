/*
 * Builds the confirmation card from the shared card parts and registers the builder by path. The
 * two buttons lead back to the dialog component through a weak reference.
 */
#include "content/dialogs/ClearConfirmDialogTemplate.h"

#include <string>

#include "content/dialogs/DialogCardArt.h"
#include "content/media/IconFiles.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/ClearConfirmDialog.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"

namespace jigsaw::content {

using namespace engine::ui;

namespace {

engine::GameObject* Build() {
    RectTransform* frame = nullptr;
    // Make also fills in the frame pointer, which all the card's parts below are attached to.
    auto* dialog = DialogCardArt::Make<ClearConfirmDialog>(std::string(ClearConfirmDialogTemplate::kName),
                                                           {900, 760}, &frame);
    RectTransform* badge = UiBuilder::Node("IconBadge", frame, {0.5f, 1}, {150, 150}, {0, -120});
    Image* disc = UiBuilder::AddImage(badge, Palette::background);
    disc->SetSprite(UiArt::Disc());
    // The disc is decoration, so it must not take part in touch hits.
    disc->raycastTarget = false;
    DialogCardArt::Icon(UiBuilder::Node("Icon", badge, {0.5f, 0.5f}, {96, 96}), IconFiles::CLEAR, 192);
    DialogCardArt::Title(frame, "Clear the board?", 270);
    DialogCardArt::Body(frame, "Every loose piece on the board goes back to where it was scattered.", 400,
                        {740, 150});

    // The handlers hold no plain pointer to the dialog: a click that comes after it is gone finds
    // null and does nothing.
    engine::WeakRef<ClearConfirmDialog> weak(dialog);
    // Centres at -195 and 195 with widths of 360 leave a gap of 30 between the buttons and 75 to
    // each side of the 900 wide card.
    DialogCardArt::WideButton("CancelButton", frame, {0.5f, 0}, {360, DialogCardArt::kButtonHeight},
                              {-195, 120}, "Cancel", Palette::background, Palette::ink)
        ->onClick.Add([weak] {
            if (ClearConfirmDialog* d = weak.get()) d->CancelClick();
        });
    DialogCardArt::WideButton("ConfirmButton", frame, {0.5f, 0}, {360, DialogCardArt::kButtonHeight},
                              {195, 120}, "Clear", Palette::accent, Palette::card)
        ->onClick.Add([weak] {
            if (ClearConfirmDialog* d = weak.get()) d->OnClick();
        });
    return dialog->gameObject();
}

}  // namespace

void ClearConfirmDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
