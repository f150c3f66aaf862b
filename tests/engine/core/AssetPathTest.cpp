// The asset folder can be pointed elsewhere (tests, tools) and put back to the search.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AssetPath.h"

TEST(AssetPath, OverrideWinsAndEmptyRestoresTheSearch) {
    // Read before the override so the last check has something to compare with; the folder the
    // search finds depends on where the test runs. It is a copy, so the later Set cannot change
    // it.
    auto found = engine::AssetPath::Get();
    engine::AssetPath::Set("/tmp/elsewhere");
    EXPECT_EQ(engine::AssetPath::Get(), "/tmp/elsewhere");
    EXPECT_EQ(engine::AssetPath::Resolve("icons/hint.svg"), "/tmp/elsewhere/icons/hint.svg");
    // An empty path drops the override, which also leaves the shared setting as other tests expect
    // it.
    engine::AssetPath::Set({});
    EXPECT_EQ(engine::AssetPath::Get(), found);
}

TEST(AssetPath, SearchEndsAtAnAbsoluteFolder) {
    // The override outlives a single test, so one left behind would be checked here in place of
    // the search.
    engine::AssetPath::Set({});
    EXPECT_TRUE(engine::AssetPath::Get().is_absolute());
}

TEST(AssetPath, FindsBuildTreesInstalledTreesAndFallsBackToThePrefix) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(JIGSAW_TEST_OUTPUT_DIR) / "asset-search";
    // Folders left by an earlier run could satisfy the search and hide a wrong result.
    fs::remove_all(root);
    fs::create_directories(root / "build" / "assets");
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "quorvane-jigsaw" / "assets");
    fs::create_directories(root / "bare" / "bin");
    // A build folder that also holds a share/ beside it must still prefer its own assets/.
    fs::create_directories(root / "share" / "quorvane-jigsaw" / "assets");
    const fs::path fallback = "/opt/jigsaw/share/quorvane-jigsaw/assets";
    struct Case {
        const char* name;
        fs::path exe;
        fs::path expected;
    };
    // SearchFrom takes both the executable's folder and the fallback as arguments, so no case
    // depends on the real install. From prefix/bin the match lies one level up, under share.
    const Case cases[] = {
        {"build tree", root / "build", root / "build" / "assets"},
        {"installed tree", root / "prefix" / "bin", root / "prefix" / "share" / "quorvane-jigsaw" / "assets"},
        {"nothing beside the executable", root / "bare" / "bin", fallback},
        {"executable unknown", fs::path(), fallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::AssetPath::SearchFrom(c.exe, fallback), c.expected) << c.name;
}
