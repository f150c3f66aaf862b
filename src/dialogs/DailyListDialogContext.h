#pragma once
// What the daily picture list is opened with: nothing of its own.
#include "dialogs/DialogContext.h"

namespace jigsaw {

class DailyListDialogContext : public DialogContext {
public:
    DailyListDialogContext() = default;
};

}  // namespace jigsaw
