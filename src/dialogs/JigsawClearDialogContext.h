#pragma once
// What the completion dialog is opened with: the finished picture, what its button does (the game
// panel's way home), the finished record (its category chooses the recommendations) and how long
// the puzzle took, as the panel shows it.
#include <functional>
#include <memory>
#include <string>

#include "dialogs/DialogContext.h"
#include "engine/render/Texture2D.h"
#include "puzzle/LevelData.h"

namespace jigsaw {

class JigsawClearDialogContext : public DialogContext {
public:
    JigsawClearDialogContext(std::shared_ptr<engine::Texture2D> texture, std::shared_ptr<LevelData> levelData,
                             std::function<void()> callback, std::string timeTaken = "")
        : texture(std::move(texture)),
          callback(std::move(callback)),
          levelData(std::move(levelData)),
          timeTaken(std::move(timeTaken)) {}

    std::shared_ptr<engine::Texture2D> texture;
    std::function<void()> callback;
    std::shared_ptr<LevelData> levelData;
    /// The solving time as text ("45 seconds"); empty shows none.
    std::string timeTaken;
};

}  // namespace jigsaw
