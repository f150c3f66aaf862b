#include "MediaLists.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"

namespace jigsaw {

namespace {

// The array under `key`, or null when the file is missing, damaged or of another kind.
nlohmann::json ReadList(const std::filesystem::path& file, const char* key) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning("media list missing: " + file.string());
        return nullptr;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
        engine::Debug::LogWarning("media list unreadable: " + file.string());
        return nullptr;
    }
    return doc[key];
}

bool IsText(const nlohmann::json& item, const char* key) {
    return item.contains(key) && item[key].is_string();
}

}  // namespace

std::vector<SkinEntry> MediaLists::LoadSkins(const std::filesystem::path& file) {
    std::vector<SkinEntry> skins;
    nlohmann::json list = ReadList(file, "skins");
    if (list.is_null()) return skins;
    for (const auto& s : list) {
        if (!s.is_object() || !IsText(s, "name") || !IsText(s, "texture") || !IsText(s, "icon")) continue;
        skins.push_back({s["name"],
                         IsText(s, "title") ? s["title"].get<std::string>() : s["name"].get<std::string>(),
                         s["texture"], s["icon"]});
    }
    return skins;
}

std::vector<SoundEntry> MediaLists::LoadSounds(const std::filesystem::path& file) {
    std::vector<SoundEntry> sounds;
    nlohmann::json list = ReadList(file, "sounds");
    if (list.is_null()) return sounds;
    for (const auto& s : list) {
        if (!s.is_object() || !IsText(s, "id") || !IsText(s, "file")) continue;
        float volume = s.contains("volume") && s["volume"].is_number() ? s["volume"].get<float>() : 1.0f;
        bool loop = s.contains("loop") && s["loop"].is_boolean() && s["loop"].get<bool>();
        sounds.push_back({s["id"], s["file"], volume, loop});
    }
    return sounds;
}

std::vector<SkinEntry> MediaLists::DefaultSkins() {
    return LoadSkins(engine::AssetPath::Resolve("skins.json"));
}
std::vector<SoundEntry> MediaLists::DefaultSounds() {
    return LoadSounds(engine::AssetPath::Resolve("sounds.json"));
}

}  // namespace jigsaw
