#pragma once
// The settings dialog's context: it carries nothing (the dialog is opened without one).
#include "dialogs/DialogContext.h"

namespace jigsaw {

class SettingDialogContext : public DialogContext {};

}  // namespace jigsaw
