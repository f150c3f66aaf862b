/*
 * Reads the catalogue JSON into categories and their pictures, keeping what is usable. An
 * unreadable document gives an empty manifest, a malformed category is dropped with its pictures,
 * and a malformed picture is dropped alone. LoadDefault picks the file, Load reads it and Parse
 * builds the result that Find searches. Entries stay in listed order; nothing here sorts them or
 * looks for gaps or repeated ids.
 */
#include "PictureManifest.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/media/AssetFile.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"

namespace jigsaw {

namespace {

// The whole number under `key` when it fits an int; nlohmann would otherwise wrap a larger one
// silently into some other category or picture.
std::optional<int> IntField(const nlohmann::json& object, const char* key) {
    // A number written as 3.0 is a float to the parser and is refused, even though its value is
    // whole.
    if (!object.contains(key) || !object[key].is_number_integer()) return std::nullopt;
    const nlohmann::json& number = object[key];
    // The parser stores non-negative numbers as unsigned, so they are compared unsigned.
    // 4294967297, which a plain cast could turn into 1, gives nullopt.
    if (number.is_number_unsigned()) {
        const auto v = number.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    // Parsed negative numbers, such as a category value of -2, arrive here.
    const auto v = number.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

PictureManifest PictureManifest::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning("picture catalogue missing: " + file.string());
        return {};
    }
    return Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                 file.string());
}

PictureManifest PictureManifest::Parse(std::string_view text, const std::string& source) {
    PictureManifest manifest;
    // Exceptions are off: damaged text gives a discarded value instead of throwing.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("categories") ||
        !doc["categories"].is_array()) {
        engine::Debug::LogWarning("picture catalogue unreadable: " + source);
        return manifest;
    }
    for (const auto& cat : doc["categories"]) {
        // An empty pictures array passes, so a category without pictures is still listed.
        if (!cat.is_object() || !cat.contains("name") || !cat["name"].is_string() ||
            !IntField(cat, "value") || !cat.contains("pictures") || !cat["pictures"].is_array())
            continue;
        PictureCategoryEntry entry{cat["name"].get<std::string>(), *IntField(cat, "value"), {}};
        for (const auto& pic : cat["pictures"]) {
            if (!pic.is_object() || !IntField(pic, "id") || !pic.contains("file") || !pic["file"].is_string())
                continue;
            // Without a thumbnail the picture file stands in, so both paths are set from here on.
            PictureEntry picture{*IntField(pic, "id"), pic["file"].get<std::string>(),
                                 pic.contains("thumbnail") && pic["thumbnail"].is_string()
                                     ? pic["thumbnail"].get<std::string>()
                                     : pic["file"].get<std::string>()};
            // The thumbnail is checked only when the file passes, so the warning gives the first
            // problem found.
            std::string problem = AssetFile::PathProblem(picture.file);
            if (problem.empty()) problem = AssetFile::PathProblem(picture.thumbnail);
            if (!problem.empty()) {
                engine::Debug::LogWarning("picture catalogue: " + entry.name + " picture " +
                                          std::to_string(picture.id) + " skipped: " + problem);
                continue;
            }
            entry.pictures.push_back(std::move(picture));
        }
        manifest.categories_.push_back(std::move(entry));
    }
    return manifest;
}

PictureManifest PictureManifest::LoadDefault() {
    return Load(engine::AssetPath::Resolve("catalogue.json"));
}

// Searches in listed order, so the first of two categories with one value wins. The pointer leads
// into this manifest and must not outlive it.
const PictureCategoryEntry* PictureManifest::Find(int value) const {
    for (const auto& c : categories_)
        if (c.value == value) return &c;
    return nullptr;
}

}  // namespace jigsaw
