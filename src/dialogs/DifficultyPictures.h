#pragma once
// Where the difficulty dialog finds the picture of a record when its opener has only the record:
// a lookup that the content installs (the shipped catalogue), answering none for an unknown
// picture or while no lookup is installed.
#include <functional>
#include <memory>

#include "engine/render/Texture2D.h"
#include "puzzle/LevelData.h"

namespace jigsaw {

class DifficultyPictures {
public:
    using Lookup = std::function<std::shared_ptr<engine::Texture2D>(const LevelData&)>;

    /// Replaces the lookup; an empty one removes it.
    static void SetLookup(Lookup lookup);
    /// The picture of the record's category and id; none when unknown or without a lookup.
    static std::shared_ptr<engine::Texture2D> Find(const LevelData& record);

private:
    static Lookup& lookup();
};

}  // namespace jigsaw
