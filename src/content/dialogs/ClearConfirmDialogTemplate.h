#pragma once
// The clear confirmation's template, "Dialogs/ClearConfirmDialog": a small card asking whether to
// send the loose pieces back, with "Cancel" and "Clear".
#include <string_view>

namespace jigsaw::content {

class ClearConfirmDialogTemplate {
public:
    static constexpr std::string_view kName = "ClearConfirmDialog";
    static void Register();
};

}  // namespace jigsaw::content
