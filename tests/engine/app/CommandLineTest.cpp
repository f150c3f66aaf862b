/*
 * Checks how a command line becomes launch options. Parse gives either a filled options value or
 * an error text, and the tests look at both sides: accepted lines with the defaults behind them,
 * refused lines with their reason, and the usage text, which has to name each option in the test's
 * list. The arguments begin with the first option; no program name is passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

using engine::CommandLine;

namespace {

CommandLine::Result Parse(const std::vector<const char*>& args) {
    return CommandLine::Parse(args);
}

}  // namespace

TEST(CommandLineTest, AcceptedLines) {
    // The lone "-" after --script has to be read as that option's value, although it starts like
    // an option.
    const auto all = Parse({"--headless", "--frames", "10", "--data-dir", "/tmp/q", "--window", "720x1280",
                            "--screenshot", "out.png", "--no-host", "--api-url", "http://127.0.0.1:8080/",
                            "--log", "--script", "-", "--state", "end.json", "--frame-times", "times.txt"});
    ASSERT_TRUE(all.options) << all.error;
    const engine::LaunchOptions& o = *all.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_TRUE(o.noHost);
    EXPECT_EQ(o.apiUrl, "http://127.0.0.1:8080/");
    EXPECT_TRUE(o.log);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.stateFile, "end.json");
    EXPECT_EQ(o.frameTimes, "times.txt");
    EXPECT_FALSE(o.help);

    // An empty line is valid and shows the defaults; 0 frames is a default that cannot be typed,
    // as "--frames 0" is refused below.
    const auto none = Parse({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_EQ(none.options->frames, 0) << "no limit";
    EXPECT_EQ(none.options->windowWidth, 540);
    EXPECT_EQ(none.options->windowHeight, 960);
    EXPECT_TRUE(Parse({"--help"}).options->help);
    EXPECT_EQ(Parse({"--api-url", ""}).options->apiUrl, "") << "the API URL may be set empty";
}

TEST(CommandLineTest, RefusedLinesSayWhy) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // A number has to fill its whole argument, so "10x" fails as "ten" does. An empty value is
    // refused for --data-dir and --script, while --api-url accepts one and fails only when the
    // value is missing.
    const Case cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"-x"}, "unknown option: -x"},
        {{"headless"}, "unknown option: headless"},
        {{"--frames"}, "--frames needs a positive number"},
        {{"--frames", "ten"}, "--frames needs a positive number"},
        {{"--frames", "0"}, "--frames needs a positive number"},
        {{"--frames", "-5"}, "--frames needs a positive number"},
        {{"--frames", "10x"}, "--frames needs a positive number"},
        {{"--window", "540"}, "--window needs a size"},
        {{"--window", "0x960"}, "--window needs a size"},
        {{"--window", "540x"}, "--window needs a size"},
        {{"--window", "99999x960"}, "--window needs a size"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--api-url"}, "--api-url needs a URL"},
        {{"--script"}, "--script needs a file"},
        {{"--script", ""}, "--script needs a file"},
        {{"--state"}, "--state needs a file name"},
        {{"--frame-times"}, "--frame-times needs a file name"},
        {{"--headless", "--frames", "3", "--what"}, "unknown option: --what"},
    };
    // One bad argument discards the whole line: in the last case --headless and --frames 3 are
    // valid, yet no options come back. The reason is searched for within the error, so the message
    // may say more.
    for (const Case& c : cases) {
        const auto result = Parse(c.args);
        EXPECT_FALSE(result.options) << c.reason;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

TEST(CommandLineTest, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage("quorvane-jigsaw");
    for (const char* option : {"--help", "--data-dir", "--window", "--headless", "--frames", "--screenshot",
                               "--no-host", "--api-url", "--log", "--script", "--state", "--frame-times"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}
