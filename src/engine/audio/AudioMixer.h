#pragma once
// Keeps the sources that have voices and brings their state up to date once per frame, after
// LateUpdate: positions advance by the frame's real time, finished voices end, and the device
// receives every volume and pause change made during the frame.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSource;

class AudioMixer {
public:
    /// Advances every playing source by `unscaledDeltaTime` seconds (the time scale does not slow
    /// sound) and sends what changed to the current device. The frame loop calls it.
    static void Update(float unscaledDeltaTime);
    /// Sources with at least one voice.
    static int activeSourceCount();

private:
    friend class AudioSource;
    friend class AudioDevice;
    friend class AudioListener;

    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static AudioDevice::VoiceId NextVoiceId();
    // Sends every source's state now (the listener's pause takes effect at once).
    static void SyncAll();
    // The device changed: every voice leaves the old one and is started again on the new.
    static void MoveVoices(AudioDevice& from);
};

}  // namespace engine
