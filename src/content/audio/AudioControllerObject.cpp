#include "content/audio/AudioControllerObject.h"

#include <map>
#include <memory>
#include <string>

#include "content/media/AssetFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "services/AudioController.h"

namespace jigsaw {

namespace {

engine::AudioSource* SourceUnder(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
    return child->AddComponent<engine::AudioSource>();
}

}  // namespace

engine::GameObject* AudioControllerObject::Build() {
    return Build(MediaLists::DefaultSounds(), engine::AssetPath::Get());
}

engine::GameObject* AudioControllerObject::Build(const std::vector<SoundEntry>& sounds,
                                                 const std::filesystem::path& assetFolder) {
    // The controller wakes once its sources and list are in place: it starts the music in Awake.
    engine::Lifecycle::Hold hold;
    engine::GameObject* root = engine::GameObject::Create(kName);
    engine::AudioSource* music = SourceUnder(*root, "BackgroundMusic");
    music->SetLoop(true);
    engine::AudioSource* effects = SourceUnder(*root, "SoundEffect");
    engine::AudioSource* special = SourceUnder(*root, "SpecialEffect");

    auto* controller = root->AddComponent<AudioController>();
    controller->backgroundMusic = music;
    controller->soundEffect = effects;
    controller->specialEffect = special;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> byFile;
    for (const SoundEntry& sound : sounds) {
        auto [it, added] = byFile.try_emplace(sound.file);
        if (added) {
            // Decoded when first played: the sound output opens only after the first frame, and
            // the music alone is megabytes.
            if (const auto file = AssetFile::Resolve(assetFolder, sound.file, "sounds list"))
                it->second = engine::AudioClip::Load(*file, false);
        }
        controller->soundInfos.push_back({sound.id, it->second, sound.volume});
    }
    return root;
}

}  // namespace jigsaw
