// Entry point: parses the command line, sets up the engine and runs the main scene.
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/scene/MainScene.h"
#include "core/ApplicationStart.h"
#include "core/GameStateReadout.h"
#include "core/PictureDropReceiver.h"
#include "core/Reg.h"
#include "engine/app/CommandLine.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/FrameTimeLog.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/ScriptInput.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/DisplayFactory.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPath.h"
#include "engine/time/Time.h"
#include "pictures/PictureFolders.h"
#include "pictures/PictureImport.h"
#include "platform/ActiveHost.h"
#include "puzzle/PlayRequest.h"

namespace {

int Run(const engine::LaunchOptions& options, const std::optional<jigsaw::PlayRequest>& play) {
    engine::Debug::SetLogEnabled(options.log);
    if (!options.dataDir.empty()) engine::DataPath::Set(options.dataDir);

    // A missing picture is refused before a window opens.
    if (play) {
        if (const std::string error = jigsaw::PlayRequest::CheckImageFile(play->image); !error.empty()) {
            std::cerr << "quorvane-jigsaw: " << error << "\n";
            return 1;
        }
    }
    // A script that cannot be opened is refused before a window opens too.
    std::unique_ptr<engine::ScriptInput> scriptInput;
    if (!options.script.empty()) {
        std::string error;
        scriptInput = engine::ScriptInput::Open(options.script, error);
        if (!scriptInput) {
            std::cerr << "quorvane-jigsaw: " << error << "\n";
            return 1;
        }
    }
    std::unique_ptr<engine::FrameTimeLog> frameTimes;
    if (!options.frameTimes.empty() && !(frameTimes = engine::FrameTimeLog::Open(options.frameTimes))) {
        std::cerr << "quorvane-jigsaw: cannot write the frame times " << options.frameTimes << "\n";
        return 1;
    }
    std::unique_ptr<engine::Display> display = engine::DisplayFactory::Open(options);
    if (!display) {
        std::cerr << "quorvane-jigsaw: cannot open a window; run with --headless\n";
        return 1;
    }
    // The game's main scene opens on the home screen. The start component switches the log off
    // unless --log asked to keep it.
    jigsaw::ApplicationStart::keepLogOutput = options.log;
    if (options.noHost) jigsaw::ActiveHost::UseNoHost();
    if (!options.apiUrl.empty()) Core::Reg::SetDomain(options.apiUrl);
    if (play) {
        // The display has installed the image decoder; a picture that cannot be read ends the run
        // here, before anything is written. The game brings it in once it is up.
        std::string error;
        std::optional<jigsaw::PreparedPicture> picture = jigsaw::PictureImport::Prepare(play->image, error);
        if (!picture) {
            std::cerr << "quorvane-jigsaw: " << error << "\n";
            return 1;
        }
        jigsaw::PictureDropReceiver::LaunchAtStart(
            {std::move(*picture), play->cutChosen ? std::optional<int>(play->pieces) : std::nullopt,
             play->rotate});
    }
    jigsaw::content::MainScene::Register();
    engine::SceneManager::LoadScene(jigsaw::content::MainScene::kName);

    // A terminal's Ctrl+C, a logout or a system shutdown ends the game through its normal quit,
    // which saves the player's progress.
    engine::QuitSignals::Install();
    engine::FrameLoop loop(*display);
    loop.SetFrameTimeLog(frameTimes.get());
    // The sound output opens once the first frame is on screen: looking for one can take a tenth
    // of a second on a machine without sound. What started playing before goes on from where it
    // has got to. Headless runs mix silently; a machine without sound output plays silently too.
    std::unique_ptr<engine::SdlAudioDevice> audio;
    loop.AfterNextFrame([&audio, &options] {
        audio = engine::SdlAudioDevice::Open(options.headless);
        engine::AudioDevice::SetCurrent(audio.get());
    });
    std::unique_ptr<engine::ScriptPlayer> script;
    if (scriptInput) {
        script = std::make_unique<engine::ScriptPlayer>(
            *display, std::move(scriptInput),
            [&display](const std::string& file) { return jigsaw::GameStateReadout::Write(*display, file); });
        loop.AddInputSource(*script);
    }
    // A script read from a file is checked whole before the first frame.
    if (!script || script->ReadAvailable()) loop.Run(options.frames);
    int status = script ? script->exitStatus() : 0;
    if (!engine::DisplayFactory::WriteScreenshot(*display, options)) {
        std::cerr << "quorvane-jigsaw: cannot write the screenshot " << options.screenshot << "\n";
        status = status != 0 ? status : 1;
    }
    if (!options.stateFile.empty() && !jigsaw::GameStateReadout::Write(*display, options.stateFile)) {
        std::cerr << "quorvane-jigsaw: cannot write the state " << options.stateFile << "\n";
        status = status != 0 ? status : 1;
    }
    engine::SceneManager::UnloadAll();
    engine::AudioDevice::SetCurrent(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "quorvane-jigsaw";
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    // --pictures DIR (any number), then --play IMAGE [--pieces N] [--rotate]; the engine's options
    // are read from what is left.
    const jigsaw::PictureFolders::Parse folders = jigsaw::PictureFolders::TakeArguments(arguments);
    if (!folders.error.empty()) {
        std::cerr << program << ": " << folders.error << "\n" << engine::CommandLine::Usage(program);
        return 2;
    }
    const jigsaw::PlayRequestParse play = jigsaw::PlayRequest::Parse(folders.rest);
    if (!play.error.empty()) {
        std::cerr << program << ": " << play.error << "\n" << engine::CommandLine::Usage(program);
        return 2;
    }
    std::vector<const char*> rest;
    for (std::string_view arg : play.rest) rest.push_back(arg.data());
    const auto parsed = engine::CommandLine::Parse(std::span<const char* const>(rest.data(), rest.size()));
    if (!parsed.options) {
        std::cerr << program << ": " << parsed.error << "\n" << engine::CommandLine::Usage(program);
        return 2;
    }
    if (parsed.options->help) {
        std::cout << engine::CommandLine::Usage(program);
        return 0;
    }
    return Run(*parsed.options, play.request);
}
