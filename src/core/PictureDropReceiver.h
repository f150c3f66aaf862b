#pragma once
// Takes the picture files dropped onto the window, on any screen, and the picture the command
// line named, into the game as pictures of the player's own (see OwnPictureStart).
#include <memory>
#include <optional>

#include "engine/scene/MonoBehaviour.h"
#include "pictures/PictureImport.h"

namespace jigsaw {

class PictureDropReceiver : public engine::MonoBehaviour {
public:
    /// A picture to bring in once the game is up (the command line's --play).
    struct Launch {
        PreparedPicture picture;
        /// A cut chosen beforehand: the puzzle starts at once; otherwise the difficulty dialog opens.
        std::optional<int> size;
        bool rotate = false;
    };

    PictureDropReceiver() = default;

    /// Brings `launch` in on the receiver's first frame, after the progress store has been loaded.
    static void LaunchAtStart(Launch launch);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new PictureDropReceiver(*this));
    }

protected:
    PictureDropReceiver(const PictureDropReceiver& other) = default;
    void Update() override;
};

}  // namespace jigsaw
