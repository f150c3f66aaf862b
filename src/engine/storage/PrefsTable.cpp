/*
 * Converts the table to JSON text and back, with values grouped into one section per kind. The
 * section name carries the type, so reading checks each value against its section instead of
 * guessing from the JSON. Read keeps what it can and describes a problem in damage, while
 * FromJsonText builds on it and rejects a text with any damage.
 */
#include "engine/storage/PrefsTable.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/StoredJson.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The order must match the alternatives of PrefsTable::Value, whose index() picks the name when
// writing, and the cases of ReadValue when reading.
constexpr const char* kSectionNames[] = {"bool", "int", "float", "string"};

// Reads one JSON value as the kind its section names; nullopt when it is not of that kind.
std::optional<PrefsTable::Value> ReadValue(std::size_t section, const Json& v) {
    switch (section) {
        case 0:
            if (v.is_boolean()) return v.get<bool>();
            return std::nullopt;
        case 1:
            if (v.is_number_unsigned()) {
                if (v.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
                return static_cast<std::int32_t>(v.get<std::uint64_t>());
            }
            // Unsigned numbers have returned above, so only negative ones arrive here and the
            // lower limit is the only check needed: -2147483648 is kept, -2147483649 is refused.
            if (v.is_number_integer()) {
                auto n = v.get<std::int64_t>();
                if (n < std::numeric_limits<std::int32_t>::min()) return std::nullopt;
                return static_cast<std::int32_t>(n);
            }
            return std::nullopt;
        case 2:
            if (v.is_null()) return std::numeric_limits<float>::quiet_NaN();
            if (v.is_number()) return static_cast<float>(v.get<double>());
            return std::nullopt;
        default:
            if (v.is_string()) return v.get<std::string>();
            return std::nullopt;
    }
}

}  // namespace

std::string PrefsTable::ToJsonText() const {
    // Starts as an object so that an empty table is written as {}; a default Json would be null,
    // which Read turns down.
    Json root = Json::object();
    for (const auto& [key, value] : values_) {
        const char* section = kSectionNames[value.index()];
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>) {
                    root[section][key] = std::isfinite(v) ? Json(static_cast<double>(v)) : Json(nullptr);
                } else {
                    root[section][key] = v;
                }
            },
            value);
    }
    // Texts set by the game may hold bytes that are not UTF-8; keep the file writable regardless.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PrefsTable::ReadResult PrefsTable::Read(std::string_view text) {
    ReadResult result;
    Json root = StoredJson::Parse(text, result.damage);
    if (!root.is_object()) {
        // Replaces whatever Parse noted, and table stays nullopt.
        result.damage = "not a table of values";
        return result;
    }
    PrefsTable& table = result.table.emplace();
    for (const auto& [name, entries] : root.items()) {
        // An unknown name ends the search at 4, the number of sections, which is tested below
        // before the index is used.
        std::size_t section = 0;
        while (section < std::size(kSectionNames) && name != kSectionNames[section]) ++section;
        if (section == std::size(kSectionNames) || !entries.is_object()) {
            // Each finding overwrites the one before, so damage ends up naming the last problem
            // met.
            result.damage = "an unknown section \"" + name + "\"";
            continue;
        }
        for (const auto& [key, v] : entries.items()) {
            // Sections are visited in the sorted order of the JSON object, not that of
            // kSectionNames: a key in both "int" and "float" keeps its float.
            auto value = ReadValue(section, v);
            if (!value) {
                result.damage = "the value of \"" + key + "\"";
                continue;
            }
            // The same key in two sections: the first one read stands.
            if (!table.values_.emplace(key, std::move(*value)).second)
                result.damage = "the key \"" + key + "\" twice";
        }
    }
    return result;
}

std::optional<PrefsTable> PrefsTable::FromJsonText(std::string_view text) {
    ReadResult read = Read(text);
    if (!read.damage.empty()) return std::nullopt;
    return std::move(read.table);
}

}  // namespace engine
