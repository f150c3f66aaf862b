/*
 * Gathers the icon constants into one list, so that code can walk the whole set.
 */
#include "IconFiles.h"

namespace jigsaw {

const std::vector<std::string>& IconFiles::All() {
    // Built on the first call and then kept, so the reference stays valid. A new constant must be
    // added here by hand as well.
    static const std::vector<std::string> all = {
        HINT,          VIDEO,     BADGE,      PREVIEW,         CLEAR,         CAMERA_LOCK,
        CAMERA_UNLOCK, EDGE,      PIECES_OUT, PIECES_IN,       TOOLBAR,       SKINS,
        BACK,          SETTINGS,  MY_PUZZLES, DAILY,           STAR_FILLED,   STAR_EMPTY,
        MUSIC_ON,      MUSIC_OFF, SOUND_ON,   SOUND_OFF,       SHARE,         FEEDBACK,
        RATE,          CLOSE,     CHECK,      GUIDE_HAND,      GUIDE_CIRCLE,  ROTATE,
        MYSTERY_COVER, NONE,      REMOVE,     PICTURE_MISSING, YOUR_PICTURES,
    };
    return all;
}

}  // namespace jigsaw
