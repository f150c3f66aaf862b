/*
 * Exercises whole-file replacement and reading on a real file system, each test in its own
 * temporary folder. A write goes to a temporary beside the target, named after it with .tmp- and
 * the process id, and reaches its place by a rename, so the tests look for leftovers as well as
 * content. They also cover permissions, cleaning up after dead processes, and telling a missing
 * file from one that cannot be read.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace {

using engine::AtomicFile;
using testing_support::TempFolder;

TEST(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(AtomicFile::Write(file, "a much longer first content"));
    // Shorter than the first content on purpose: writing over the old bytes in place would leave
    // its tail behind.
    ASSERT_TRUE(AtomicFile::Write(file, "short"));
    EXPECT_EQ(AtomicFile::Read(file), "short");
    EXPECT_EQ(folder.FilesStartingWith("save.json"), std::vector<std::string>{"save.json"});
    EXPECT_FALSE(AtomicFile::Read(folder / "absent"));
}

TEST(AtomicFileTest, AFailedWriteReportsFalseAndLeavesNothingBehind) {
    TempFolder folder;
    // A folder in the file's place cannot be replaced by a rename, whoever runs the test.
    std::filesystem::create_directories(folder / "blocked" / "inside");
    EXPECT_FALSE(AtomicFile::Write(folder / "blocked", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "blocked" / "inside"));
    EXPECT_TRUE(folder.FilesStartingWith("blocked.tmp-").empty());
    ASSERT_TRUE(AtomicFile::Write(folder / "sub" / "save.json", "made"));  // missing folders are made
    EXPECT_EQ(AtomicFile::Read(folder / "sub" / "save.json"), "made");
}

TEST(AtomicFileTest, SecretsGetTheModeAskedFor) {
    TempFolder folder;
    const auto file = folder / "key";
    // A leftover temporary with wide permissions must not pass them on.
    TempFolder::Write(folder / ("key.tmp-" + std::to_string(::getpid())), "old");
    ::chmod((folder / ("key.tmp-" + std::to_string(::getpid()))).c_str(), 0666);
    // POSIX open applies its mode only when it creates a file, so reusing the leftover as it is
    // would carry 0666 through the rename.
    ASSERT_TRUE(AtomicFile::Write(file, "secret", 0600));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Gives the id of a process that has ended. The wait matters: until it is reaped, an ended child
// keeps its id and still looks present to a signal check.
pid_t DeadProcessId() {
    pid_t child = ::fork();
    // _exit leaves without running exit handlers or flushing the output buffers copied from the
    // test process.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(AtomicFileTest, TemporariesOfKilledWritesAreRemovedButLiveOnesAndOthersKept) {
    TempFolder folder;
    const auto file = folder / "save.json";
    const std::string dead = "save.json.tmp-" + std::to_string(DeadProcessId());
    // The parent process is used for a live id because this process's own id would name the
    // temporary that Write itself uses.
    const std::string live = "save.json.tmp-" + std::to_string(::getppid());
    const std::string notAnId = "save.json.tmp-backup";
    // Its process is dead too, but it belongs to another target, so writing save.json must not
    // remove it.
    const std::string otherFile = "other.json.tmp-" + std::to_string(DeadProcessId());
    for (const auto& name : {dead, live, notAnId, otherFile}) TempFolder::Write(folder / name, "partial");

    ASSERT_TRUE(AtomicFile::Write(file, "complete"));
    EXPECT_FALSE(std::filesystem::exists(folder / dead));
    EXPECT_TRUE(std::filesystem::exists(folder / live));
    EXPECT_TRUE(std::filesystem::exists(folder / notAnId));
    EXPECT_TRUE(std::filesystem::exists(folder / otherFile));
    EXPECT_EQ(AtomicFile::Read(file), "complete");
}

TEST(AtomicFileTest, ReadingAStoredFileTellsAbsentFromUnreadable) {
    TempFolder folder;
    using Status = AtomicFile::Stored::Status;
    // The length is given because the text holds a zero byte: 4 + 1 + 3 = 8. Without it the string
    // would end after "with".
    TempFolder::Write(folder / "file", std::string("with\0nul", 8));
    std::filesystem::create_directories(folder / "folder");
    std::filesystem::create_symlink(folder / "file", folder / "link");
    struct Case {
        const char* name;
        bool followLinks;
        Status status;
    } cases[] = {{"file", true, Status::Read},
                 {"absent", true, Status::Absent},
                 {"folder", true, Status::Unreadable},
                 {"link", true, Status::Read},
                 {"link", false, Status::Unreadable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.followLinks ? "" : " (links not followed)"));
        const AtomicFile::Stored stored = AtomicFile::ReadStored(folder / c.name, c.followLinks);
        EXPECT_EQ(stored.status, c.status);
        if (c.status == Status::Read) {
            EXPECT_EQ(stored.bytes, std::string("with\0nul", 8)) << "every byte";
        }
        if (c.status == Status::Unreadable) {
            EXPECT_FALSE(stored.error.empty());
        }
    }
}

TEST(AtomicFileTest, AFailedWriteSaysWhy) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "taken" / "inside");
    EXPECT_FALSE(AtomicFile::Write(folder / "taken", "x"));
    // The message is asked for right after the failed call and must name the path concerned.
    EXPECT_NE(AtomicFile::LastError().find("taken"), std::string::npos) << AtomicFile::LastError();
}

}  // namespace
