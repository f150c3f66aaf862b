#pragma once
// JSON files of any serializable record (a type with nlohmann to_json/from_json), strict about
// failures, and two text helpers. Includes nlohmann/json, so only the sources that use it pay.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/AtomicFile.h"

namespace jigsaw {

class FileUtils {
public:
    /// True when a text asset named `path` is among the packaged assets: a file `path` plus one of
    /// the text-asset extensions (.txt, .json, .bytes, .csv, .xml, .html, .htm, .yaml, .fnt) under
    /// the asset folder, named relative to it and without extension. Names reaching outside the
    /// folder are never found.
    static bool FileExists(const std::string& path);

    /// Writes `data` as JSON indented by two spaces plus one line break, replacing the file
    /// atomically. Throws when `data` does not serialize or the file cannot be written.
    template <typename T>
    static void SaveJsonFile(const std::filesystem::path& path, const T& data) {
        const std::string text = Json(data).dump(2) + "\n";
        if (!engine::AtomicFile::Write(path, text)) throw std::runtime_error("cannot write " + path.string());
    }

    /// `data` as compact JSON. Throws when it does not serialize (a text that is not UTF-8, say).
    template <typename T>
    static std::string ParseToJson(const T& data) {
        return Json(data).dump();
    }

    /// nullopt when there is no file at `path`; otherwise the file read as JSON of a T. Throws when
    /// the file cannot be read or holds no such JSON; JSON null answers nullopt.
    template <typename T>
    static std::optional<T> LoadObjectToFile(const std::filesystem::path& path) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return std::nullopt;
        std::optional<std::string> text = engine::AtomicFile::Read(path);
        if (!text) throw std::runtime_error("cannot read " + path.string());
        return ParseToObject<T>(*text);
    }

    /// `str` read as JSON of a T; JSON null answers nullopt. Throws on text that is not JSON or
    /// JSON of another shape.
    template <typename T>
    static std::optional<T> ParseToObject(const std::string& str) {
        Json json = Json::parse(str);
        if (json.is_null()) return std::nullopt;
        return json.get<T>();
    }

    /// Trims `text`, takes its UTF-16 little-endian bytes, drops the first byte when it is 1 and
    /// the first two otherwise, and reads the rest as UTF-8 (a malformed sequence becomes U+FFFD).
    static std::string GetReContent(const std::string& text);

private:
    // Keeps the fields of a record in the order its to_json writes them.
    using Json = nlohmann::ordered_json;
};

}  // namespace jigsaw
