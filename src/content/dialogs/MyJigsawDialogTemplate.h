#pragma once
// The player's puzzles' template, "Dialogs/MyJigsawDialog": a full-screen page with two tabs,
// in progress and finished, over the pictures in two columns.
#include <string_view>

namespace jigsaw::content {

class MyJigsawDialogTemplate {
public:
    static constexpr std::string_view kName = "MyJigsawDialog";
    static void Register();
};

}  // namespace jigsaw::content
