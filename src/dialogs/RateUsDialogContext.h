#pragma once
// What both rating dialogs are opened with: the name of the preference recorded when the player
// submits ("Home" from the game panel, "setting" from the settings dialog).
#include <string>

#include "dialogs/DialogContext.h"

namespace jigsaw {

class RateUsDialogContext : public DialogContext {
public:
    explicit RateUsDialogContext(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }

private:
    std::string key_;
};

}  // namespace jigsaw
