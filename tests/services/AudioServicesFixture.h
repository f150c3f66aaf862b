#pragma once
// A fresh installation (empty data folder) with the recording audio device, and an audio
// controller wired as the scene's audio object is, over clips made in code.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/scene/Lifecycle.h"
#include "services/AudioController.h"
#include "storage/GameOptions.h"
#include "support/DataFolderFixture.h"

namespace services_test {

using audiotest::Lines;

class AudioServicesFixture : public testing_support::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        engine::Time::Reset(1.0f / 60.0f);
        engine::AudioListener::Reset();
        engine::AudioDevice::SetCurrent(&device);
    }
    void TearDown() override {
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
        engine::Tweens::KillAll();
        engine::TweenManager::Main().Update(0, 0);
        engine::AudioDevice::SetCurrent(nullptr);
        engine::AudioListener::Reset();
        engine::Time::Reset(1.0f / 60.0f);
        DataFolderFixture::TearDown();
    }

    /// Mono clips at 1000 Hz, exact in length.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f + 0.5f), 1, 1000);
    }

    /// The controller on an object with its three sources; the music source loops and, when
    /// `musicClip` is given, starts with it.
    jigsaw::AudioController* MakeController(std::vector<jigsaw::AudioController::SoundInfo> infos,
                                            std::shared_ptr<engine::AudioClip> musicClip = nullptr) {
        engine::Lifecycle::Hold hold;
        engine::GameObject* root = engine::GameObject::Create("AudioController");
        auto source = [root](const char* name) {
            return engine::GameObject::Create(name, root->transform())->AddComponent<engine::AudioSource>();
        };
        music = source("BackgroundMusic");
        music->SetLoop(true);
        music->SetClip(std::move(musicClip));
        effects = source("SoundEffect");
        auto* controller = root->AddComponent<jigsaw::AudioController>();
        controller->backgroundMusic = music;
        controller->soundEffect = effects;
        controller->specialEffect = source("SpecialEffect");
        controller->soundInfos = std::move(infos);
        return controller;
    }

    /// The clips the game plays, as the shipped list names them.
    std::vector<jigsaw::AudioController::SoundInfo> GameSounds() {
        return {{"btn_click", click, 0.8f},
                {"piece_down", Clip("piece_down", 0.2f), 1.0f},
                {"game_clear", Clip("game_clear", 1.5f), 0.9f},
                {"bkg_music", bkg, 0.5f},
                {"GameBackground", game, 0.4f}};
    }

    static void SetSwitches(bool music, bool effects) {
        jigsaw::GameOptions::Instance().SetIsMusicOn(music);
        jigsaw::GameOptions::Instance().SetIsSoundEffectsOn(effects);
    }

    audiotest::RecordingAudioDevice device;
    std::shared_ptr<engine::AudioClip> click = Clip("click", 0.1f);
    std::shared_ptr<engine::AudioClip> bkg = Clip("bkg", 20.0f);
    std::shared_ptr<engine::AudioClip> game = Clip("game", 20.0f);
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
};

}  // namespace services_test
