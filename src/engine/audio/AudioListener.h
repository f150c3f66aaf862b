#pragma once
// The one ear of the scene: a master volume and a pause for every source that does not ignore them.
namespace engine {

class AudioListener {
public:
    /// Master volume 0..1 (values outside are clamped); 1 at start.
    static float volume();
    static void SetVolume(float volume);
    /// While set, every source that does not ignore the listener's pause is held where it is; the
    /// change reaches the device at once.
    static bool pause();
    static void SetPause(bool paused);
    /// Volume 1, not paused (tests).
    static void Reset();
};

}  // namespace engine
