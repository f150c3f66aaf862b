/*
 * Files both builders under their "Dialogs/" names, which must happen before either dialog is
 * looked up there.
 */
#include "content/pictures/OwnPictureDialogs.h"

#include "content/pictures/RemovePictureDialogTemplate.h"
#include "content/pictures/YourPicturesDialogTemplate.h"

namespace jigsaw::content {

void OwnPictureDialogs::Register() {
    RemovePictureDialogTemplate::Register();
    YourPicturesDialogTemplate::Register();
}

}  // namespace jigsaw::content
