// A process killed while saving must leave a progress file that is one complete set: the one
// before the interrupted save or the one after it.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/storage/AtomicFile.h"
#include "storage/ProgressFixture.h"

namespace {

using jigsaw::GameProgressData;

constexpr int kRecords = 40;
constexpr int kSize = 16;  // 256 cells per record, so one save takes a while to write

// Generation g: every record holds the first g % 257 cells and names g in its address, so a set
// mixing two saves, or a cut-off one, is told apart from a complete one.
void MakeGeneration(GameProgressData& data, int generation) {
    for (int i = 0; i < kRecords; ++i) {
        auto& record = *data.levelList[i];
        record.bigUrl = "generation-" + std::to_string(generation);
        record.placedPieces.clear();
        for (int c = 0; c < generation % (kSize * kSize + 1); ++c)
            record.placedPieces.emplace_back(float(c % kSize + 1), float(c / kSize + 1));
    }
}

// The generation a file holds, or -1 when it is not one complete set.
int GenerationOf(const std::string& text) {
    auto data = GameProgressData::FromJson(text);
    if (!data || data->levelList.size() != kRecords) return -1;
    const std::string url = data->levelList[0]->bigUrl;
    if (url.rfind("generation-", 0) != 0) return -1;
    const int generation = std::stoi(url.substr(11));
    GameProgressData expected = *data;
    for (auto& record : expected.levelList) record = std::make_shared<jigsaw::LevelData>(*record);
    MakeGeneration(expected, generation);
    return expected.ToJson() == text ? generation : -1;
}

// Kills and reaps the saving child however the test leaves the round, so a failed assertion never
// leaves it writing in the background.
class ChildGuard {
public:
    explicit ChildGuard(pid_t pid) : pid_(pid) {}
    ~ChildGuard() { Kill(); }
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_;
};

class ProgressCrashTest : public storage_test::ProgressFixture {};

TEST_F(ProgressCrashTest, AKilledSaveLeavesACompleteEarlierOrLaterSet) {
    store().LoadSavedData();
    for (int i = 0; i < kRecords; ++i) store().AddNewPlayedData(Record(i, 1, kSize, false));
    MakeGeneration(*store().allData, 0);
    store().SavePlayedData();
    const auto file = folder / "GameDataSaved.json";

    std::mt19937 random(7);
    int lastGeneration = 0;
    for (int kill = 0; kill < 20; ++kill) {
        int firstSave[2];
        ASSERT_EQ(::pipe(firstSave), 0);
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
            // A new start of the game: load what survived, then keep saving newer sets.
            Forget();
            store().LoadSavedData();
            int generation = GenerationOf(engine::AtomicFile::Read(file).value_or(""));
            for (int round = 0; round < 100000; ++round) {
                MakeGeneration(*store().allData, ++generation);
                store().SavePlayedData();
                if (round == 0) (void)!::write(firstSave[1], "s", 1);
            }
            ::_exit(0);
        }
        ChildGuard guard(child);
        // Kill only once this start has saved, so that every round moves the progress on.
        ::close(firstSave[1]);
        char saved = 0;
        const ssize_t got = ::read(firstSave[0], &saved, 1);
        ::close(firstSave[0]);
        ASSERT_EQ(got, 1) << "the child never saved";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        guard.Kill();

        const int generation = GenerationOf(engine::AtomicFile::Read(file).value_or(""));
        ASSERT_GT(generation, lastGeneration) << "after kill " << kill;
        lastGeneration = generation;
        // Each start's first save clears what the killed one before it left half-written.
        EXPECT_LE(folder.FilesStartingWith("GameDataSaved.json.tmp-").size(), 1u);
    }
    // The store itself reads the survivor as the complete set.
    Forget();
    store().LoadSavedData();
    EXPECT_EQ(store().allData->levelList.size(), static_cast<size_t>(kRecords));
    EXPECT_TRUE(folder.FilesStartingWith("GameDataSaved.json.damaged-").empty());
    store().SavePlayedData();
    EXPECT_TRUE(folder.FilesStartingWith("GameDataSaved.json.tmp-").empty());
}

}  // namespace
