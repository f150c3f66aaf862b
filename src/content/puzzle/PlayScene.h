#pragma once
// "Play this picture": loads a picture file for the puzzle and builds the puzzle screen with it
// cut as the command line asked.
#include <memory>
#include <string>

#include "content/puzzle/BoardScene.h"
#include "puzzle/PlayRequest.h"

namespace engine {
class Texture2D;
}

namespace jigsaw {

class PlayScene {
public:
    /// Longest side a picture keeps; larger ones are scaled down on loading.
    static constexpr int kMaxPictureSide = 2048;

    /// The picture as a square texture (the middle of a wide or tall picture), or nullptr with the
    /// reason in `error`. Needs an image decoder installed.
    static std::shared_ptr<engine::Texture2D> LoadPicture(const std::string& path, std::string& error);

    /// Builds the puzzle screen and hands it the record and picture; the puzzle is cut on the
    /// first frame.
    static BoardScene Build(const PlayRequest& request, std::shared_ptr<engine::Texture2D> picture);
};

}  // namespace jigsaw
