// The response cache at its limit (1001 entries): writing and reading the index, a save (evict one,
// rewrite the index and the entry, atomically), a read; and the frame loop's poll of the web
// request queue with nothing in flight, which every frame pays.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/WebRequestQueue.h"
#include "net/CacheIndexCodec.h"
#include "net/SimpleCache.h"
#include "services/ZelkorUtil.h"

namespace {

// Times the index codec in memory, the cache on a real temporary folder, and a poll of the shared
// request queue. The encode, decode and save benchmarks share one set of 1001 entries with
// distinct keys, built before their timed loops start.
std::vector<jigsaw::CacheIndexEntry> FullIndex() {
    std::vector<jigsaw::CacheIndexEntry> entries;
    for (int i = 0; i < 1001; ++i) {
        entries.push_back(
            {jigsaw::ZelkorUtil::Md5Sum("https://api.example.test/" + std::to_string(i)), 1'800'000'000 + i});
    }
    return entries;
}

// The process id keeps two runs at once out of each other's files. Within one process the path is
// the same for both cache benchmarks, so each removes the folder when it ends.
std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("jigsaw-bench-cache-" + std::to_string(::getpid()));
}

void BM_CacheIndexEncode(benchmark::State& state) {
    const auto entries = FullIndex();
    for (auto _ : state) benchmark::DoNotOptimize(jigsaw::CacheIndexCodec::Encode(entries));
}
BENCHMARK(BM_CacheIndexEncode);

void BM_CacheIndexDecode(benchmark::State& state) {
    const std::string bytes = jigsaw::CacheIndexCodec::Encode(FullIndex());
    for (auto _ : state) benchmark::DoNotOptimize(jigsaw::CacheIndexCodec::Decode(bytes));
}
BENCHMARK(BM_CacheIndexDecode);

void BM_CacheSaveAtTheLimit(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder();
    std::filesystem::create_directories(folder);
    // The callback always answers the same time, so the real clock has no part in the result.
    jigsaw::SimpleCache cache(folder, [] { return 1'700'000'000; });
    const auto entries = FullIndex();
    for (const auto& entry : entries) cache.SaveCache(entry.key, "{\"code\":0}", 100'000'000);
    int i = 0;
    for (auto _ : state) {
        // Each pass saves under a key not used before ("new 0", "new 1" and so on), so it adds an
        // entry instead of overwriting one.
        cache.SaveCache(jigsaw::ZelkorUtil::Md5Sum("new " + std::to_string(i++)), R"({"code":0,"msg":"ok"})");
    }
    std::filesystem::remove_all(folder);
}
// A fixed count spares the library's search for one, which would repeat the 1001 untimed filling
// saves.
BENCHMARK(BM_CacheSaveAtTheLimit)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CacheRead(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder();
    jigsaw::SimpleCache cache(folder, [] { return 1'700'000'000; });
    const std::string key = jigsaw::ZelkorUtil::Md5Sum("read");
    cache.SaveCache(key, std::string(4096, 'x'));
    for (auto _ : state) benchmark::DoNotOptimize(cache.ReadCache(key));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CacheRead);

void BM_IdleRequestPoll(benchmark::State& state) {
    // Nothing in these benchmarks sends a request, so the loop times the idle path.
    auto& queue = engine::WebRequestQueue::Instance();
    for (auto _ : state) queue.Poll();
}
BENCHMARK(BM_IdleRequestPoll);

}  // namespace
