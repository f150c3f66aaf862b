/*
 * Turns the JSON text of the skin and sound lists into plain entries, by the same path for both. A
 * Default method resolves the file in the asset folder, Load reads it whole, and Parse takes out
 * the named array and keeps the items whose required fields are strings and whose paths pass the
 * text check. A file that cannot be opened or parsed ends as an empty list.
 */
#include "MediaLists.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/media/AssetFile.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"

namespace jigsaw {

namespace {

// The array under `key`, or null when the text is damaged or of another kind.
nlohmann::json ReadList(std::string_view text, const char* key, const std::string& source) {
    // With exceptions off, damaged text gives a discarded value, which the next test catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing a value that is no object throws, and indexing a missing key
    // would insert it.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
        engine::Debug::LogWarning("media list unreadable: " + source);
        return nullptr;
    }
    return doc[key];
}

// A file that cannot be opened gives nullopt; an empty one gives an empty string, which the parser
// then reports as unreadable.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning("media list missing: " + file.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when every named file may lie in the asset folder; else the entry is skipped with a warning.
bool PathsUsable(const char* list, std::initializer_list<const std::string*> files) {
    // Stops at the first bad path, so an entry logs one warning at most. Only the text is judged;
    // whether the file exists is not looked at.
    for (const std::string* file : files) {
        if (std::string problem = AssetFile::PathProblem(*file); !problem.empty()) {
            engine::Debug::LogWarning(std::string(list) + ": \"" + *file + "\" skipped: " + problem);
            return false;
        }
    }
    return true;
}

// Asks for the key first, because indexing a const object by a key it lacks is undefined.
bool IsText(const nlohmann::json& item, const char* key) {
    return item.contains(key) && item[key].is_string();
}

}  // namespace

// A skin's index counts the kept entries: if the second of three is skipped, the third gets index
// 1.
std::vector<SkinEntry> MediaLists::ParseSkins(std::string_view text, const std::string& source) {
    std::vector<SkinEntry> skins;
    nlohmann::json list = ReadList(text, "skins", source);
    if (list.is_null()) return skins;
    for (const auto& s : list) {
        if (!s.is_object() || !IsText(s, "name") || !IsText(s, "texture") || !IsText(s, "icon")) continue;
        // The fields convert to strings implicitly, which would throw for another type; the test
        // above rules that out. A skin without a title shows its name.
        SkinEntry skin{s["name"],
                       IsText(s, "title") ? s["title"].get<std::string>() : s["name"].get<std::string>(),
                       s["texture"], s["icon"]};
        if (PathsUsable("skins list", {&skin.texture, &skin.icon})) skins.push_back(std::move(skin));
    }
    return skins;
}

std::vector<SoundEntry> MediaLists::ParseSounds(std::string_view text, const std::string& source) {
    std::vector<SoundEntry> sounds;
    nlohmann::json list = ReadList(text, "sounds", source);
    if (list.is_null()) return sounds;
    for (const auto& s : list) {
        if (!s.is_object() || !IsText(s, "id") || !IsText(s, "file")) continue;
        // A missing volume, or one that is no number, plays at 1. A number is taken as it stands,
        // without clamping.
        float volume = s.contains("volume") && s["volume"].is_number() ? s["volume"].get<float>() : 1.0f;
        // Only a JSON true loops; 1 or "true" counts as false.
        bool loop = s.contains("loop") && s["loop"].is_boolean() && s["loop"].get<bool>();
        SoundEntry sound{s["id"], s["file"], volume, loop};
        if (PathsUsable("sounds list", {&sound.file})) sounds.push_back(std::move(sound));
    }
    return sounds;
}

std::vector<SkinEntry> MediaLists::LoadSkins(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadText(file);
    return text ? ParseSkins(*text, file.string()) : std::vector<SkinEntry>{};
}

std::vector<SoundEntry> MediaLists::LoadSounds(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadText(file);
    return text ? ParseSounds(*text, file.string()) : std::vector<SoundEntry>{};
}

std::vector<SkinEntry> MediaLists::DefaultSkins() {
    return LoadSkins(engine::AssetPath::Resolve("skins.json"));
}
std::vector<SoundEntry> MediaLists::DefaultSounds() {
    return LoadSounds(engine::AssetPath::Resolve("sounds.json"));
}

}  // namespace jigsaw
