#pragma once
// The two rating templates: "Dialogs/RateUsDialog", a card with five stars over a star bar that
// follows the finger and, hidden until a rating of one to four stars, "No thanks" and "Submit";
// and "Dialogs/RateUsSubmitDialog", the five-star question with "Rate now" and "No thanks".
#include <string_view>

namespace jigsaw::content {

class RateUsDialogTemplate {
public:
    static constexpr std::string_view kName = "RateUsDialog";
    static constexpr std::string_view kSubmitName = "RateUsSubmitDialog";
    /// The rating card's height before it grows.
    static constexpr float kInitialHeight = 640;
    static void Register();
};

}  // namespace jigsaw::content
