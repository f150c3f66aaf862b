#include "content/pictures/OwnPictureDialogs.h"

#include "content/pictures/RemovePictureDialogTemplate.h"

namespace jigsaw::content {

void OwnPictureDialogs::Register() {
    RemovePictureDialogTemplate::Register();
}

}  // namespace jigsaw::content
