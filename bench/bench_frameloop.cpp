// The frame loop on a still home screen: what a drawn frame of it costs (paid every frame when
// every frame is drawn), and what a second of it costs on the real clock now that a still window
// waits for input instead; and building the main scene up to its first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "content/scene/MainScene.h"
#include "core/DontDestroyLoader.h"
#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPath.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "platform/ActiveHost.h"
#include "storage/GameStores.h"

namespace {

// The home screen of a new player, headless, in a data folder of its own.
struct Home {
    Home() : display(540, 960), loop(display) {
        folder = std::filesystem::temp_directory_path() / "jigsaw-bench-frameloop";
        std::filesystem::remove_all(folder);
        engine::DataPath::Set(folder);
        jigsaw::GameStores::ForgetAll();
        jigsaw::ActiveHost::UseNoHost();
        jigsaw::DontDestroyLoader::isLoaded = false;
        engine::Time::Reset(1.0f / 60.0f);
        jigsaw::content::MainScene::Register();
        engine::SceneManager::LoadScene(jigsaw::content::MainScene::kName);
        engine::SceneManager::ApplyPendingLoad();
    }
    ~Home() {
        engine::TweenManager::Main().KillAll();
        engine::SceneManager::UnloadAll();
        jigsaw::GameStores::ForgetAll();
        jigsaw::DontDestroyLoader::isLoaded = false;
        engine::DataPath::Set({});
        engine::Time::Reset(1.0f / 60.0f);
        std::filesystem::remove_all(folder);
    }
    // Until the opening animations (the music's fade-in among them) are over.
    void Settle() {
        for (int i = 0; i < 300; ++i) loop.Step();
    }
    std::filesystem::path folder;
    engine::HeadlessDisplay display;
    engine::FrameLoop loop;
};

// The main scene built and its first frame drawn: the start-up's own share, without the window.
void BM_MainSceneToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Home home;
        home.loop.Step();
    }
}
BENCHMARK(BM_MainSceneToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same and the next frame, which builds the puzzle screen behind the home screen: the whole
// of the start's own work.
void BM_MainSceneToPuzzleScreenBuilt(benchmark::State& state) {
    for (auto _ : state) {
        Home home;
        home.loop.Step();
        home.loop.Step();
    }
}
BENCHMARK(BM_MainSceneToPuzzleScreenBuilt)->Unit(benchmark::kMillisecond)->Iterations(5);

// One drawn frame of the still home screen on the software renderer.
void BM_StillHomeFrameDrawn(benchmark::State& state) {
    Home home;
    home.Settle();
    for (auto _ : state) home.loop.Step();
}
BENCHMARK(BM_StillHomeFrameDrawn)->Unit(benchmark::kMillisecond);

// The headless display on the real clock, which ends the run after a second of wall time.
class OneSecond final : public engine::FrameBackend {
public:
    explicit OneSecond(engine::HeadlessDisplay& d)
        : display_(d), end_(Clock::now() + std::chrono::seconds(1)) {}
    engine::FrameEvents PollEvents() override { return display_.PollEvents(); }
    void Render() override {
        display_.Render();
        ++drawn;
    }
    void Present() override {
        display_.Present();
        QuitWhenDone();
    }
    bool WaitForEvents(double seconds) override {
        const bool event = display_.WaitForEvents(seconds);
        QuitWhenDone();
        return event;
    }
    int drawn = 0;

private:
    using Clock = std::chrono::steady_clock;
    void QuitWhenDone() const {
        if (Clock::now() >= end_) engine::Application::Quit();
    }
    engine::HeadlessDisplay& display_;
    Clock::time_point end_;
};

// A second of the still home screen as a window runs it: CPU time per second of wall time is the
// share of a core it takes.
void BM_StillHomeSecond(benchmark::State& state) {
    Home home;
    home.Settle();
    int drawn = 0;
    for (auto _ : state) {
        engine::Time::SetFixedStep(0);
        engine::Application::ResetQuit();
        OneSecond second(home.display);
        engine::FrameLoop loop(second);
        loop.Run();
        drawn += second.drawn;
        engine::Time::SetFixedStep(1.0f / 60.0f);
    }
    engine::Application::ResetQuit();
    state.counters["frames_drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StillHomeSecond)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
