#include "engine/storage/DamagedFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using testing_support::TempFolder;

TEST(DamagedFileTest, MovesTheFileAsideWithItsBytesAndNeverReplacesAnEarlierOne) {
    TempFolder folder;
    auto file = folder / "save.json";
    TempFolder::Write(file, "first");
    auto firstAside = engine::DamagedFile::MoveAside(file);
    TempFolder::Write(file, "second");
    auto secondAside = engine::DamagedFile::MoveAside(file);

    ASSERT_TRUE(firstAside && secondAside);
    EXPECT_NE(*firstAside, *secondAside);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(TempFolder::Read(*firstAside), "first");
    EXPECT_EQ(TempFolder::Read(*secondAside), "second");
    EXPECT_EQ(folder.FilesStartingWith("save.json.damaged-").size(), 2u);
}

TEST(DamagedFileTest, NoFileMeansNothingToMove) {
    TempFolder folder;
    EXPECT_FALSE(engine::DamagedFile::MoveAside(folder / "absent.json"));
}

TEST(DamagedFileTest, LoadKeepsUndecodableFilesAsideAndLeavesGoodOnesInPlace) {
    TempFolder folder;
    auto file = folder / "value.txt";
    std::function<std::optional<int>(std::string_view)> decode =
        [](std::string_view b) -> std::optional<int> {
        if (b == "42") return 42;
        return std::nullopt;
    };
    EXPECT_FALSE(engine::DamagedFile::Load<int>(file, decode));  // absent: nothing moved
    TempFolder::Write(file, "42");
    EXPECT_EQ(engine::DamagedFile::Load<int>(file, decode), 42);
    EXPECT_TRUE(std::filesystem::exists(file));
    TempFolder::Write(file, "garbage");
    EXPECT_FALSE(engine::DamagedFile::Load<int>(file, decode));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(folder.FilesStartingWith("value.txt.damaged-").size(), 1u);
}

}  // namespace
