// The game driven from outside, as a tool or a tester would: the real executable runs headless with
// its script on standard input, and a small driver reads the state files the game writes and
// sends the next lines. Only window points, node paths and the state's numbers are used.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using nlohmann::json;
using testing_support::GameProcess;
using testing_support::TempFolder;

// Starts the game as a child process with a fixed set of options, sends it script lines and checks
// the JSON state, error text, frame-time table and exit status that come back. The long test works
// in rounds: read a state, pick a node or piece from it, send the next lines, read again. Pointers
// picked from one state hold only until the next is read into the same variable. The other two
// tests launch runs that end by themselves and examine what they leave behind. Files pass between
// the two processes through the fixture's folder.
constexpr const char* kDialog = "SelectDifficultyDialog/Frame";

class ScriptedPlayRoadTest : public ::testing::Test {
protected:
    // The common options come first and the test's own follow, so every run has the same 480x640
    // window that the last test's numbers rely on.
    GameProcess Start(std::vector<std::string> extra = {}) {
        // The smallest desktop window: drawing in software under the sanitizers is the slow part.
        std::vector<std::string> args{"--headless", "--no-host",  "--window",
                                      "480x640",    "--data-dir", (folder / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return GameProcess(JIGSAW_GAME_EXECUTABLE, args, folder / "stderr.txt");
    }
    /// The state the game writes now.
    json State(GameProcess& game) {
        // ADD_FAILURE is used because a fatal ASSERT cannot return a value from this function. The
        // test goes on with an empty object, so a caller's next check on the screen or the dialogs
        // fails too, instead of the parser throwing on missing text.
        const std::optional<std::string> text = game.State(folder / "state.json");
        if (!text) {
            ADD_FAILURE() << "no state; the game said:\n" << game.ErrorOutput();
            return json::object();
        }
        return json::parse(*text);
    }
    // Returns the first node with exactly this path, or null. The result points into the given
    // state, so use it before that variable is assigned again.
    static const json* Node(const json& state, const std::string& path) {
        for (const json& node : state["nodes"])
            if (node["path"] == path) return &node;
        return nullptr;
    }
    // A rect is x, y, width, height in whole pixels, and halves round down: 10, 20, 101, 40 gives
    // "60 40", ready to follow "tap ".
    static std::string Centre(const json& rect) {
        return std::to_string(rect[0].get<int>() + rect[2].get<int>() / 2) + " " +
               std::to_string(rect[1].get<int>() + rect[3].get<int>() / 2);
    }
    static std::string Point(const json& point) {
        return std::to_string(point[0].get<int>()) + " " + std::to_string(point[1].get<int>());
    }

    // A member of the fixture, so it outlives the GameProcess local to the test body that reads
    // and writes in it.
    TempFolder folder;
};

TEST_F(ScriptedPlayRoadTest, HomeToAListToTheDifficultyDialogToASolvedPuzzle) {
    GameProcess game = Start({"--script", "-", "--state", (folder / "final.json").string()});
    // Each tap follows a waitfor on its target, because a tap on a node that is not shown ends the
    // run with status 3.
    game.Send(
        "waitfor Canvas/HomePanel/Tiles/Content/Tile_Nature\n"
        "tap Canvas/HomePanel/Tiles/Content/Tile_Nature\n"
        "waitfor CategoryListDialog/Frame/List\n"
        "wait 0.6s");
    json state = State(game);
    ASSERT_EQ(state["screen"], "home");
    ASSERT_EQ(state["dialogs"], json::array({"CategoryListDialog"})) << state["dialogs"];
    const json* picture = nullptr;
    for (const json& node : state["nodes"]) {
        const std::string path = node["path"];
        // The slash at the end of the prefix leaves out the Content node itself, and a node
        // without a "button" entry counts as no button.
        if (path.starts_with("CategoryListDialog/Frame/List/Content/") && node.value("button", false)) {
            picture = &node;
            break;
        }
    }
    ASSERT_NE(picture, nullptr) << "no picture to tap in the list";
    // The picture pointer is used here for the last time; the next read replaces the state it
    // points into.
    game.Send("tap " + Centre((*picture)["rect"]) + "\nwaitfor " + kDialog + "/StartButton\nwait 0.6s");

    // The slider's left end: the fewest pieces the dialog offers.
    state = State(game);
    ASSERT_EQ(state["dialogs"], json::array({"CategoryListDialog", "SelectDifficultyDialog"}));
    const json* area = Node(state, std::string(kDialog) + "/Slider/Track/HandleSlideArea");
    ASSERT_NE(area, nullptr);
    const json& track = (*area)["rect"];
    // Aims 20 pixels left of the track's edge, at half its height, so the drag passes the end
    // instead of stopping short of it.
    game.Send(std::string("drag ") + kDialog + "/Slider/Track/HandleSlideArea/Handle " +
              std::to_string(track[0].get<int>() - 20) + " " +
              std::to_string(track[1].get<int>() + track[3].get<int>() / 2) + " 6\nwait 2");
    state = State(game);
    const json* count = Node(state, std::string(kDialog) + "/PiecesText");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ((*count)["text"], "Pieces: 16");
    const json* start = Node(state, std::string(kDialog) + "/StartButton");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->value("button", false));
    game.Send("tap " + Centre((*start)["rect"]) + "\nwaitfor Canvas/GamePanel\nwait 1.2s");

    state = State(game);
    ASSERT_EQ(state["screen"], "puzzle") << game.ErrorOutput();
    // A new player's first puzzle opens with the drag lesson; taking the first piece out of the
    // tray ends it.
    ASSERT_EQ(state["dialogs"], json::array({"GuideDialog"}));
    // Size counts pieces along one side: 4 x 4 gives the 16 the dialog promised.
    ASSERT_EQ(state["puzzle"]["record"]["size"], 4);
    ASSERT_EQ(state["puzzle"]["pieces"].size(), 16u);
    const int width = state["window"]["width"];
    // Each loose piece is dragged from its centre to its cell's centre; a piece still in the
    // tray is first pulled straight up out of the strip (a sideways drag would scroll it).
    for (int guard = 0; guard < 48 && !state["puzzle"]["solved"].get<bool>(); ++guard) {
        // A piece needs at most two passes, one to pull it out and one to carry it to its cell: 32
        // for 16 pieces, which leaves 16 of the 48 spare.
        const json* loose = nullptr;
        const json* inTray = nullptr;
        for (const json& piece : state["puzzle"]["pieces"]) {
            if (piece["where"] == "board" && loose == nullptr) loose = &piece;
            // A piece without a centre gets -1 and fails the x > 0 test, as does one left of the
            // window; x < width drops those past the right edge. Only a tray piece within the
            // window's width can be grabbed.
            const int x = piece.contains("centre") ? piece["centre"][0].get<int>() : -1;
            if (piece["where"] == "tray" && x > 0 && x < width && inTray == nullptr) inTray = &piece;
        }
        // A piece on the board goes first, so each one pulled out is placed before the next leaves
        // the tray.
        if (loose != nullptr) {
            game.Send("drag " + Point((*loose)["centre"]) + " " + Point((*loose)["target"]) + " 3\nwait 1");
        } else {
            ASSERT_NE(inTray, nullptr) << "nothing left to move, yet not solved";
            const json& from = (*inTray)["centre"];
            // Window y counts downwards, so minus 150 moves up; x stays the same to keep the drag
            // vertical.
            game.Send("drag " + Point(from) + " " + std::to_string(from[0].get<int>()) + " " +
                      std::to_string(from[1].get<int>() - 150) + " 3\nwait 1");
        }
        // Read before the state is replaced. After that, loose serves only to tell which kind of
        // drag was made.
        const int placedBefore = state["puzzle"]["placed"];
        state = State(game);
        ASSERT_TRUE(state.contains("puzzle")) << game.ErrorOutput();
        if (loose != nullptr) {
            EXPECT_EQ(state["puzzle"]["placed"], placedBefore + 1)
                << "a piece dropped on its cell stays there";
        }
        // The last piece can be placed before the puzzle reports itself solved. Without this
        // second read the next pass would find nothing to move and fail.
        if (state["puzzle"]["placed"] == 16 && !state["puzzle"]["solved"].get<bool>()) {
            game.Send("wait 0.5s");
            state = State(game);
        }
    }
    EXPECT_TRUE(state["puzzle"]["solved"].get<bool>());
    for (const json& piece : state["puzzle"]["pieces"]) EXPECT_EQ(piece["where"], "placed") << piece["name"];
    game.Send("quit");
    game.CloseInput();
    // The final state file is written at exit, so it can be opened only after this wait.
    EXPECT_EQ(game.Wait(), 0) << game.ErrorOutput();
    // --state: the same read-out, written at exit.
    std::ifstream final(folder / "final.json");
    ASSERT_TRUE(final.good());
    const json last = json::parse(final);
    EXPECT_EQ(last["screen"], "puzzle");
    EXPECT_TRUE(last["puzzle"]["solved"].get<bool>());
}

TEST_F(ScriptedPlayRoadTest, ScriptsThatCannotRunEndWithTheirStatus) {
    struct Case {
        const char* script;
        int status;
        const char* said;
    };
    // Status 2 stands for a script line that is not understood, named by its number, and status 3
    // for a step whose node is not shown.
    const Case cases[] = {
        {"wait 2\ntap 10 10\nwait 2 frames\n", 2, "script line 3: wait N"},
        {"waitfor Canvas/NoSuchPanel 5\n", 3, "Canvas/NoSuchPanel: not shown after 5 frames"},
        {"tap Canvas/HomePanel/NoSuchButton\n", 3, "Canvas/HomePanel/NoSuchButton is not shown"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case; the previous run has already ended, since
        // Wait came back.
        TempFolder::Write(folder / "script.txt", c.script);
        GameProcess game = Start({"--script", (folder / "script.txt").string()});
        EXPECT_EQ(game.Wait(), c.status) << c.script;
        const std::string said = game.ErrorOutput();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        if (c.status == 3) {
            EXPECT_NE(said.find("HomePanel ["), std::string::npos) << "the interface tree\n" << said;
        }
    }
}

TEST_F(ScriptedPlayRoadTest, FrameTimesAndTheStateAtExit) {
    GameProcess game = Start({"--frames", "6", "--frame-times", (folder / "times.txt").string(), "--state",
                              (folder / "end.json").string()});
    ASSERT_EQ(game.Wait(), 0) << game.ErrorOutput();
    std::ifstream times(folder / "times.txt");
    std::string header;
    // The header must be taken off first: reading "#" as a number would fail and the loop would
    // count no rows.
    std::getline(times, header);
    EXPECT_EQ(header, "# frame update_ms draw_ms present_ms");
    int frames = 0;
    long long frame = 0;
    double update = -1, draw = -1, present = -1;
    while (times >> frame >> update >> draw >> present) {
        ++frames;
        // The count is raised before the comparison, so rows must run 1, 2, 3 and on to 6 without
        // a gap.
        EXPECT_EQ(frame, frames);
        EXPECT_GE(update, 0);
        EXPECT_GE(draw, 0);
        EXPECT_GE(present, 0);
    }
    EXPECT_EQ(frames, 6);
    std::ifstream end(folder / "end.json");
    const json state = json::parse(end);
    EXPECT_EQ(state["screen"], "home");
    EXPECT_EQ(state["window"], json({{"width", 480}, {"height", 640}}));
    EXPECT_TRUE(state["puzzle"].is_null());
    const json* title = Node(state, "Canvas/HomePanel/TitleCard");
    ASSERT_NE(title, nullptr);
    // Window pixels count from the top-left: the title card sits at the top, inside the window.
    const json& rect = (*title)["rect"];
    EXPECT_GE(rect[0].get<int>(), 0);
    EXPECT_GE(rect[1].get<int>(), 0);
    // The card's top edge must lie in the upper quarter, above pixel 160.
    EXPECT_LT(rect[1].get<int>(), 640 / 4) << rect;
    EXPECT_LE(rect[0].get<int>() + rect[2].get<int>(), 480) << rect;
}

}  // namespace
}  // namespace e2e
