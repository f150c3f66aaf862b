#pragma once
// The picture catalogue: every puzzle picture of the application, grouped by category as the scene
// sets it. A picture is named by its category and its index in that category's array (the
// cateId and id of a level record).
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "dialogs/CataloguePicture.h"
#include "dialogs/EPictureCategory.h"
#include "engine/render/Texture2D.h"

namespace jigsaw {

class PictureLoader : public Core::MonoSingleton<PictureLoader> {
public:
    struct PictureStruct {
        EPictureCategory category = EPictureCategory::Nature;
        /// Index = picture id.
        std::vector<CataloguePicture> textures;
    };

    PictureLoader() = default;

    /// The catalogue as set in the scene, in order.
    std::vector<PictureStruct> pics;
    /// Built from `pics` when the component is created; the first entry of a category wins.
    std::unordered_map<EPictureCategory, std::vector<CataloguePicture>> _category2Pictures;

    /// The category's pictures. Throws std::out_of_range for a category not in the catalogue.
    const std::vector<CataloguePicture>& GetPictureByCategory(int category) const;
    const std::vector<CataloguePicture>& GetPictureByCategory(EPictureCategory category) const;
    /// The full picture with that index in the category. Throws std::out_of_range for an unknown
    /// category or an index beyond its array; none when the picture's file cannot be read.
    std::shared_ptr<engine::Texture2D> GetPictureByCategory(int category, int index) const;
    /// The small copy of the same picture, for tiles and lists; fails the same way.
    std::shared_ptr<engine::Texture2D> GetThumbnailByCategory(int category, int index) const;
    /// Every category with a value above 0 and at least one picture, with its first picture, in
    /// catalogue order.
    std::vector<std::pair<EPictureCategory, CataloguePicture>> GetHomeCategoryList() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new PictureLoader(*this));
    }

protected:
    PictureLoader(const PictureLoader& other) : MonoSingleton(other), pics(other.pics) {}
    void Awake() override;

private:
    // The categories of the map in the order they were added.
    std::vector<EPictureCategory> order_;
};

}  // namespace jigsaw
