#pragma once
// Asks before every loose piece on the board goes back to where it was scattered: confirm closes
// the dialog and then clears, cancel only closes.
#include <functional>
#include <memory>
#include <string_view>

#include "dialogs/ClearConfirmDialogContext.h"
#include "dialogs/DialogT.h"

namespace jigsaw {

class ClearConfirmDialog : public DialogT<ClearConfirmDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "ClearConfirmDialog";

    ClearConfirmDialog() = default;

    /// Opens the dialog with `callback`, banner hidden; nothing when one is open already.
    static ClearConfirmDialog* ShowDialog(std::function<void()> callback);

    /// The confirm button: closes, then runs the callback when one is set.
    void OnClick();
    /// The cancel button: closes.
    void CancelClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ClearConfirmDialog(*this));
    }

protected:
    ClearConfirmDialog(const ClearConfirmDialog& other) = default;
};

}  // namespace jigsaw
