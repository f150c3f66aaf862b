// Saving and loading the progress file with 20 started puzzles of 64, 400 or 1024 pieces each,
// every cell placed: the file's text form alone, and the whole save and load through the store
// (atomic write with its flush to disk, read and parse).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/DataPath.h"
#include "storage/GameProgressManager.h"

namespace {

using jigsaw::GameProgressData;
using jigsaw::GameProgressManager;
using jigsaw::LevelData;

// Times the progress data's text form by itself, then the shared store's save and load on disk.
// MakeSet builds the input before each timed loop. The two store benchmarks first create a
// BenchFolder, which points the global data path at a temporary folder, and they empty the store
// before that folder goes away.
constexpr int kRecords = 20;

GameProgressData MakeSet(int pieces) {
    // Finds the smallest side whose square holds the pieces: 64 gives 8, 400 gives 20, while 65
    // would give 9 and so 81 cells.
    int size = 1;
    while (size * size < pieces) ++size;
    GameProgressData data;
    for (int i = 0; i < kRecords; ++i) {
        auto record = std::make_shared<LevelData>(i, i % 5 + 1, size, i % 2 == 0);
        record->bigUrl = "pictures/" + std::to_string(i) + "/big.jpg";
        record->thumbnailUrl = "pictures/" + std::to_string(i) + "/thumb.jpg";
        // Cells are filled row by row with coordinates from 1: at size 8, c = 10 becomes (3, 2)
        // and the last, c = 63, becomes (8, 8).
        for (int c = 0; c < size * size; ++c)
            record->placedPieces.emplace_back(float(c % size + 1), float(c / size + 1));
        data.levelList.push_back(std::move(record));
    }
    return data;
}

// A data folder of its own for the benchmark, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jigsaw-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so it needs a buffer it may
        // change.
        path_ = ::mkdtemp(pattern.data());
        engine::DataPath::Set(path_);
    }
    ~BenchFolder() {
        engine::DataPath::Set({});
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

void BM_ProgressToJson(benchmark::State& state) {
    const GameProgressData data = MakeSet(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(data.ToJson());
}

void BM_ProgressFromJson(benchmark::State& state) {
    const std::string text = MakeSet(static_cast<int>(state.range(0))).ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(GameProgressData::FromJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_SavePlayedData(benchmark::State& state) {
    BenchFolder folder;
    auto& store = GameProgressManager::Instance();
    store.allData = std::make_unique<GameProgressData>(MakeSet(static_cast<int>(state.range(0))));
    for (auto _ : state) store.SavePlayedData();
    // The store outlives this function, so the set is dropped here and not carried into the next
    // benchmark.
    store.allData.reset();
}

void BM_LoadSavedData(benchmark::State& state) {
    BenchFolder folder;
    auto& store = GameProgressManager::Instance();
    store.allData = std::make_unique<GameProgressData>(MakeSet(static_cast<int>(state.range(0))));
    // One untimed save puts the file in place for the loads below.
    store.SavePlayedData();
    for (auto _ : state) {
        store.LoadSavedData();
        benchmark::DoNotOptimize(store.allData->levelList.size());
    }
    store.allData.reset();
}

// With 20 records, these arguments mean 1,280, 8,000 and 20,480 placed cells in all.
BENCHMARK(BM_ProgressToJson)->Arg(64)->Arg(400)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgressFromJson)->Arg(64)->Arg(400)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePlayedData)->Arg(64)->Arg(400)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSavedData)->Arg(64)->Arg(400)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
