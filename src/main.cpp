// Entry point: parses the command line, sets up the engine and runs the main scene.
#include <iostream>
#include <memory>
#include <span>
#include <string>

#include "content/scene/MainScene.h"
#include "core/ApplicationStart.h"
#include "core/Reg.h"
#include "engine/app/CommandLine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/backend/SdlWindow.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPath.h"
#include "engine/time/Time.h"
#include "platform/ActiveHost.h"

namespace {

int Run(const engine::LaunchOptions& options) {
    engine::Debug::SetLogEnabled(options.log);
    if (!options.dataDir.empty()) engine::DataPath::Set(options.dataDir);

    std::unique_ptr<engine::Display> display;
    if (options.headless) {
        // Headless frames are stepped, not timed, so that a run is the same every time.
        engine::Time::SetFixedStep(1.0f / 60.0f);
        display = std::make_unique<engine::HeadlessDisplay>(options.windowWidth, options.windowHeight);
    } else {
        engine::SdlWindow::Settings settings;
        settings.width = options.windowWidth;
        settings.height = options.windowHeight;
        display = engine::SdlWindow::Open(settings);
        if (!display) {
            std::cerr << "quorvane-jigsaw: cannot open a window; run with --headless\n";
            return 1;
        }
    }
    if (!options.screenshot.empty()) display->SetKeepLastFrame(true);
    // Headless runs mix silently; a machine without sound output plays silently too.
    const std::unique_ptr<engine::SdlAudioDevice> audio = engine::SdlAudioDevice::Open(options.headless);
    engine::AudioDevice::SetCurrent(audio.get());

    // The game's main scene opens on the home screen. The start component switches the log off
    // unless --log asked to keep it.
    jigsaw::ApplicationStart::keepLogOutput = options.log;
    if (options.noHost) jigsaw::ActiveHost::UseNoHost();
    if (!options.apiUrl.empty()) Core::Reg::SetDomain(options.apiUrl);
    jigsaw::content::MainScene::Register();
    engine::SceneManager::LoadScene(jigsaw::content::MainScene::kName);

    engine::FrameLoop loop(*display);
    loop.Run(options.frames);
    const bool shotFailed = !options.screenshot.empty() && !display->SaveScreenshot(options.screenshot);
    if (shotFailed) std::cerr << "quorvane-jigsaw: cannot write the screenshot " << options.screenshot << "\n";
    engine::SceneManager::UnloadAll();
    engine::AudioDevice::SetCurrent(nullptr);
    return shotFailed ? 1 : 0;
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
