/*
 * Guards an action behind a confirmation: the action travels in the context and runs only through
 * OnClick.
 */
#include "dialogs/ClearConfirmDialog.h"

#include "dialogs/DialogUtil.h"

namespace jigsaw {

ClearConfirmDialog* ClearConfirmDialog::ShowDialog(std::function<void()> callback) {
    if (Dialog::CheckDialogShowing(kTemplateName)) return nullptr;
    auto context = std::make_shared<ClearConfirmDialogContext>(std::move(callback));
    return dynamic_cast<ClearConfirmDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::move(context), true));
}

void ClearConfirmDialog::OnClick() {
    // Held apart from the dialog, which the close destroys.
    const std::shared_ptr<ClearConfirmDialogContext> context = dialogContext;
    // The base close finishes at once, so the dialog has left the stack before the action runs and
    // the action may open another.
    Close();
    if (context && context->callback) context->callback();
}

void ClearConfirmDialog::CancelClick() {
    Close();
}

}  // namespace jigsaw
