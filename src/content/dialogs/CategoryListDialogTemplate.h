#pragma once
// The category list's template, "Dialogs/CategoryListDialog": a full-screen page with the
// category's title, a close button and the pictures in two columns.
#include <string_view>

namespace jigsaw::content {

class CategoryListDialogTemplate {
public:
    static constexpr std::string_view kName = "CategoryListDialog";
    static void Register();
};

}  // namespace jigsaw::content
