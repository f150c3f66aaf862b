/*
 * Gathers the folders to list from two sources: the user's configured Pictures folder and the
 * command line. TakeArguments fills the list behind Chosen, so it has to run before All is asked
 * for the result. All puts the Pictures folder first and compares folders in resolved form to drop
 * repeats.
 */
#include "pictures/PictureFolders.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace jigsaw {

namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::filesystem::path(home) : std::filesystem::path();
}

// The PICTURES line of user-dirs.dirs, as xdg-user-dir reads it: XDG_PICTURES_DIR="$HOME/Photos".
// Only "$HOME/..." and absolute paths mean a folder; anything else is left to the default.
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored in favour of ~/.config.
    const std::filesystem::path folder =
        config != nullptr && *config == '/' ? std::filesystem::path(config) : home / ".config";
    std::ifstream in(folder / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        // The key includes the opening quote, so the length test keeps that quote from passing as
        // the closing one too.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            value = value.substr(5);
            // The slash must go, because joining a path with an absolute one discards the left
            // side. "$HOME/Photos" leaves "/Photos", then "Photos", and gives the folder Photos in
            // the home folder.
            if (!value.empty() && value[0] == '/') value.erase(0, 1);
            // "$HOME/" alone is the home folder itself, which xdg-user-dir treats as unset.
            return value.empty() ? std::filesystem::path() : home / value;
        }
        if (!value.empty() && value[0] == '/') return value;
    }
    return {};
}

}  // namespace

// For "--pictures /a x", "/a" is kept and "x" goes to rest. A following word that starts with "--"
// counts as a missing folder. Folders read before an error stay chosen. The entries of rest are
// views into the caller's text, which must outlive them.
PictureFolders::Parse PictureFolders::TakeArguments(std::span<const std::string_view> args) {
    Parse parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--pictures") {
            parsed.rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
            parsed.error = "--pictures needs a folder";
            return parsed;
        }
        Chosen().emplace_back(std::string(args[++i]));
    }
    return parsed;
}

std::vector<std::filesystem::path>& PictureFolders::Chosen() {
    static std::vector<std::filesystem::path> chosen;
    return chosen;
}

std::filesystem::path PictureFolders::UserPictures() {
    const std::filesystem::path home = Home();
    if (home.empty()) return {};
    const std::filesystem::path configured = FromUserDirs(home);
    return configured.empty() ? home / "Pictures" : configured;
}

std::vector<std::filesystem::path> PictureFolders::All() {
    std::vector<std::filesystem::path> all;
    auto add = [&all](const std::filesystem::path& folder) {
        if (folder.empty()) return;
        std::error_code ec;
        // Resolves links and ".." even when the end of the path does not exist, so "/a/../b" and
        // "/b" normally count as one folder. If that fails, the path is compared as given.
        const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, ec);
        const std::filesystem::path key = ec ? folder : absolute;
        if (std::find(all.begin(), all.end(), key) == all.end()) all.push_back(key);
    };
    add(UserPictures());
    for (const auto& folder : Chosen()) add(folder);
    return all;
}

}  // namespace jigsaw
