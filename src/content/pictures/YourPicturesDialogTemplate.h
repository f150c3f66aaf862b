#pragma once
// The picture browser's template, "Dialogs/YourPicturesDialog": the picture lists' page with the
// title "Your pictures", a note while there is nothing to list, and the two-column list of
// picture files.
#include <string_view>

namespace jigsaw::content {

class YourPicturesDialogTemplate {
public:
    static constexpr std::string_view kName = "YourPicturesDialog";
    static void Register();
};

}  // namespace jigsaw::content
