#pragma once
// Opens dialogs by name: copies the template "Dialogs/" + name from the resources into the scene
// and shows it, optionally with a context record.
#include <memory>
#include <string_view>

#include "dialogs/Dialog.h"
#include "dialogs/DialogT.h"

namespace jigsaw {

class DialogUtil {
public:
    /// A new copy of the named template in the scene; none for an empty name, a missing template
    /// or a template that is not a dialog.
    static Dialog* CreateDialog(std::string_view dialogName);
    /// CreateDialog, then Show.
    static Dialog* ShowDialog(std::string_view dialogName);
    /// CreateDialog, then ShowWithContext when the dialog takes this kind of context (and the
    /// host's banner hidden when asked); none otherwise.
    template <typename T>
    static DialogT<T>* ShowDialogWithContext(std::string_view dialogName, std::shared_ptr<T> context,
                                             bool isHideBanner) {
        Dialog* made = CreateDialog(dialogName);
        if (made == nullptr) return nullptr;
        auto* dialog = dynamic_cast<DialogT<T>*>(made);
        if (dialog == nullptr) {
            // Not shown and on no stack: it would sit in the scene for good.
            Discard(made);
            return nullptr;
        }
        dialog->ShowWithContext(std::move(context));
        if (isHideBanner) HideBanner();
        return dialog;
    }

private:
    static void Discard(Dialog* dialog);
    static void HideBanner();
};

}  // namespace jigsaw
