#pragma once
// A dialog that receives a context record when it is opened (C++ cannot give a class and a
// template one name, so the templated dialog carries a T).
#include <memory>
#include <type_traits>

#include "dialogs/Dialog.h"
#include "dialogs/DialogContext.h"

namespace jigsaw {

template <typename T>
class DialogT : public Dialog {
    static_assert(std::is_base_of_v<DialogContext, T>, "dialog contexts derive from DialogContext");

public:
    using Context = T;

    std::shared_ptr<T> dialogContext;

    void SetContext(std::shared_ptr<T> context) { dialogContext = std::move(context); }
    /// Stores the context, then shows the dialog.
    void ShowWithContext(std::shared_ptr<T> context) {
        dialogContext = std::move(context);
        Show();
    }

protected:
    DialogT() = default;
    DialogT(const DialogT& other) = default;
};

}  // namespace jigsaw
