#pragma once
// The removal question's template, "Dialogs/RemovePictureDialog": a small card with the picture,
// what removing it does, and "Cancel" and "Remove".
#include <string_view>

namespace jigsaw::content {

class RemovePictureDialogTemplate {
public:
    static constexpr std::string_view kName = "RemovePictureDialog";
    static void Register();
};

}  // namespace jigsaw::content
