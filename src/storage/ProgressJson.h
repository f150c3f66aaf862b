#pragma once
// JSON conversions of the progress records, for the sources that serialize them. Reading throws
// std::invalid_argument or a nlohmann::json exception on a value of the wrong shape.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "storage/GameProgressData.h"

namespace jigsaw {

class LevelData;

void to_json(nlohmann::ordered_json& json, const LevelData& record);
void from_json(const nlohmann::ordered_json& json, LevelData& record);
void to_json(nlohmann::ordered_json& json, const GameProgressData& data);
void from_json(const nlohmann::ordered_json& json, GameProgressData& data);

/// The compact file text of `data`, the same bytes as the JSON conversion above would dump, written
/// directly: a save then costs a fraction of building the document first. Texts that are not UTF-8
/// get U+FFFD; a cell coordinate that is not finite (no grid cell) is left out, so the file always
/// reads back.
std::string ProgressText(const GameProgressData& data);

/// Reads record by record: a record that cannot be read, or whose size no player could choose, is
/// left out, as is a placed cell outside its grid or given twice; a key given twice keeps its
/// first value. Each of these is named in `damage`.
GameProgressData::ReadResult ReadProgress(std::string_view text);

}  // namespace jigsaw
