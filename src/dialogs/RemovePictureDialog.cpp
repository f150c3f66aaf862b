/*
 * Packs the picture and the removal into one context for the base confirmation dialog, then reads
 * the picture back from that context whenever the dialog is shown.
 */
#include "dialogs/RemovePictureDialog.h"

#include "dialogs/DialogUtil.h"
#include "engine/scene/CloneMap.h"

namespace jigsaw {

RemovePictureDialog* RemovePictureDialog::ShowDialog(std::shared_ptr<engine::Texture2D> shown,
                                                     std::function<void()> remove) {
    if (Dialog::CheckDialogShowing(kTemplateName)) return nullptr;
    std::shared_ptr<ClearConfirmDialogContext> context =
        std::make_shared<Context>(std::move(shown), std::move(remove));
    return dynamic_cast<RemovePictureDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::move(context), true));
}

void RemovePictureDialog::OnCloned(const engine::CloneMap& map) {
    ClearConfirmDialog::OnCloned(map);
    // Mapped so that a clone draws on its own image instead of the template's.
    picture = map.Map(picture);
}

void RemovePictureDialog::Show() {
    ClearConfirmDialog::Show();
    // A missing context or one of another type casts to null, which clears the image's texture.
    const auto* context = dynamic_cast<const Context*>(dialogContext.get());
    if (engine::ui::RawImage* image = picture.get()) image->SetTexture(context ? context->picture : nullptr);
}

}  // namespace jigsaw
