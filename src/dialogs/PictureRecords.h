#pragma once
// The records a picture list shows for one category, each with its catalogue picture: for every
// picture the last stored record of it, or a fresh unstored record when it was never played.
// Kept in the order of the pictures.
#include <memory>
#include <utility>
#include <vector>

#include "dialogs/CataloguePicture.h"
#include "dialogs/ImageListItem.h"
#include "engine/render/Texture2D.h"

namespace jigsaw {

class PictureRecords {
public:
    /// Pieces per side of a fresh record.
    static constexpr int FRESH_SIZE = 3;

    /// The records of `category`; none for a category the catalogue lacks.
    static PictureRecords OfCategory(int category);

    /// The records in picture order.
    std::vector<LevelRecord> Records() const;
    /// The full picture of `record` (decoded on demand); none for a record not in this list.
    std::shared_ptr<engine::Texture2D> TextureOf(const LevelRecord& record) const;
    /// The first record whose picture index is `id`, or none.
    LevelRecord FindById(int id) const;
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    // Pictures are held lazily, so a list of 40 decodes only what it shows.
    std::vector<std::pair<LevelRecord, CataloguePicture>> entries_;
};

}  // namespace jigsaw
