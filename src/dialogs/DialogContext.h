#pragma once
// Base of the records a dialog receives when it is opened: where it was opened from. Each
// dialog's own record adds its fields.
#include <optional>
#include <string>

namespace jigsaw {

class DialogContext {
public:
    explicit DialogContext(std::optional<std::string> from = std::nullopt) : from_(std::move(from)) {}
    virtual ~DialogContext() = default;
    /// Where the dialog was opened from; none for every dialog of the game.
    const std::optional<std::string>& From() const { return from_; }

private:
    std::optional<std::string> from_;
};

}  // namespace jigsaw
