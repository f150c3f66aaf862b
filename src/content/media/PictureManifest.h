#pragma once
// The picture catalogue as shipped: catalogue.json in the asset folder lists every category with
// its game value and its pictures (id = index in the category, image file and thumbnail).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace jigsaw {

struct PictureEntry {
    int id = 0;
    std::string file;       ///< relative to the asset folder
    std::string thumbnail;  ///< relative to the asset folder
};

struct PictureCategoryEntry {
    std::string name;                    ///< the category's title, e.g. "Nature"
    int value = 0;                       ///< the category's value (-2 Mystery, -1 Daily, 1 Nature ...)
    std::vector<PictureEntry> pictures;  ///< in id order
};

class PictureManifest {
public:
    /// Reads a manifest file. A missing, damaged or foreign file gives an empty manifest (and a
    /// log line); entries with missing fields are skipped.
    static PictureManifest Load(const std::filesystem::path& file);
    /// The manifest in a file's text; `source` names it in log lines. Pictures naming a file that
    /// cannot lie in the asset folder (absolute, "..", NUL) are skipped with a log line.
    static PictureManifest Parse(std::string_view text, const std::string& source);
    /// Reads catalogue.json from the asset folder.
    static PictureManifest LoadDefault();

    const std::vector<PictureCategoryEntry>& categories() const { return categories_; }
    /// The category with that value, or nullptr.
    const PictureCategoryEntry* Find(int value) const;
    bool empty() const { return categories_.empty(); }

private:
    std::vector<PictureCategoryEntry> categories_;
};

}  // namespace jigsaw
