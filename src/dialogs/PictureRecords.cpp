/*
 * Builds the list for one category by walking the catalogue's pictures in order and asking the
 * progress store for a record of each. Every record is paired with its picture, and the lookups
 * afterwards scan those pairs from the front. A missing catalogue or an unknown category gives an
 * empty list rather than an error.
 */
#include "dialogs/PictureRecords.h"

#include <stdexcept>

#include "dialogs/PictureLoader.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

PictureRecords PictureRecords::OfCategory(int category) {
    PictureRecords result;
    const PictureLoader* catalogue = PictureLoader::Instance();
    if (catalogue == nullptr) return result;
    const std::vector<CataloguePicture>* pictures = nullptr;
    try {
        pictures = &catalogue->GetPictureByCategory(category);
    } catch (const std::out_of_range&) {
        return result;
    }
    auto& store = GameProgressManager::Instance();
    for (int id = 0; id < static_cast<int>(pictures->size()); ++id) {
        // The picture's position in the category serves as its id, so reordering the catalogue
        // would match stored records to other pictures.
        const LevelData probe(id, category, FRESH_SIZE, false);
        LevelRecord record = store.GetLastedPlayedData(&probe);
        if (!record) record = std::make_shared<LevelData>(probe);
        result.entries_.emplace_back(std::move(record), (*pictures)[id]);
    }
    return result;
}

std::vector<LevelRecord> PictureRecords::Records() const {
    std::vector<LevelRecord> records;
    records.reserve(entries_.size());
    for (const auto& entry : entries_) records.push_back(entry.first);
    return records;
}

// Compares pointers, not contents: an equal record obtained elsewhere finds nothing.
std::shared_ptr<engine::Texture2D> PictureRecords::TextureOf(const LevelRecord& record) const {
    for (const auto& [held, picture] : entries_) {
        if (held == record) return picture.Texture();
    }
    return nullptr;
}

LevelRecord PictureRecords::FindById(int id) const {
    for (const auto& entry : entries_) {
        if (entry.first && entry.first->id == id) return entry.first;
    }
    return nullptr;
}

}  // namespace jigsaw
