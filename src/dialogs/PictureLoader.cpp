/*
 * Turns the scene's catalogue into a map from category to pictures and answers lookups from it.
 * The map and the separate order list are built together on creation, so lookups work only after
 * that.
 */
#include "dialogs/PictureLoader.h"

namespace jigsaw {

void PictureLoader::Awake() {
    MonoSingleton::Awake();
    _category2Pictures.clear();
    _category2Pictures.reserve(pics.size());
    order_.clear();
    for (const PictureStruct& entry : pics) {
        // Entries with categories 2, 1, 2 give the order 2, 1; the third is not inserted, so its
        // pictures are left out. The order is kept apart because an unordered map has none.
        if (_category2Pictures.emplace(entry.category, entry.textures).second)
            order_.push_back(entry.category);
    }
}

const std::vector<CataloguePicture>& PictureLoader::GetPictureByCategory(EPictureCategory category) const {
    return _category2Pictures.at(category);
}

const std::vector<CataloguePicture>& PictureLoader::GetPictureByCategory(int category) const {
    return GetPictureByCategory(static_cast<EPictureCategory>(category));
}

std::shared_ptr<engine::Texture2D> PictureLoader::GetPictureByCategory(int category, int index) const {
    // A negative index turns into a huge unsigned number, so -1 also fails the bounds check and
    // throws.
    return GetPictureByCategory(category).at(static_cast<std::size_t>(index)).Texture();
}

std::shared_ptr<engine::Texture2D> PictureLoader::GetThumbnailByCategory(int category, int index) const {
    return GetPictureByCategory(category).at(static_cast<std::size_t>(index)).Thumbnail();
}

std::vector<std::pair<EPictureCategory, CataloguePicture>> PictureLoader::GetHomeCategoryList() const {
    std::vector<std::pair<EPictureCategory, CataloguePicture>> list;
    for (const EPictureCategory category : order_) {
        const auto& pictures = _category2Pictures.at(category);
        if (static_cast<int>(category) > 0 && !pictures.empty())
            list.emplace_back(category, pictures.front());
    }
    return list;
}

}  // namespace jigsaw
