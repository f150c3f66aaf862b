#pragma once
// Names of the two background tracks in the audio controller's list.
#include <string>

namespace jigsaw {

class SoundConstants {
public:
    static inline const std::string HomeBGM = "HomeBackground";
    static inline const std::string GameBGM = "GameBackground";
};

}  // namespace jigsaw
