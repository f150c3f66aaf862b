#pragma once
// The generated table skins and named sound clips as shipped: skins.json and sounds.json in the
// asset folder, written by the media generator beside the pictures.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace jigsaw {

struct SkinEntry {
    std::string name;     ///< "wood", "felt", ...
    std::string title;    ///< "Warm Wood", ...
    std::string texture;  ///< seamless table texture, relative to the asset folder
    std::string icon;     ///< the skin bar's icon, relative to the asset folder
};

struct SoundEntry {
    std::string id;     ///< the name the game plays it by, e.g. "btn_click"
    std::string file;   ///< relative to the asset folder
    float volume = 1;   ///< the clip's volume
    bool loop = false;  ///< background music
};

class MediaLists {
public:
    /// Skins in skin-bar order (index = the stored skin index). A missing or damaged file gives
    /// an empty list and a log line; entries with missing fields, or naming a file that cannot lie
    /// in the asset folder (absolute, "..", NUL), are skipped with a log line.
    static std::vector<SkinEntry> LoadSkins(const std::filesystem::path& file);
    /// Named clips in list order. Same failure handling as LoadSkins.
    static std::vector<SoundEntry> LoadSounds(const std::filesystem::path& file);
    /// The same lists read from a file's text; `source` names it in log lines.
    static std::vector<SkinEntry> ParseSkins(std::string_view text, const std::string& source);
    static std::vector<SoundEntry> ParseSounds(std::string_view text, const std::string& source);
    /// The same lists read from the asset folder.
    static std::vector<SkinEntry> DefaultSkins();
    static std::vector<SoundEntry> DefaultSounds();
};

}  // namespace jigsaw
