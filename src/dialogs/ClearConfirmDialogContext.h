#pragma once
// What the clear confirmation is opened with: the action a confirmation runs.
#include <functional>

#include "dialogs/DialogContext.h"

namespace jigsaw {

class ClearConfirmDialogContext : public DialogContext {
public:
    explicit ClearConfirmDialogContext(std::function<void()> callback) : callback(std::move(callback)) {}
    /// Run on confirmation, after the dialog has closed.
    std::function<void()> callback;
};

}  // namespace jigsaw
