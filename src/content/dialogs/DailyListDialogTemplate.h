#pragma once
// The daily list's template, "Dialogs/DailyListDialog": a full-screen page with today's picture
// beside the date and the play button, and the month's pictures in two columns below.
#include <string_view>

namespace jigsaw::content {

class DailyListDialogTemplate {
public:
    static constexpr std::string_view kName = "DailyListDialog";
    static void Register();
};

}  // namespace jigsaw::content
