// jigsaw-render-demo: the engine's demo scene in a window (or headless), to see drawing and input
// at work apart from the game. Takes the game's display options: --window WxH, --headless,
// --frames N, --screenshot FILE, --log.
#include <iostream>
#include <span>
#include <string>

#include "content/demo/DemoScene.h"
#include "engine/app/CommandLine.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend/DisplayFactory.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"

int main(int argc, char** argv) {
    const std::string program = "jigsaw-render-demo";
    const auto parsed = engine::CommandLine::Parse(std::span<const char* const>(
        argv + (argc > 0 ? 1 : 0), static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
    if (!parsed.options) {
        std::cerr << program << ": " << parsed.error << "\n" << engine::CommandLine::Usage(program);
        return 2;
    }
    const engine::LaunchOptions& options = *parsed.options;
    if (options.help) {
        std::cout << engine::CommandLine::Usage(program);
        return 0;
    }
    engine::Debug::SetLogEnabled(options.log);
    auto display = engine::DisplayFactory::Open(options);
    if (!display) {
        std::cerr << program << ": cannot open a window; run with --headless\n";
        return 1;
    }
    engine::SceneManager::RegisterScene("Demo", &jigsaw::DemoScene::Build);
    engine::SceneManager::LoadScene("Demo");
    engine::FrameLoop loop(*display);
    loop.Run(options.frames);
    const bool shotFailed = !engine::DisplayFactory::WriteScreenshot(*display, options);
    if (shotFailed) std::cerr << program << ": cannot write the screenshot " << options.screenshot << "\n";
    engine::SceneManager::UnloadAll();
    return shotFailed ? 1 : 0;
}
