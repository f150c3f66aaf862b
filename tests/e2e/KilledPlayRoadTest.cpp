// The game killed without warning (SIGKILL: a crash, a power cut, an out-of-memory kill) while the
// player places pieces: whatever was placed more than two seconds before the kill is in the
// progress file, and the file is whole. Several games are played from scratch and each is killed
// at its own random moment; the game's own state files say what had been placed and when.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "storage/GameProgressData.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using nlohmann::json;
using testing_support::GameProcess;
using testing_support::TempFolder;

constexpr int kGames = 3;
constexpr int kAtOnce = 3;
constexpr int kHints = 24;
// Frames from one hint to the next: a tap (press and release) and a short wait.
constexpr int kFramesPerHint = 2 + 10;
// Two seconds of play, in hints.
constexpr int kHintsInTwoSeconds = (2 * 60 + kFramesPerHint - 1) / kFramesPerHint;

std::optional<json> ReadJson(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    json parsed = json::parse(TempFolder::Read(file), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// One game from its start to its kill.
struct KilledGame {
    std::filesystem::path folder;
    std::unique_ptr<GameProcess> process;
    int killAfter = 0;  // the hint after whose state file the game is killed
    std::chrono::milliseconds extraDelay{0};
    std::optional<std::chrono::steady_clock::time_point> killAt;
    bool killed = false;

    std::filesystem::path StateFile(int hint) const {
        return folder / ("after-" + std::to_string(hint) + ".json");
    }
    std::filesystem::path Data() const { return folder / "data"; }
};

TEST(KilledPlayRoadTest, AKillLosesAtMostTheLastTwoSecondsOfPlacements) {
    TempFolder root;
    std::mt19937 random(20261225);
    int gamesChecked = 0;
    for (int batch = 0; batch < kGames / kAtOnce; ++batch) {
        std::vector<KilledGame> games(kAtOnce);
        for (int i = 0; i < kAtOnce; ++i) {
            KilledGame& game = games[static_cast<std::size_t>(i)];
            game.folder = root / ("game-" + std::to_string(batch * kAtOnce + i));
            std::filesystem::create_directories(game.Data());
            // Enough hints for a whole run of them, and the tutorial lessons already seen.
            TempFolder::Write(
                game.Data() / "PlayerPrefs.json",
                R"({"int":{"Hints_Count":1000},"string":{"GUIDE_CONTROLLER_DATA_KEY":"[0,1]"}})");
            game.killAfter = std::uniform_int_distribution<int>(kHintsInTwoSeconds / 2, kHints - 5)(random);
            game.extraDelay = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(random));
            game.process = std::make_unique<GameProcess>(
                JIGSAW_GAME_EXECUTABLE,
                std::vector<std::string>{"--headless", "--no-host", "--window", "480x640", "--data-dir",
                                         game.Data().string(), "--script", "-"},
                game.folder / "stderr.txt");
            game.process->Send(
                "waitfor Canvas/HomePanel/Tiles/Content/Tile_Nature\n"
                "tap Canvas/HomePanel/Tiles/Content/Tile_Nature\n"
                "waitfor CategoryListDialog/Frame/List\n"
                "wait 0.6s");
        }
        // Into a puzzle as a player would: the first picture of the list, the dialog's start.
        for (KilledGame& game : games) {
            const std::optional<std::string> text = game.process->State(game.folder / "list.json");
            ASSERT_TRUE(text) << game.process->ErrorOutput();
            const json state = json::parse(*text);
            std::string picture;
            for (const json& node : state["nodes"]) {
                const std::string path = node["path"];
                if (path.starts_with("CategoryListDialog/Frame/List/Content/") &&
                    node.value("button", false)) {
                    const json& r = node["rect"];
                    picture = std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
                              std::to_string(r[1].get<int>() + r[3].get<int>() / 2);
                    break;
                }
            }
            ASSERT_FALSE(picture.empty()) << "no picture to tap";
            std::string script = "tap " + picture +
                                 "\nwaitfor SelectDifficultyDialog/Frame/StartButton\nwait 0.6s\n"
                                 "tap SelectDifficultyDialog/Frame/StartButton\nwaitfor Canvas/GamePanel\n"
                                 "wait 1.2s\nstate " +
                                 game.StateFile(0).string() + "\n";
            for (int hint = 1; hint <= kHints; ++hint)
                script +=
                    "tap Canvas/GamePanel/HintButton\nwait 10\nstate " + game.StateFile(hint).string() + "\n";
            game.process->Send(script);
        }
        // Each game is killed at its own moment, with no warning.
        const auto deadline = std::chrono::steady_clock::now() + GameProcess::kHangGuard;
        for (bool waiting = true; waiting && std::chrono::steady_clock::now() < deadline;) {
            waiting = false;
            for (KilledGame& game : games) {
                if (game.killed) continue;
                waiting = true;
                ASSERT_FALSE(game.process->Exited()) << "the game ended by itself:\n"
                                                     << game.process->ErrorOutput();
                const auto now = std::chrono::steady_clock::now();
                if (!game.killAt && std::filesystem::exists(game.StateFile(game.killAfter)))
                    game.killAt = now + game.extraDelay;
                if (game.killAt && now >= *game.killAt) {
                    ::kill(game.process->pid(), SIGKILL);
                    game.process->Wait();
                    game.killed = true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }

        for (const KilledGame& game : games) {
            SCOPED_TRACE(game.folder.filename().string());
            ASSERT_TRUE(game.killed) << "hung";
            // The last state the game wrote before it died: how far play had come.
            int last = game.killAfter;
            while (std::filesystem::exists(game.StateFile(last + 1))) ++last;
            const auto placedAt = [&](int hint) -> int {
                const auto state = ReadJson(game.StateFile(hint));
                return state && (*state)["puzzle"].is_object() ? (*state)["puzzle"]["placed"].get<int>() : -1;
            };
            const int placedLast = placedAt(last);
            ASSERT_GE(placedLast, last) << "every hint placed a piece";

            // What the next start of the game finds.
            const auto text = TempFolder::Read(game.Data() / "GameDataSaved.json");
            const auto saved = jigsaw::GameProgressData::FromJson(text);
            ASSERT_TRUE(saved) << "the progress file is whole: " << text;
            ASSERT_EQ(saved->levelList.size(), 1u) << "the started puzzle is there";
            const auto& cells = saved->levelList[0]->placedPieces;
            const int kept = static_cast<int>(cells.size());
            const int surelyKept = last > kHintsInTwoSeconds ? placedAt(last - kHintsInTwoSeconds) : 0;
            EXPECT_GE(kept, surelyKept) << "lost more than the last two seconds: " << kept << " of "
                                        << placedLast << " placements kept, killed after hint " << last;
            EXPECT_LE(kept, placedLast + 1) << "nothing is kept that was not placed";
            for (const auto& entry : std::filesystem::directory_iterator(game.Data()))
                EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
                    << "nothing was damaged: " << entry.path();
            ++gamesChecked;
        }
    }
    EXPECT_EQ(gamesChecked, kGames);
}

}  // namespace
}  // namespace e2e
