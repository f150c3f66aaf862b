#include "storage/ProgressJson.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/storage/StoredJson.h"
#include "puzzle/PlayRequest.h"
#include "storage/GameProgressData.h"

namespace jigsaw {
namespace {

using Json = nlohmann::ordered_json;

// Ten years: anything longer was not measured by this game.
constexpr double kLongestPlayedTime = 10.0 * 365 * 24 * 3600;

[[noreturn]] void Wrong(const std::string& what) {
    throw std::invalid_argument("progress: " + what);
}

const Json& Field(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) Wrong(std::string("missing \"") + key + "\"");
    return *it;
}

// Whole-number fields accept 3 as well as 3.0, but not 3.5 or values beyond 32 bits.
std::int32_t WholeNumber(const Json& object, const char* key) {
    const Json& v = Field(object, key);
    if (!v.is_number()) Wrong(std::string("\"") + key + "\" is not a number");
    const double d = v.get<double>();
    if (!(d >= INT32_MIN && d <= INT32_MAX) || std::trunc(d) != d)
        Wrong(std::string("\"") + key + "\" is not a 32-bit whole number");
    return static_cast<std::int32_t>(d);
}

void AppendText(std::string& out, const std::string& text) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The shortest form that reads back to the same number, always with a fraction or exponent so a
// reader sees a floating-point number: 2 is written "2.0".
void AppendNumber(std::string& out, double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    const std::string_view text(digits, static_cast<std::size_t>(end - digits));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendCoordinate(std::string& out, float value) {
    AppendNumber(out, static_cast<double>(value));
}

// Whole milliseconds are plenty for a clock shown in seconds and keep the file short.
double Milliseconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? std::round(seconds * 1000.0) / 1000.0 : 0.0;
}

// The fields of a record but its cells; throws on a field that cannot be read, or a size that no
// player could have chosen (building it could hang the game).
void ReadFields(const Json& json, LevelData& record) {
    if (!json.is_object()) Wrong("a record is not an object");
    record.id = WholeNumber(json, "id");
    record.cateId = WholeNumber(json, "cateId");
    record.size = WholeNumber(json, "size");
    // The player's own pictures are cut as finely or coarsely as the command line allows.
    const bool own = record.cateId == LevelData::kOwnCategory;
    if (record.size < (own ? PlayRequest::kMinPieces : LevelData::kMinChoiceSize) ||
        record.size > (own ? PlayRequest::kMaxPieces : LevelData::kMaxChoiceSize))
        Wrong("\"size\" " + std::to_string(record.size) + " is out of range");
    record.rotate = Field(json, "rotate").get<bool>();
    record.bigUrl = Field(json, "bigUrl").get<std::string>();
    record.thumbnailUrl = Field(json, "thumbnailUrl").get<std::string>();
    // Files from before the played time was kept have none: the clock starts at zero.
    record.playedTime = 0;
    if (auto played = json.find("playedTime"); played != json.end()) {
        const double seconds = played->is_number() ? played->get<double>() : NAN;
        if (!(seconds >= 0 && seconds <= kLongestPlayedTime)) Wrong("\"playedTime\" is no time");
        record.playedTime = seconds;
    }
    if (!Field(json, "placedPieces").is_array()) Wrong("\"placedPieces\" is not a list");
}

// A whole number from 1 to `size`: a cell's column or row.
bool IsCellCoordinate(const Json& cell, const char* key, std::int32_t size, float& out) {
    const auto it = cell.find(key);
    if (it == cell.end() || !it->is_number()) return false;
    const double d = it->get<double>();
    if (!(d >= 1 && d <= size) || std::trunc(d) != d) return false;
    out = static_cast<float>(d);
    return true;
}

// Appends the entries of `cells` that are cells of the record's grid, each once; false when any
// was left out.
bool ReadCells(const Json& cells, LevelData& record) {
    bool all = true;
    record.placedPieces.clear();
    record.placedPieces.reserve(
        std::min<std::size_t>(cells.size(), static_cast<std::size_t>(record.totalCount())));
    std::vector<bool> seen(static_cast<std::size_t>(record.totalCount()), false);
    for (const Json& cell : cells) {
        float x = 0, y = 0;
        if (!cell.is_object() || !IsCellCoordinate(cell, "x", record.size, x) ||
            !IsCellCoordinate(cell, "y", record.size, y)) {
            all = false;
            continue;
        }
        auto index = static_cast<std::size_t>((y - 1) * static_cast<float>(record.size) + (x - 1));
        if (seen[index]) {
            all = false;
            continue;
        }
        seen[index] = true;
        record.placedPieces.emplace_back(x, y);
    }
    return all;
}

}  // namespace

std::string ProgressText(const GameProgressData& data) {
    std::string out = "{\"levelList\":[";
    bool firstRecord = true;
    for (const auto& record : data.levelList) {
        if (!firstRecord) out += ',';
        firstRecord = false;
        out += "{\"id\":" + std::to_string(record->id) + ",\"cateId\":" + std::to_string(record->cateId) +
               ",\"placedPieces\":[";
        bool firstCell = true;
        for (const GridPosition& cell : record->placedPieces) {
            if (!std::isfinite(cell.x) || !std::isfinite(cell.y)) continue;
            out += firstCell ? "{\"x\":" : ",{\"x\":";
            firstCell = false;
            AppendCoordinate(out, cell.x);
            out += ",\"y\":";
            AppendCoordinate(out, cell.y);
            out += '}';
        }
        out += "],\"size\":" + std::to_string(record->size) +
               ",\"rotate\":" + (record->rotate ? "true" : "false") + ",\"bigUrl\":";
        AppendText(out, record->bigUrl);
        out += ",\"thumbnailUrl\":";
        AppendText(out, record->thumbnailUrl);
        out += ",\"playedTime\":";
        AppendNumber(out, Milliseconds(record->playedTime));
        out += '}';
    }
    out += "]}";
    return out;
}

void to_json(Json& json, const LevelData& record) {
    Json cells = Json::array();
    for (const GridPosition& cell : record.placedPieces) {
        if (!std::isfinite(cell.x) || !std::isfinite(cell.y)) continue;  // as ProgressText
        cells.push_back(Json{{"x", cell.x}, {"y", cell.y}});
    }
    json = Json{{"id", record.id},
                {"cateId", record.cateId},
                {"placedPieces", std::move(cells)},
                {"size", record.size},
                {"rotate", record.rotate},
                {"bigUrl", record.bigUrl},
                {"thumbnailUrl", record.thumbnailUrl},
                {"playedTime", Milliseconds(record.playedTime)}};
}

void from_json(const Json& json, LevelData& record) {
    ReadFields(json, record);
    if (!ReadCells(Field(json, "placedPieces"), record)) Wrong("a placed piece that is no cell of its grid");
}

void to_json(Json& json, const GameProgressData& data) {
    Json list = Json::array();
    for (const auto& record : data.levelList) list.push_back(*record);
    json = Json{{"levelList", std::move(list)}};
}

void from_json(const Json& json, GameProgressData& data) {
    if (!json.is_object()) Wrong("the progress is not an object");
    const Json& list = Field(json, "levelList");
    if (!list.is_array()) Wrong("\"levelList\" is not a list");
    data.levelList.clear();
    data.levelList.reserve(list.size());
    for (const Json& item : list)
        data.levelList.push_back(std::make_shared<LevelData>(item.get<LevelData>()));
}

GameProgressData::ReadResult ReadProgress(std::string_view text) {
    GameProgressData::ReadResult result;
    const Json json = engine::StoredJson::ParseOrdered(text, result.damage);
    const auto list = json.is_object() ? json.find("levelList") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        result.damage = "no list of puzzles";
        return result;
    }
    GameProgressData& data = result.data.emplace();
    data.levelList.reserve(list->size());
    for (const Json& item : *list) {
        auto record = std::make_shared<LevelData>();
        try {
            ReadFields(item, *record);
        } catch (const std::exception& e) {
            // One record that cannot be read costs only itself.
            result.damage = e.what();
            continue;
        }
        if (!ReadCells(item.at("placedPieces"), *record))
            result.damage = "a placed piece that is no cell of its grid";
        data.levelList.push_back(std::move(record));
    }
    return result;
}

}  // namespace jigsaw
