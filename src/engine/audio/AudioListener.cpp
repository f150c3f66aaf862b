/*
 * Holds the master volume and pause as shared static state that sources read whenever they sync. A
 * pause change goes out at once through AudioMixer::SyncAll; a volume change waits for each
 * source's next sync.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {
float listenerVolume = 1.0f;
bool listenerPaused = false;
}  // namespace

float AudioListener::volume() {
    return listenerVolume;
}
void AudioListener::SetVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::pause() {
    return listenerPaused;
}
void AudioListener::SetPause(bool paused) {
    if (paused == listenerPaused) return;
    listenerPaused = paused;
    AudioMixer::SyncAll();
}

void AudioListener::Reset() {
    listenerVolume = 1.0f;
    SetPause(false);
}

}  // namespace engine
