#pragma once
// The scene's audio object: the AudioController with its music, effects and spare sources, and
// every named clip of the shipped sound list.
#include <filesystem>
#include <vector>

#include "content/media/MediaLists.h"

namespace engine {
class GameObject;
}

namespace jigsaw {

class AudioControllerObject {
public:
    static constexpr const char* kName = "AudioController";

    /// Builds the object from the sound list in the asset folder.
    static engine::GameObject* Build();
    /// Builds it from `sounds`, files relative to `assetFolder`. A file that is missing or does not
    /// decode leaves its entry without a clip (it then plays nothing); entries naming one file
    /// share one clip. The music source loops and starts with no clip.
    static engine::GameObject* Build(const std::vector<SoundEntry>& sounds,
                                     const std::filesystem::path& assetFolder);
};

}  // namespace jigsaw
