// The player hears about every storage problem on standard error, once per file, and in the game
// once per kind of problem in a run.
#include "engine/storage/StorageNotice.h"

#include <gtest/gtest.h>

namespace {

using engine::StorageNotice;
using Problem = StorageNotice::Problem;

// Counts line ends, each comparison adding 0 or 1, so a last line without a newline is not
// counted.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(StorageNoticeTest, EachProblemIsSaidOncePerFileAndShownOncePerKind) {
    // The notices are shared by the whole process, so what earlier tests reported has to be
    // forgotten first.
    StorageNotice::Reset();
    testing::internal::CaptureStderr();
    StorageNotice::Report(Problem::SaveFailed, "/d/a", "could not save /d/a: No space left on device");
    StorageNotice::Report(Problem::SaveFailed, "/d/a", "could not save /d/a: No space left on device");
    StorageNotice::Report(Problem::SaveFailed, "/d/b", "could not save /d/b: No space left on device");
    StorageNotice::Report(Problem::SetAside, "/d/a", "/d/a was partly damaged");
    const std::string said = testing::internal::GetCapturedStderr();
    // Four reports give three lines: the second repeats both file and kind, the third names a new
    // file, and the fourth is a new kind for a known file.
    EXPECT_EQ(Lines(said), 3) << said;
    EXPECT_NE(said.find("quorvane-jigsaw: could not save /d/b"), std::string::npos) << said;

    // Messages come out in the order their kinds were first reported. The failures of /d/a and
    // /d/b share one message, so the next one taken is already SetAside.
    EXPECT_EQ(StorageNotice::TakeMessage(), StorageNotice::MessageFor(Problem::SaveFailed));
    EXPECT_EQ(StorageNotice::TakeMessage(), StorageNotice::MessageFor(Problem::SetAside));
    EXPECT_FALSE(StorageNotice::TakeMessage());
    StorageNotice::Report(Problem::SetAside, "/d/c", "/d/c was damaged");
    EXPECT_FALSE(StorageNotice::TakeMessage()) << "the first time in a run only";

    StorageNotice::Reset();  // a new run
    testing::internal::CaptureStderr();
    StorageNotice::Report(Problem::SetAside, "/d/c", "/d/c was damaged");
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(StorageNotice::TakeMessage(), StorageNotice::MessageFor(Problem::SetAside));
    // Leaves no waiting message or remembered file to later tests.
    StorageNotice::Reset();
}

TEST(StorageNoticeTest, EveryKindHasItsOwnShortMessage) {
    const Problem kinds[] = {Problem::SetAside, Problem::SaveFailed, Problem::Unsaved};
    for (Problem a : kinds) {
        const std::string text = StorageNotice::MessageFor(a);
        EXPECT_FALSE(text.empty());
        // size() counts bytes, so a character outside ASCII uses up more than one of the 110.
        EXPECT_LE(text.size(), 110u) << "a toast, not a report: " << text;
        for (Problem b : kinds) {
            if (a != b) {
                EXPECT_NE(text, StorageNotice::MessageFor(b));
            }
        }
    }
}

}  // namespace
