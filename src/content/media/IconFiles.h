#pragma once
// The icon set every screen draws from: SVG files in the asset folder, rasterised at the size a
// screen needs. Screens name icons through these constants so that a missing file is caught by
// the media tests rather than by a player.
#include <string>
#include <vector>

namespace jigsaw {

class IconFiles {
public:
    static constexpr const char* HINT = "icons/hint.svg";
    static constexpr const char* VIDEO = "icons/video.svg";  ///< the video badge of the hint button
    static constexpr const char* BADGE = "icons/badge.svg";  ///< the round badge behind the hint count
    static constexpr const char* PREVIEW = "icons/preview.svg";
    static constexpr const char* CLEAR = "icons/clear.svg";
    static constexpr const char* EDGE = "icons/edge.svg";
    static constexpr const char* CAMERA_LOCK = "icons/camera_lock.svg";
    static constexpr const char* CAMERA_UNLOCK = "icons/camera_unlock.svg";
    static constexpr const char* PIECES_OUT = "icons/pieces_out.svg";
    static constexpr const char* PIECES_IN = "icons/pieces_in.svg";
    static constexpr const char* TOOLBAR = "icons/toolbar.svg";
    static constexpr const char* SKINS = "icons/skins.svg";
    static constexpr const char* BACK = "icons/back.svg";
    static constexpr const char* SETTINGS = "icons/settings.svg";
    static constexpr const char* MY_PUZZLES = "icons/my_puzzles.svg";
    static constexpr const char* DAILY = "icons/daily.svg";
    static constexpr const char* STAR_FILLED = "icons/star_filled.svg";
    static constexpr const char* STAR_EMPTY = "icons/star_empty.svg";
    static constexpr const char* MUSIC_ON = "icons/music_on.svg";
    static constexpr const char* MUSIC_OFF = "icons/music_off.svg";
    static constexpr const char* SOUND_ON = "icons/sound_on.svg";
    static constexpr const char* SOUND_OFF = "icons/sound_off.svg";
    static constexpr const char* SHARE = "icons/share.svg";
    static constexpr const char* FEEDBACK = "icons/feedback.svg";
    static constexpr const char* RATE = "icons/rate.svg";
    static constexpr const char* CLOSE = "icons/close.svg";
    static constexpr const char* CHECK = "icons/check.svg";
    static constexpr const char* GUIDE_HAND = "icons/guide_hand.svg";
    static constexpr const char* GUIDE_CIRCLE = "icons/guide_circle.svg";
    static constexpr const char* ROTATE = "icons/rotate.svg";                ///< the rotation mark
    static constexpr const char* MYSTERY_COVER = "icons/mystery_cover.svg";  ///< the `glass` cover
    static constexpr const char* NONE = "icons/none.svg";      ///< a daily picture not reached yet
    static constexpr const char* REMOVE = "icons/remove.svg";  ///< removes a picture of the player's own
    static constexpr const char* PICTURE_MISSING = "icons/picture_missing.svg";  ///< its kept copy is gone
    static constexpr const char* YOUR_PICTURES = "icons/your_pictures.svg";      ///< the home entry

    /// Every icon above, relative to the asset folder.
    static const std::vector<std::string>& All();
};

}  // namespace jigsaw
