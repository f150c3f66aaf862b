#pragma once
// The one-line button click sound.
namespace jigsaw {

class SoundHelper {
public:
    /// Plays "btn_click" through the audio controller (nothing while there is none).
    static void Button();
};

}  // namespace jigsaw
