#pragma once
// The lesson overlay's template, "Dialogs/GuideDialog": a light dim with a speech card, the hand
// of the drag lesson and the hand and circle of the rotation lesson.
#include <string_view>

namespace jigsaw::content {

class GuideDialogTemplate {
public:
    static constexpr std::string_view kName = "GuideDialog";
    static void Register();
};

}  // namespace jigsaw::content
