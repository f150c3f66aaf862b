#pragma once
// The kinds of event that travel on the bus. The numbers are fixed: 2 and 3 are reserved and
// kinds nobody sends keep their place.
#include <cstdint>

namespace Core::Events {

enum class AppEventType : std::int32_t {
    MATCH_WRONG = 0,
    GUIDE_TRIGGER = 1,
    GAME_PAUSE = 4,
    GAME_RESUME = 5,
    GAME_SCREEN_LEAVE = 6,
    GAME_SCREEN_BACK = 7,
    INTERTITIALS_AD_CLOSE = 8,
    SET_GAME_DIFFICULTY = 9,
    BACK_HOME = 10,
    JIGSAW_SOLOVED = 11,
    UPDATE_RATE_STAR = 12,
    WHERE_OR_NOT_FIRST_CLICKED = 13,
    CHANGE_LANGUAGE = 14,
    CHANGE_WIDGET_ORDER = 15,
};

/// The tutorial guide a GUIDE_TRIGGER event asks for (first element of its value).
enum class EGuideType : std::int32_t {
    Piece_Drag = 0,
    Piece_Rotate = 1,
};

}  // namespace Core::Events
