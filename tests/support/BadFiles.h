#pragma once
// Damaged contents a player's save file can end up with, for the stores' bad-input tests.
#include <random>
#include <string>
#include <vector>

namespace testing_support {

struct BadFile {
    std::string name;
    std::string bytes;
};

/// `good` is a valid file of the store under test; the cases are made from it where that matters.
inline std::vector<BadFile> BadFilesLike(const std::string& good) {
    std::mt19937 random(20240611);
    std::string noise(512, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xff);
    return {
        {"Truncated", good.substr(0, good.size() / 2)},
        {"OtherJsonShape", R"([{"name":"level","value":[1,2,3]}])"},
        {"ObjectOfOtherShape", R"({"levelList":"not a list","int":[1]})"},
        {"RandomBytes", noise},
        {"HandEditedGarbage", good + "\n}} oops, edited by hand ]]"},
        {"JsonNull", "null"},
    };
}

}  // namespace testing_support
