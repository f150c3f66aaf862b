#include "PictureManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"

namespace jigsaw {

PictureManifest PictureManifest::Load(const std::filesystem::path& file) {
    PictureManifest manifest;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning("picture catalogue missing: " + file.string());
        return manifest;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("categories") ||
        !doc["categories"].is_array()) {
        engine::Debug::LogWarning("picture catalogue unreadable: " + file.string());
        return manifest;
    }
    for (const auto& cat : doc["categories"]) {
        if (!cat.is_object() || !cat.contains("name") || !cat["name"].is_string() || !cat.contains("value") ||
            !cat["value"].is_number_integer() || !cat.contains("pictures") || !cat["pictures"].is_array())
            continue;
        PictureCategoryEntry entry{cat["name"].get<std::string>(), cat["value"].get<int>(), {}};
        for (const auto& pic : cat["pictures"]) {
            if (!pic.is_object() || !pic.contains("id") || !pic["id"].is_number_integer() ||
                !pic.contains("file") || !pic["file"].is_string())
                continue;
            std::string thumb = pic.contains("thumbnail") && pic["thumbnail"].is_string()
                                    ? pic["thumbnail"].get<std::string>()
                                    : pic["file"].get<std::string>();
            entry.pictures.push_back({pic["id"].get<int>(), pic["file"].get<std::string>(), thumb});
        }
        manifest.categories_.push_back(std::move(entry));
    }
    return manifest;
}

PictureManifest PictureManifest::LoadDefault() {
    return Load(engine::AssetPath::Resolve("catalogue.json"));
}

const PictureCategoryEntry* PictureManifest::Find(int value) const {
    for (const auto& c : categories_)
        if (c.value == value) return &c;
    return nullptr;
}

}  // namespace jigsaw
