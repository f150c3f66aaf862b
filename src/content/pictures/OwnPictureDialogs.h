#pragma once
// Registers the templates of the dialogs around the player's own pictures.
namespace jigsaw::content {

class OwnPictureDialogs {
public:
    static void Register();
};

}  // namespace jigsaw::content
