#pragma once
// What the difficulty dialog is opened with: the picture and the record its opener chose for it
// (a stored one to continue, or a fresh one).
#include <memory>

#include "dialogs/DialogContext.h"
#include "engine/render/Texture2D.h"
#include "puzzle/LevelData.h"

namespace jigsaw {

class SelectDifficultyDialogContext : public DialogContext {
public:
    SelectDifficultyDialogContext(std::shared_ptr<engine::Texture2D> texture,
                                  std::shared_ptr<LevelData> levelData)
        : texture(std::move(texture)), levelData(std::move(levelData)) {}

    /// The picture to show and to cut.
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<LevelData> levelData;
};

}  // namespace jigsaw
