// The skin and sound lists meet the files an installation may hold: good, damaged, foreign, partial.
#include <gtest/gtest.h>

#include <fstream>

#include "content/media/MediaLists.h"
#include "engine/core/Debug.h"

namespace {

// Writes the text as a file in the test output folder, replacing one left by an earlier run, and
// returns its path.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto dir = std::filesystem::path(JIGSAW_TEST_OUTPUT_DIR) / "media-lists";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a loader opens the file. Binary mode keeps the bytes as given.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
}

class MediaLists : public ::testing::Test {
protected:
    void SetUp() override {
        // Several tests feed bad input on purpose; this listener drops whatever is reported
        // meanwhile. TearDown replaces it with an empty one, so it does not stay in place after
        // the test.
        engine::Debug::SetListener([](std::string_view) {});
    }
    void TearDown() override { engine::Debug::SetListener({}); }
};

TEST_F(MediaLists, ReadsSkinsInOrderAndSkipsIncompleteOnes) {
    auto skins = jigsaw::MediaLists::LoadSkins(Write("skins.json", R"({"skins":[
        {"name":"wood","title":"Warm Wood","texture":"skins/wood.png","icon":"skins/wood_icon.png"},
        {"name":"felt","texture":"skins/felt.png"},
        {"name":"slate","texture":"skins/slate.png","icon":"skins/slate_icon.png"}]})"));
    // The felt entry has no icon and is dropped whole, so slate moves up from third place to index
    // 1.
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0].title, "Warm Wood");
    EXPECT_EQ(skins[1].name, "slate");
    EXPECT_EQ(skins[1].title, "slate") << "no title: the name serves";
    EXPECT_EQ(skins[1].icon, "skins/slate_icon.png");
}

TEST_F(MediaLists, ReadsSoundsWithDefaultsForVolumeAndLoop) {
    auto sounds = jigsaw::MediaLists::LoadSounds(Write("sounds.json", R"({"sounds":[
        {"id":"btn_click","file":"sounds/btn_click.wav","volume":0.8},
        {"id":"bkg_music","file":"sounds/bkg_music.wav","volume":"loud","loop":true},
        {"file":"sounds/orphan.wav"}]})"));
    // The entry without an id is dropped, while a bad volume costs bkg_music only that field: it
    // stays in the list and keeps its loop flag.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.8f);
    EXPECT_FALSE(sounds[0].loop);
    EXPECT_FLOAT_EQ(sounds[1].volume, 1.0f) << "a mistyped volume falls back to full";
    EXPECT_TRUE(sounds[1].loop);
}

TEST_F(MediaLists, BadFilesGiveEmptyLists) {
    // From no content through cut-off JSON to valid JSON of the wrong shape: a list at the root,
    // an unknown key, and an object or a number where a list belongs.
    const std::pair<const char*, const char*> cases[] = {
        {"empty.json", ""},
        {"damaged.json", R"({"skins":[{"name":)"},
        {"array.json", "[]"},
        {"foreign.json", R"({"levelList":[]})"},
        {"wrong-type.json", R"({"skins":{},"sounds":7})"},
    };
    for (const auto& [name, text] : cases) {
        auto file = Write(name, text);
        // Each file goes through both loaders, so a file that names only skins must also give an
        // empty sound list.
        EXPECT_TRUE(jigsaw::MediaLists::LoadSkins(file).empty()) << name;
        EXPECT_TRUE(jigsaw::MediaLists::LoadSounds(file).empty()) << name;
    }
    // A file that does not exist is treated like a damaged one: an empty list and no exception.
    EXPECT_TRUE(jigsaw::MediaLists::LoadSkins("/nonexistent/skins.json").empty());
}

}  // namespace
