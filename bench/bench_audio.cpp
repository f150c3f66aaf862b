// One frame's audio pass (positions, ends, volume changes sent to the mixer) with many sources
// playing on the SDL output (its dummy driver), and starting a one-shot.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

// Puts a number of looping sources, all sharing one clip, on a current audio device so the
// benchmarks can time work on sources that are playing. The constructor makes the device current
// before any source plays. The destructor unloads the scenes while the device is still current,
// and the device itself is freed only afterwards, as a member.
struct Stage {
    Stage(int sources) : device(engine::SdlAudioDevice::Open(true)) {
        engine::AudioDevice::SetCurrent(device.get());
        music = engine::AudioClip::Create("music", 44100 * 30, 2, 44100);
        for (int i = 0; i < sources; ++i) {
            auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
            source->SetClip(music);
            source->SetLoop(true);
            source->Play();
            playing.push_back(source);
        }
    }
    ~Stage() {
        engine::SceneManager::UnloadAll();
        engine::AudioDevice::SetCurrent(nullptr);
    }
    std::unique_ptr<engine::SdlAudioDevice> device;
    std::shared_ptr<engine::AudioClip> music;
    std::vector<engine::AudioSource*> playing;
};

void BM_AudioFrameWithFadingSources(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    float volume = 0;
    for (auto _ : state) {
        // Every source's volume changes, as during a fade.
        volume = volume > 0.99f ? 0.0f : volume + 0.01f;
        // The volume climbs by 0.01 a frame and drops to 0 once past 0.99, so no two frames in a
        // row set the same value.
        for (auto* source : stage.playing) source->SetVolume(volume);
        engine::AudioMixer::Update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AudioFrameWithFadingSources)->Arg(4)->Arg(32);

void BM_PlayOneShot(benchmark::State& state) {
    Stage stage(1);
    auto click = engine::AudioClip::Create("click", 4410, 1, 44100);
    for (auto _ : state) {
        stage.playing[0]->PlayOneShot(click);
        // Stopping and restarting the source stays off the clock, so only the PlayOneShot call is
        // timed.
        state.PauseTiming();
        stage.playing[0]->Stop();
        stage.playing[0]->Play();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayOneShot);

}  // namespace
