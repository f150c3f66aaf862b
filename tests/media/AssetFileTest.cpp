// Lists name files by path; a list that names something outside the asset folder, or something
// that is no plain file, must not make the game open it.
#include "content/media/AssetFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "content/media/MediaLists.h"
#include "content/media/PictureManifest.h"
#include "engine/core/Debug.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::AssetFile;

// Checks asset paths at three levels: the path text alone, the file it leads to on disk, and whole
// lists parsed from JSON. The fixture makes a temporary root with the asset folder inside it and a
// secret file beside that folder, so an escaping path leads to something that exists and is
// refused for where it points. Log lines are copied into a member, which is why the listener is
// removed before the fixture goes.
class AssetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetListener([this](std::string_view line) { log.emplace_back(line); });
        std::filesystem::create_directories(assets / "skins");
        std::ofstream(assets / "skins" / "wood.png") << "png";
        std::ofstream(outside / "secret.txt") << "secret";
    }
    void TearDown() override { engine::Debug::SetListener({}); }

    testing_support::TempFolder root;
    std::filesystem::path assets = root / "assets";
    std::filesystem::path outside = root.path();
    std::vector<std::string> log;
};

TEST_F(AssetFileTest, OnlyRelativePathsThatStayBelowTheFolderAreAccepted) {
    // Only the text is judged, one path step at a time: "a..b.png" is an ordinary name, while
    // "skins/.." is refused although it climbs no higher than the folder itself. The last row
    // passes its length, 14 + 1 + 8 = 23, because a string built from the literal alone would end
    // at the NUL.
    const struct {
        std::string path;
        const char* problem;
    } cases[] = {
        {"skins/wood.png", ""},
        {"./skins/wood.png", ""},
        {"skins/a..b.png", ""},
        {"", "empty path"},
        {"/etc/passwd", "absolute path"},
        {"/dev/zero", "absolute path"},
        {"../../../etc/passwd", "path leaving the asset folder"},
        {"skins/../../secret.txt", "path leaving the asset folder"},
        {"skins/..", "path leaving the asset folder"},
        {std::string("skins/wood.png\0/../../x", 23), "path with a NUL byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetFile::PathProblem(c.path), c.problem) << c.path;
}

TEST_F(AssetFileTest, OnlyRegularFilesInsideTheFolderResolve) {
    std::filesystem::create_symlink(assets / "skins" / "wood.png", assets / "inner-link.png");
    std::filesystem::create_symlink(outside / "secret.txt", assets / "escape.png");
    std::filesystem::create_symlink("/dev/zero", assets / "zero.png");
    // Makes "up/secret.txt" a path without any ".." that still leaves the folder, so links in the
    // middle of a path have to be followed too.
    std::filesystem::create_directory_symlink(outside, assets / "up");
    // A pipe lies inside the folder but is no regular file, and opening one for reading can block
    // until a writer appears.
    ASSERT_EQ(::mkfifo((assets / "pipe.png").c_str(), 0600), 0);
    const struct {
        const char* path;
        bool resolves;
    } cases[] = {
        {"skins/wood.png", true}, {"inner-link.png", true}, {"escape.png", false},
        {"zero.png", false},      {"up/secret.txt", false}, {"pipe.png", false},
        {"skins", false},         {"missing.png", false},   {"../secret.txt", false},
    };
    for (const auto& c : cases) {
        // Emptied per row, so the count below is one line for this refusal or none for a success.
        log.clear();
        const auto file = AssetFile::Resolve(assets, c.path, "skins list");
        EXPECT_EQ(file.has_value(), c.resolves) << c.path;
        // The result is the path as it was asked for, below the folder: an accepted link keeps its
        // own name and is not replaced by its target.
        if (file) EXPECT_EQ(*file, assets / c.path);
        EXPECT_EQ(log.size(), c.resolves ? 0u : 1u) << c.path;
        if (!c.resolves && !log.empty()) EXPECT_NE(log[0].find("skins list"), std::string::npos) << log[0];
    }
}

TEST_F(AssetFileTest, ListsSkipEntriesNamingFilesOutsideTheFolder) {
    // One refused path drops the whole skin, whether it is the texture or the icon. Parsing does
    // not need the files to exist: the felt pictures are never created here, yet the entry stays.
    const auto skins = jigsaw::MediaLists::ParseSkins(R"({"skins":[
        {"name":"wood","texture":"skins/wood.png","icon":"skins/wood_icon.png"},
        {"name":"passwd","texture":"../../../etc/passwd","icon":"skins/i.png"},
        {"name":"zero","texture":"skins/z.png","icon":"/dev/zero"},
        {"name":"felt","texture":"skins/felt.png","icon":"skins/felt_icon.png"}]})",
                                                      "skins.json");
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0].name, "wood");
    EXPECT_EQ(skins[1].name, "felt");

    const auto sounds = jigsaw::MediaLists::ParseSounds(R"({"sounds":[
        {"id":"a","file":"/dev/zero"},{"id":"b","file":"sounds/b.wav"},{"id":"c","file":"sounds/../../c.wav"}]})",
                                                        "sounds.json");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].id, "b");

    const auto manifest =
        jigsaw::PictureManifest::Parse(R"({"categories":[{"name":"Nature","value":1,"pictures":[
        {"id":0,"file":"pictures/n0.jpg"},
        {"id":1,"file":"pictures/n1.jpg","thumbnail":"/etc/shadow"},
        {"id":2,"file":"../n2.jpg"},
        {"id":4294967296,"file":"pictures/wrapped.jpg"},
        {"id":3,"file":"pictures/n3.jpg"}]},
        {"name":"Wrapped","value":4294967297,"pictures":[]}]})",
                                       "catalogue.json");
    ASSERT_EQ(manifest.categories().size(), 1u) << "a value past 32 bits names no category";
    std::vector<int> ids;
    for (const auto& picture : manifest.categories()[0].pictures) ids.push_back(picture.id);
    // Picture 1 goes because of its thumbnail and picture 2 because of its file. 4294967296 is
    // 2^32 and would wrap to 0 in 32 bits, posing as a second picture 0, so it is dropped.
    EXPECT_EQ(ids, (std::vector<int>{0, 3}));
    EXPECT_GE(log.size(), 5u) << "every skipped entry is reported";
}

}  // namespace
