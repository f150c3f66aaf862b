/*
 * Keeps one table that pairs each regular category with the composer drawing it; both the public
 * catalogue and the rendering read that table, so a row added there is listed and drawn. Rendering
 * starts a fresh random generator from the category's name and the id, so its numbers do not
 * depend on which pictures were drawn before.
 */
#include "Catalogue.h"

#include <cstdio>

namespace mediagen {

namespace {

struct Regular {
    Category category;
    Composer composer;
};

const std::vector<Regular>& Regulars() {
    static const std::vector<Regular> list = {
        {{"Nature", 1, 12}, ComposeNature},     {{"Food", 2, 12}, ComposeFood},
        {{"Flower", 3, 12}, ComposeFlower},     {{"Objects", 4, 12}, ComposeObjects},
        {{"Animal", 5, 12}, ComposeAnimal},     {{"City", 6, 12}, ComposeCity},
        {{"Abstract", 7, 12}, ComposeAbstract}, {{"Landmark", 9, 12}, ComposeLandmark},
        {{"Cartoon", 10, 12}, ComposeCartoon},
    };
    return list;
}

// Hashes the name byte by byte, then mixes in the id, so renaming a category changes the seed of
// its pictures. Id 0 leaves the name hash unchanged.
uint64_t SeedOf(const std::string& name, int id) {
    uint64_t h = 1469598103934665603ull;
    for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 1099511628211ull;
    return h ^ (static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull);
}

}  // namespace

const std::vector<Category>& Catalogue() {
    static const std::vector<Category> list = [] {
        std::vector<Category> all = {{"Mystery", -2, 12}, {"Daily", -1, 31}};
        for (const Regular& r : Regulars()) all.push_back(r.category);
        return all;
    }();
    return list;
}

void RenderPicture(Canvas& canvas, const Category& category, int id) {
    Rng rng(SeedOf(category.name, id));
    for (const Regular& r : Regulars())
        if (r.category.value == category.value) return r.composer(canvas, rng, id);
    if (category.value == -1) return ComposeDaily(canvas, rng, id);
    // Whatever is neither in the table nor -1 ends up here, not just Mystery's -2.
    ComposeMystery(canvas, rng, id);
}

std::string PictureFile(const Category& category, int id, bool thumbnail) {
    char name[32];
    std::snprintf(name, sizeof name, "%02d.jpg", id);
    return std::string(thumbnail ? "thumbnails/" : "pictures/") + category.name + "/" + name;
}

}  // namespace mediagen
