/*
 * Checks how command line arguments become a request to play a picture at once, and how the
 * picture's path is tested before use. Parse gives back a request, an error text and the arguments
 * it did not use; the cases show no request and no error when none of its options appear, and an
 * error without a request when they are wrong. CheckImageFile answers with an empty string when
 * the path will do, and with a reason otherwise.
 */
#include "puzzle/PlayRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace {

using jigsaw::PlayRequest;

TEST(PlayRequestTest, ReadsThePictureCountAndRotation) {
    struct Case {
        std::vector<std::string_view> args;
        bool hasRequest;
        std::string image;
        int pieces;
        bool rotate;
        bool error;
    };
    // The count is 8 when --pieces is not given, and 2 to 100 are accepted, so 1 and 101 fail. An
    // option straight after --play is not taken for a picture name, "8x" fails although it starts
    // with a digit, and 99999999999 is too large for a 32-bit int and must not wrap round.
    // --rotate without --play is an error.
    const Case cases[] = {
        {{}, false, "", 0, false, false},
        {{"--headless", "--frames", "3"}, false, "", 0, false, false},
        {{"--play", "cat.jpg"}, true, "cat.jpg", 8, false, false},
        {{"--play", "cat.jpg", "--pieces", "6"}, true, "cat.jpg", 6, false, false},
        {{"--pieces", "2", "--rotate", "--play", "a b.png"}, true, "a b.png", 2, true, false},
        {{"--window", "540x960", "--play", "x.png", "--pieces", "100"}, true, "x.png", 100, false, false},
        {{"--play"}, false, "", 0, false, true},
        {{"--play", "--rotate"}, false, "", 0, false, true},
        {{"--play", "x.png", "--pieces"}, false, "", 0, false, true},
        {{"--play", "x.png", "--pieces", "1"}, false, "", 0, false, true},
        {{"--play", "x.png", "--pieces", "101"}, false, "", 0, false, true},
        {{"--play", "x.png", "--pieces", "8x"}, false, "", 0, false, true},
        {{"--play", "x.png", "--pieces", "-8"}, false, "", 0, false, true},
        {{"--play", "x.png", "--pieces", "99999999999"}, false, "", 0, false, true},
        {{"--rotate"}, false, "", 0, false, true},
    };
    for (const Case& c : cases) {
        std::string line;
        for (std::string_view a : c.args) line += std::string(a) + " ";
        SCOPED_TRACE(line);
        const jigsaw::PlayRequestParse parsed = PlayRequest::Parse(c.args);
        EXPECT_EQ(parsed.request.has_value(), c.hasRequest);
        EXPECT_EQ(!parsed.error.empty(), c.error) << parsed.error;
        // The fields can be compared only when there is a request; the two checks above have
        // already covered the other outcome.
        if (!parsed.request) continue;
        EXPECT_EQ(parsed.request->image, c.image);
        EXPECT_EQ(parsed.request->pieces, c.pieces);
        EXPECT_EQ(parsed.request->rotate, c.rotate);
    }
}

TEST(PlayRequestTest, LeavesTheOtherArgumentsInOrder) {
    const std::vector<std::string_view> args = {"--window", "540x960",  "--play",
                                                "p.png",    "--rotate", "--headless"};
    const std::vector<std::string_view> rest = {"--window", "540x960", "--headless"};
    // Options the parser takes go together with their values: p.png leaves with --play, while
    // 540x960 stays with --window.
    EXPECT_EQ(PlayRequest::Parse(args).rest, rest);
}

TEST(PlayRequestTest, PieceCountErrorNamesTheRange) {
    const std::vector<std::string_view> args = {"--play", "x.png", "--pieces", "0"};
    EXPECT_NE(PlayRequest::Parse(args).error.find("2 to 100"), std::string::npos);
}

TEST(PlayRequestTest, PictureFileMustExistAndBeAFile) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "picture.png";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // checked. Its content is no picture, which shows that only the path is tested here.
    std::ofstream(file) << "x";
    EXPECT_EQ(PlayRequest::CheckImageFile(file.string()), "");
    const std::string missing = PlayRequest::CheckImageFile((folder.path() / "nope.jpg").string());
    EXPECT_NE(missing.find("nope.jpg"), std::string::npos);
    EXPECT_NE(missing.find("no such file"), std::string::npos);
    // The folder does exist, so it needs an answer different from the one for a missing path.
    EXPECT_NE(PlayRequest::CheckImageFile(folder.path().string()).find("not a file"), std::string::npos);
}

}  // namespace
