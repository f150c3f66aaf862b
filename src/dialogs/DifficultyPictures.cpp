/*
 * Keeps one replaceable lookup function in a function-local static, so it is built on first use,
 * whichever of SetLookup or Find comes first.
 */
#include "dialogs/DifficultyPictures.h"

namespace jigsaw {

DifficultyPictures::Lookup& DifficultyPictures::lookup() {
    static Lookup installed;
    return installed;
}

void DifficultyPictures::SetLookup(Lookup lookup) { DifficultyPictures::lookup() = std::move(lookup); }

std::shared_ptr<engine::Texture2D> DifficultyPictures::Find(const LevelData& record) {
    const Lookup& find = lookup();
    return find ? find(record) : nullptr;
}

}  // namespace jigsaw
