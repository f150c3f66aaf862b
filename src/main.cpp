// Entry point: parses the command line, sets up the engine and runs the main scene.
#include <iostream>
#include <span>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPath.h"
#include "engine/time/Time.h"

namespace {

constexpr const char* kMainScene = "Main";

int Run(const engine::LaunchOptions& options) {
    engine::Debug::SetLogEnabled(options.log);
    if (!options.dataDir.empty()) engine::DataPath::Set(options.dataDir);

    if (!options.headless) {
        std::cerr << "quorvane-jigsaw: this build has no window backend yet; run with --headless\n";
        return 1;
    }
    // Headless frames are stepped, not timed, so that a run is the same every time.
    engine::Time::SetFixedStep(1.0f / 60.0f);

    // Until the screens exist the main scene is empty.
    if (!engine::SceneManager::HasScene(kMainScene)) engine::SceneManager::RegisterScene(kMainScene, [] {});
    engine::SceneManager::LoadScene(kMainScene);

    engine::NullBackend backend;
    engine::FrameLoop loop(backend);
    loop.Run(options.frames);
    engine::SceneManager::UnloadAll();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "quorvane-jigsaw";
    const auto parsed = engine::CommandLine::Parse(
        std::span<const char* const>(argv + (argc > 0 ? 1 : 0), static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
    if (!parsed.options) {
        std::cerr << program << ": " << parsed.error << "\n" << engine::CommandLine::Usage(program);
        return 2;
    }
    if (parsed.options->help) {
        std::cout << engine::CommandLine::Usage(program);
        return 0;
    }
    return Run(*parsed.options);
}
