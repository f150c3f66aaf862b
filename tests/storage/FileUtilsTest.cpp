/*
 * Tests the JSON reading and writing of FileUtils, its lookup of packaged text assets and its
 * conversion of wide text. A small struct with its own to_json and from_json passes through the
 * text and file functions, so both are held to the same results and errors. Files are written to
 * temporary folders, and the asset test points the engine's asset path at one of them for its
 * duration.
 */
#include "storage/FileUtils.h"

#include <gtest/gtest.h>

#include "engine/core/AssetPath.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::FileUtils;
using testing_support::TempFolder;
using namespace std::string_literals;

struct Sample {
    std::string name;
    std::vector<int> values;
    bool on = false;
    bool operator==(const Sample&) const = default;
};

void to_json(nlohmann::ordered_json& json, const Sample& s) {
    // The ordered JSON type keeps the keys in the order written here, and the exact texts expected
    // below depend on it.
    json = nlohmann::ordered_json{{"name", s.name}, {"values", s.values}, {"on", s.on}};
}
void from_json(const nlohmann::ordered_json& json, Sample& s) {
    // at() throws when a key is missing. A default value here would let the incomplete record in
    // the bad texts below be accepted.
    json.at("name").get_to(s.name);
    json.at("values").get_to(s.values);
    json.at("on").get_to(s.on);
}

const Sample kSample{"zoë", {3, 1}, true};

TEST(FileUtilsTest, CompactAndIndentedFormsKeepTheFieldOrder) {
    EXPECT_EQ(FileUtils::ParseToJson(kSample), R"({"name":"zoë","values":[3,1],"on":true})");
    TempFolder folder;
    FileUtils::SaveJsonFile(folder / "sample.json", kSample);
    EXPECT_EQ(TempFolder::Read(folder / "sample.json"),
              "{\n  \"name\": \"zoë\",\n  \"values\": [\n    3,\n    1\n  ],\n  \"on\": true\n}\n");
    // The new text is shorter than the old one, so leftovers of the first file would make the next
    // read fail.
    FileUtils::SaveJsonFile(folder / "sample.json", Sample{"b", {}, false});  // overwrites
    EXPECT_EQ(FileUtils::LoadObjectToFile<Sample>(folder / "sample.json"), (Sample{"b", {}, false}));
}

TEST(FileUtilsTest, ReadingAnswersNoneForNoFileOrNullAndThrowsOnAnythingElseWrong) {
    TempFolder folder;
    EXPECT_FALSE(FileUtils::LoadObjectToFile<Sample>(folder / "absent.json"));
    EXPECT_FALSE(FileUtils::ParseToObject<Sample>("null"));
    EXPECT_EQ(FileUtils::ParseToObject<Sample>(R"({"on":true,"values":[3,1],"name":"zoë"})"), kSample);
    // Each text goes through the string form and the file form, and both must throw. They are an
    // empty text, a cut one, one with missing fields, one with a wrong type and an array in place
    // of an object.
    for (const char* text : {"", "{", R"({"name":"a"})", R"({"name":1,"values":[],"on":true})", "[1,2]"}) {
        EXPECT_THROW(FileUtils::ParseToObject<Sample>(text), nlohmann::ordered_json::exception) << text;
        TempFolder::Write(folder / "bad.json", text);
        EXPECT_THROW(FileUtils::LoadObjectToFile<Sample>(folder / "bad.json"),
                     nlohmann::ordered_json::exception)
            << text;
    }
}

TEST(FileUtilsTest, WritingFailuresAreErrors) {
    TempFolder folder;
    // The byte FF never occurs in UTF-8, and the JSON library refuses to write it.
    EXPECT_THROW(FileUtils::ParseToJson(Sample{"not \xFF utf-8", {}, false}),
                 nlohmann::ordered_json::exception);
    // The target is a folder with something in it, so no file can take its place.
    std::filesystem::create_directories(folder / "taken" / "by-a-folder");
    EXPECT_THROW(FileUtils::SaveJsonFile(folder / "taken", kSample), std::runtime_error);
}

TEST(FileUtilsTest, FileExistsFindsPackagedTextAssetsByNameOnly) {
    TempFolder outside;
    std::filesystem::create_directories(outside / "assets" / "Config");
    const auto assets = outside / "assets";
    TempFolder::Write(assets / "Config" / "levels.json", "{}");
    TempFolder::Write(assets / "notes.txt", "n");
    TempFolder::Write(assets / "icon.png", "p");
    // A folder that carries the right name and extension must still not count as a file.
    std::filesystem::create_directories(assets / "folder.txt");
    // This file really exists, so the false answers for "../secret" come from the limit to the
    // assets folder and not from a missing file.
    TempFolder::Write(outside / "secret.txt", "s");
    engine::AssetPath::Set(assets);
    const std::string absolute = (outside / "secret").string();
    struct Case {
        std::string name;
        bool found;
    } cases[] = {
        {"Config/levels", true},
        {"notes", true},
        {"Config/../notes", true},
        {"Config/levels.json", false},  // names carry no extension
        {"icon", false},                // a picture is no text asset
        {"folder", false},
        {"missing", false},
        {"", false},
        {"Config/", false},
        {"../secret", false},
        {"Config/../../secret", false},  // never outside the assets
        {absolute, false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUtils::FileExists(c.name), c.found) << c.name;
    // The asset path is shared by the whole process and would otherwise keep pointing at a folder
    // that is gone after this test.
    engine::AssetPath::Set({});
}

TEST(FileUtilsTest, GetReContentDropsTheLeadOfTheWideFormAndReadsTheRestAsUtf8) {
    // The text is trimmed and turned into UTF-16 with the low byte first. One byte is dropped if
    // the first byte is 1, otherwise two, and the rest is read as UTF-8 with broken parts replaced
    // by U+FFFD. The expected values are std::string literals because they contain zero bytes, at
    // which a plain C string would end.
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"TwoLetters", "AB", "B\0"s},  // 41 00 42 00: two bytes dropped
        {"LeadByteOne",
         "\x01"
         "A",
         "\0A\0"s},                                          // 01 00 41 00: one byte dropped
        {"WideLeadByteOne", "\xC4\x81", "\x01"s},            // U+0101 is 01 01
        {"Trimmed", " \t\r\nAB\xE3\x80\x80", "B\0"s},        // ideographic space is white space too
        {"OneWideLetter", "\xC3\xA9", ""s},                  // E9 00: nothing left
        {"BrokenSequence", "A\xC3\xA9", "\xEF\xBF\xBD\0"s},  // E9 then 00 is no UTF-8
        {"OutsideTheBasicPlane", "\xF0\x9F\x98\x80", "\0\xEF\xBF\xBD"s},  // 3D D8 00 DE
        {"OnlyWhiteSpace", " \t ", ""s},
        {"Empty", "", ""s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::GetReContent(c.text), c.expected) << c.name;
    }
}

}  // namespace
