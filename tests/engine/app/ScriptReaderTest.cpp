/*
 * Checks the two stages that turn a script into commands. ScriptInput cuts a text, a file or a
 * pipe into lines, and Poll hands over those that are complete; ScriptReader::Read then turns one
 * line and its number into a command, an error, or neither when there is nothing to do. The stages
 * are tested apart, so the reader's cases are plain strings and the input's cases compare raw
 * lines. The pipe test also fixes that polling does not block and that closing the writer ends the
 * input.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/app/ScriptInput.h"
#include "engine/app/ScriptReader.h"

using engine::KeyCode;
using engine::ScriptCommand;
using engine::ScriptReader;
using Kind = ScriptCommand::Kind;

TEST(ScriptReaderTest, GoodLines) {
    // Fields a command does not use are listed with their empty or zero values and compared as
    // well, so a value that strays into the wrong field is caught.
    struct Case {
        const char* line;
        Kind kind;
        std::string node;
        std::string file;
        engine::Vector2 at;
        engine::Vector2 to;
        float amount;
        int frames;
        KeyCode key;
    };
    // A # opens a comment only at the start of a word: "drop shot#1.png # a comment" keeps
    // shot#1.png and drops the rest. Spaces inside a file name are kept, as in "/tmp/my
    // photo.png". Positions may lie outside the window, so -5 is accepted. When the frame count is
    // left out of drag, pinch or waitfor, the reader's own default is expected.
    const Case cases[] = {
        {"tap 10 20", Kind::Tap, "", "", {10, 20}, {}, 0, 0, KeyCode::None},
        {"  tap   10.5\t20  # the title", Kind::Tap, "", "", {10.5f, 20}, {}, 0, 0, KeyCode::None},
        {"tap Canvas/HomePanel/Buttons/DailyButton",
         Kind::Tap,
         "Canvas/HomePanel/Buttons/DailyButton",
         "",
         {},
         {},
         0,
         0,
         KeyCode::None},
        {"press 1 2", Kind::Press, "", "", {1, 2}, {}, 0, 0, KeyCode::None},
        {"move -5 2000", Kind::Move, "", "", {-5, 2000}, {}, 0, 0, KeyCode::None},
        {"release 3 4", Kind::Release, "", "", {3, 4}, {}, 0, 0, KeyCode::None},
        {"drag 1 2 3 4",
         Kind::Drag,
         "",
         "",
         {1, 2},
         {3, 4},
         0,
         ScriptReader::kDefaultMoveFrames,
         KeyCode::None},
        {"drag 1 2 3 4 25", Kind::Drag, "", "", {1, 2}, {3, 4}, 0, 25, KeyCode::None},
        {"drag A/B 30 40",
         Kind::Drag,
         "A/B",
         "",
         {},
         {30, 40},
         0,
         ScriptReader::kDefaultMoveFrames,
         KeyCode::None},
        {"drag A/B 30 40 5", Kind::Drag, "A/B", "", {}, {30, 40}, 0, 5, KeyCode::None},
        {"rightclick 7 8", Kind::RightClick, "", "", {7, 8}, {}, 0, 0, KeyCode::None},
        {"wheel 7 8 -3", Kind::Wheel, "", "", {7, 8}, {}, -3, 0, KeyCode::None},
        {"key Escape", Kind::Key, "", "", {}, {}, 0, 0, KeyCode::Escape},
        {"key esc", Kind::Key, "", "", {}, {}, 0, 0, KeyCode::Escape},
        {"key a", Kind::Key, "", "", {}, {}, 0, 0, KeyCode::A},
        {"key F11", Kind::Key, "", "", {}, {}, 0, 0, KeyCode::F11},
        {"key 7", Kind::Key, "", "", {}, {}, 0, 0, KeyCode::Alpha7},
        {"key LeftShift", Kind::Key, "", "", {}, {}, 0, 0, KeyCode::LeftShift},
        {"pinch 100 200 1.5",
         Kind::Pinch,
         "",
         "",
         {100, 200},
         {},
         1.5f,
         ScriptReader::kDefaultMoveFrames,
         KeyCode::None},
        {"pinch 100 200 0.5 30", Kind::Pinch, "", "", {100, 200}, {}, 0.5f, 30, KeyCode::None},
        {"drop /tmp/my photo.png", Kind::Drop, "", "/tmp/my photo.png", {}, {}, 0, 0, KeyCode::None},
        {"drop shot#1.png # a comment", Kind::Drop, "", "shot#1.png", {}, {}, 0, 0, KeyCode::None},
        {"wait 12", Kind::WaitFrames, "", "", {}, {}, 0, 12, KeyCode::None},
        {"wait 1.5s", Kind::WaitSeconds, "", "", {}, {}, 1.5f, 0, KeyCode::None},
        {"waitfor A/B",
         Kind::WaitFor,
         "A/B",
         "",
         {},
         {},
         0,
         ScriptReader::kDefaultWaitForFrames,
         KeyCode::None},
        {"waitfor A/B 90", Kind::WaitFor, "A/B", "", {}, {}, 0, 90, KeyCode::None},
        {"screenshot out/a.png", Kind::Screenshot, "", "out/a.png", {}, {}, 0, 0, KeyCode::None},
        {"state s.json", Kind::State, "", "s.json", {}, {}, 0, 0, KeyCode::None},
        {"quit", Kind::Quit, "", "", {}, {}, 0, 0, KeyCode::None},
        {"quit # done", Kind::Quit, "", "", {}, {}, 0, 0, KeyCode::None},
    };
    for (const Case& c : cases) {
        // The 7 is an arbitrary line number; the command has to carry it unchanged.
        const ScriptReader::Line line = ScriptReader::Read(c.line, 7);
        ASSERT_TRUE(line.command) << c.line << ": " << line.error;
        const ScriptCommand& got = *line.command;
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.line, 7) << c.line;
        EXPECT_EQ(got.node, c.node) << c.line;
        EXPECT_EQ(got.file, c.file) << c.line;
        EXPECT_EQ(got.at, c.at) << c.line;
        EXPECT_EQ(got.to, c.to) << c.line;
        EXPECT_FLOAT_EQ(got.amount, c.amount) << c.line;
        EXPECT_EQ(got.frames, c.frames) << c.line;
        EXPECT_EQ(got.key, c.key) << c.line;
    }
    // Width and height have no place in Case, so resize is checked on its own.
    const ScriptReader::Line resize = ScriptReader::Read("resize 1280 720", 1);
    ASSERT_TRUE(resize.command);
    EXPECT_EQ(resize.command->width, 1280);
    EXPECT_EQ(resize.command->height, 720);
}

// A skipped line has neither a command nor an error. A caller therefore has to look at the error
// text before it treats a missing command as a failure.
TEST(ScriptReaderTest, BlankAndCommentLinesAreSkipped) {
    for (const char* text : {"", "   ", "\t\r", "# a comment", "   # indented comment", "#tap 1 2"}) {
        const ScriptReader::Line line = ScriptReader::Read(text, 1);
        EXPECT_FALSE(line.command) << '"' << text << '"';
        EXPECT_TRUE(line.error.empty()) << '"' << text << '"' << ": " << line.error;
    }
}

TEST(ScriptReaderTest, BadLinesSayWhy) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // A number in first place selects the form with coordinates, so "tap 1" and "drag 1 2 3" are
    // refused instead of taking "1" as a path. Coordinates must be finite and within a limit: nan,
    // inf and 2e9 fail. Frame counts must be whole, above zero and bounded, so 2.5, 0 and 2000000
    // fail. "wait 1.5" fails for the same reason, while "wait 1.5s" is a good line because it
    // counts seconds.
    const Case cases[] = {
        {"jump 1 2", "unknown command jump"},
        {"Tap 1 2", "unknown command Tap"},
        {"tap", "tap X Y or tap PATH"},
        {"tap 1", "tap X Y or tap PATH"},
        {"tap 1 2 3", "tap X Y or tap PATH"},
        {"tap 1 two", "tap X Y or tap PATH"},
        {"tap 1 nan", "tap X Y or tap PATH"},
        {"tap 1 inf", "tap X Y or tap PATH"},
        {"tap 1 2e9", "tap X Y or tap PATH"},
        {"tap A/B C", "tap X Y or tap PATH"},
        {"press 1", "press X Y"},
        {"move", "move X Y"},
        {"release 1 2 3", "release X Y"},
        {"rightclick x y", "rightclick X Y"},
        {"drag 1 2 3", "drag X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 0", "drag X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 -2", "drag X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 2.5", "drag X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 5 6", "drag X1 Y1 X2 Y2"},
        {"drag A/B 3", "drag X1 Y1 X2 Y2"},
        {"drag A/B 3 4 5 6", "drag X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 2000000", "drag X1 Y1 X2 Y2"},
        {"wheel 1 2", "wheel X Y DY"},
        {"wheel 1 2 up", "wheel X Y DY"},
        {"key", "key NAME"},
        {"key Escape Escape", "key NAME"},
        {"key Hyper", "no key is called Hyper"},
        {"key F13", "no key is called F13"},
        {"key F0", "no key is called F0"},
        {"pinch 1 2", "pinch X Y FACTOR"},
        {"pinch 1 2 0", "pinch X Y FACTOR"},
        {"pinch 1 2 -1", "pinch X Y FACTOR"},
        {"pinch 1 2 2 0", "pinch X Y FACTOR"},
        {"drop", "drop FILE"},
        {"drop # only a comment", "drop FILE"},
        {"screenshot", "screenshot FILE"},
        {"state", "state FILE"},
        {"wait", "wait N"},
        {"wait 0", "wait N"},
        {"wait -3", "wait N"},
        {"wait 1.5", "wait N"},
        {"wait 0s", "wait N"},
        {"wait s", "wait N"},
        {"wait 2x", "wait N"},
        {"wait 1 2", "wait N"},
        {"waitfor", "waitfor PATH [MAXFRAMES]"},
        {"waitfor A/B 0", "waitfor PATH [MAXFRAMES]"},
        {"waitfor A/B 10 20", "waitfor PATH [MAXFRAMES]"},
        {"resize 0 100", "resize W H"},
        {"resize 100", "resize W H"},
        {"resize 100 99999", "resize W H"},
        {"resize 100.5 200", "resize W H"},
        {"quit now", "quit takes nothing"},
    };
    for (const Case& c : cases) {
        const ScriptReader::Line line = ScriptReader::Read(c.line, 3);
        EXPECT_FALSE(line.command) << c.line;
        // The reason is looked for inside the error, which leaves the message free to add details
        // around it.
        EXPECT_NE(line.error.find(c.reason), std::string::npos) << c.line << " -> " << line.error;
    }
}

TEST(ScriptInputTest, SplitsLinesAndKeepsALastLineWithoutItsEnd) {
    // The text has three line ends and a tail. The empty line is kept, so the position in the list
    // still matches the line number in the script, and "quit" counts although no line end follows
    // it.
    const auto input = engine::ScriptInput::FromText("tap 1 2\r\n\nwait 3\nquit");
    std::vector<std::string> lines;
    input->Poll(lines);
    ASSERT_EQ(lines.size(), 4u);
    // Only the \n is cut off here. The \r stays on the line and is left to the reader, which
    // treats it as blank space, as its "\t\r" case shows.
    EXPECT_EQ(lines[0], "tap 1 2\r");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "quit");
    // A text is complete from the start, so one Poll both delivers the lines and closes the input.
    EXPECT_TRUE(input->closed());
}

TEST(ScriptInputTest, AMissingFileIsRefusedWithTheReason) {
    std::string error;
    // Open reports failure through a null result and fills error, which has to name the path so
    // that the user can see which file was meant.
    EXPECT_EQ(engine::ScriptInput::Open("/no/such/script.txt", error), nullptr);
    EXPECT_NE(error.find("/no/such/script.txt"), std::string::npos) << error;
}

TEST(ScriptInputTest, APipeGivesLinesAsTheyArriveAndClosesWithItsWriter) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string error;
    // Opening the pipe through /dev/fd gives the input a read end of its own. The test closes its
    // copy right afterwards, so the later reads depend on the input's descriptor alone.
    const auto input = engine::ScriptInput::Open("/dev/fd/" + std::to_string(ends[0]), error);
    ::close(ends[0]);
    ASSERT_NE(input, nullptr) << error;
    // A short write would leave the expected lines wrong, so the byte count is checked. The ASSERT
    // leaves only the lambda, not the test.
    auto send = [&](std::string_view text) {
        ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    std::vector<std::string> lines;
    // The write end is open and the pipe is empty, which is the case where a plain blocking read
    // would hang the test.
    input->Poll(lines);
    EXPECT_TRUE(lines.empty()) << "nothing written yet, and the poll did not wait for it";
    // The cut falls inside a word: "wai" has to be held back and joined with the "t 3" of the next
    // write to give "wait 3".
    send("tap 1 2\nwai");
    input->Poll(lines);
    ASSERT_EQ(lines, std::vector<std::string>{"tap 1 2"}) << "half a line waits for its end";
    // The list is emptied between polls because each check compares it as a whole.
    lines.clear();
    send("t 3\n");
    input->Poll(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"wait 3"});
    // An empty pipe is not the end of the script; as long as the writer is open, more lines may
    // come.
    EXPECT_FALSE(input->closed());
    lines.clear();
    // The last line has no line end, so only the end of the stream can complete it. It has to be
    // written before the write end is closed; the next Poll then delivers "quit" and reports the
    // input as closed.
    send("quit");
    ::close(ends[1]);
    input->Poll(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"quit"});
    EXPECT_TRUE(input->closed());
}
