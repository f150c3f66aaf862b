#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

namespace {
float listenerVolume = 1.0f;
bool listenerPaused = false;
}  // namespace

float AudioListener::volume() { return listenerVolume; }
void AudioListener::SetVolume(float volume) { listenerVolume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return listenerPaused; }
void AudioListener::SetPause(bool paused) { listenerPaused = paused; }

void AudioListener::Reset() {
    listenerVolume = 1.0f;
    listenerPaused = false;
}

}  // namespace engine
