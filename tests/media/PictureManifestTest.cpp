// The catalogue reader meets files a player's installation may hold: missing, damaged, foreign.
#include <gtest/gtest.h>

#include <fstream>

#include "content/media/PictureManifest.h"
#include "engine/core/Debug.h"

namespace {

// Writes small JSON files to the test output folder and loads them as picture catalogues.
// Well-formed entries must come out in file order, a file that is no catalogue must give an empty
// one, and a bad entry must be dropped without taking its neighbours along. Write returns the path
// that the test then loads.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto dir = std::filesystem::path(JIGSAW_TEST_OUTPUT_DIR) / "manifest";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is returned and read.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
}

TEST(PictureManifest, ReadsCategoriesAndPicturesInOrder) {
    auto file = Write("good.json", R"({"categories":[
        {"name":"Mystery","value":-2,"pictures":[{"id":0,"file":"m0.jpg","thumbnail":"t/m0.jpg"}]},
        {"name":"Nature","value":1,"pictures":[{"id":0,"file":"n0.jpg"},{"id":1,"file":"n1.jpg","thumbnail":"t/n1.jpg"}]}]})");
    auto m = jigsaw::PictureManifest::Load(file);
    ASSERT_EQ(m.categories().size(), 2u);
    EXPECT_EQ(m.categories()[0].name, "Mystery");
    const auto* nature = m.Find(1);
    ASSERT_NE(nature, nullptr);
    ASSERT_EQ(nature->pictures.size(), 2u);
    EXPECT_EQ(nature->pictures[1].file, "n1.jpg");
    EXPECT_EQ(nature->pictures[1].thumbnail, "t/n1.jpg");
    EXPECT_EQ(nature->pictures[0].thumbnail, "n0.jpg") << "no thumbnail: the picture itself serves";
    EXPECT_EQ(m.Find(8), nullptr);
}

TEST(PictureManifest, BadFilesGiveAnEmptyCatalogueWithoutThrowing) {
    // A listener that ignores its message stands in during the loads; the empty one set at the end
    // keeps it from staying in place for later tests.
    engine::Debug::SetListener([](std::string_view) {});
    const std::pair<const char*, const char*> cases[] = {
        {"empty.json", ""},
        {"damaged.json", R"({"categories":[{"name":"Nature","val)"},
        {"array.json", "[1,2,3]"},
        {"foreign.json", R"({"levelList":[]})"},
        {"wrong-type.json", R"({"categories":"Nature"})"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_TRUE(jigsaw::PictureManifest::Load(Write(name, text)).empty()) << name;
    EXPECT_TRUE(jigsaw::PictureManifest::Load("/nonexistent/catalogue.json").empty());
    engine::Debug::SetListener({});
}

TEST(PictureManifest, SkipsEntriesWithMissingOrMistypedFields) {
    // Food has a string as its value and the second category has no name, so only City stays. Of
    // its pictures, the first has a string id, the second no id and the third a number as its
    // file, which leaves id 3.
    auto file = Write("partial.json", R"({"categories":[
        {"name":"Food","value":"2","pictures":[]},
        {"value":3,"pictures":[]},
        {"name":"City","value":6,"pictures":[{"id":"0","file":"a.jpg"},{"file":"b.jpg"},{"id":2,"file":7},{"id":3,"file":"d.jpg"}]}]})");
    auto m = jigsaw::PictureManifest::Load(file);
    ASSERT_EQ(m.categories().size(), 1u);
    ASSERT_EQ(m.categories()[0].pictures.size(), 1u);
    EXPECT_EQ(m.categories()[0].pictures[0].id, 3);
}

}  // namespace
