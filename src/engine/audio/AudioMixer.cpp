#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

AudioDevice*& InstalledDevice() {
    static AudioDevice* device = nullptr;
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    static NullAudioDevice nullDevice;
    AudioDevice* device = InstalledDevice();
    return device != nullptr ? *device : nullDevice;
}

void AudioDevice::SetCurrent(AudioDevice* device) {
    AudioDevice& previous = Current();
    InstalledDevice() = device;
    if (&previous != &Current()) AudioMixer::MoveVoices(previous);
}

void AudioMixer::Update(float unscaledDeltaTime) {
    const double seconds = unscaledDeltaTime > 0 ? unscaledDeltaTime : 0.0;
    auto& sources = Sources();
    // Backwards, because a source whose last voice ends unregisters by swapping the last entry,
    // which has been updated already, into its place.
    for (std::size_t i = sources.size(); i-- > 0;) {
        if (i >= sources.size()) continue;
        AudioSource* source = sources[i];
        source->Advance(seconds);
        source->Sync();
        source->EndPass();
    }
}

void AudioMixer::SyncAll() {
    for (AudioSource* source : Sources()) source->Sync();
}

int AudioMixer::activeSourceCount() {
    return static_cast<int>(Sources().size());
}

void AudioMixer::Register(AudioSource* source) {
    auto& sources = Sources();
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
    auto& sources = Sources();
    const auto found = std::find(sources.begin(), sources.end(), source);
    if (found == sources.end()) return;
    *found = sources.back();
    sources.pop_back();
}

AudioDevice::VoiceId AudioMixer::NextVoiceId() {
    static AudioDevice::VoiceId next = 0;
    // 0 is never handed out, so that a zero id reads as "no voice" in a device's tables.
    if (++next == 0) ++next;
    return next;
}

void AudioMixer::MoveVoices(AudioDevice& from) {
    for (AudioSource* source : Sources()) source->DetachFromDevice(from);
    for (AudioSource* source : Sources()) source->Sync();
}

}  // namespace engine
