// The data folder is made owner-only whatever the umask; a folder that exists is left as it is.
#include "engine/storage/DataPath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TempFolder.h"

namespace {

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

TEST(DataPathTest, ANewFolderIsOwnerOnlyUnderAnyUmask) {
    testing_support::TempFolder folder;
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
        SCOPED_TRACE(mask);
        const auto data = folder / ("parent-" + std::to_string(mask)) / "quorvane-jigsaw";
        const mode_t old = ::umask(mask);
        engine::DataPath::Set(data);
        const auto got = engine::DataPath::Get();
        ::umask(old);
        EXPECT_EQ(got, data);
        EXPECT_EQ(ModeOf(data), 0700u);
    }
    // The player's own choice for a folder that is already there stands.
    const auto existing = folder / "mine";
    std::filesystem::create_directories(existing);
    ::chmod(existing.c_str(), 0750);
    engine::DataPath::Set(existing);
    engine::DataPath::Get();
    EXPECT_EQ(ModeOf(existing), 0750u);
    engine::DataPath::Set({});
}

}  // namespace
