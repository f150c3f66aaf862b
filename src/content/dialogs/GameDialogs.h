#pragma once
// The dialogs around play: registers the templates of the completion, clear-confirm, rating and
// settings dialogs, and connects the game panel's hooks to them.
namespace jigsaw {
class GamePanel;
}

namespace jigsaw::content {

class GameDialogs {
public:
    static void Register();
    /// The panel asks before a clear, opens the completion dialog when solved, and offers the
    /// rating dialog (from "Home") on its first way back.
    static void Connect(GamePanel* panel);
};

}  // namespace jigsaw::content
