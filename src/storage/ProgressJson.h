#pragma once
// JSON conversions of the progress records, for the sources that serialize them. Reading throws
// std::invalid_argument or a nlohmann::json exception on a value of the wrong shape.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace jigsaw {

class LevelData;
class GameProgressData;

void to_json(nlohmann::ordered_json& json, const LevelData& record);
void from_json(const nlohmann::ordered_json& json, LevelData& record);
void to_json(nlohmann::ordered_json& json, const GameProgressData& data);
void from_json(const nlohmann::ordered_json& json, GameProgressData& data);

/// The compact file text of `data`, the same bytes as the JSON conversion above would dump, written
/// directly: a save then costs a fraction of building the document first. Texts that are not UTF-8
/// get U+FFFD; a cell coordinate that is not finite (no grid cell) is left out, so the file always
/// reads back.
std::string ProgressText(const GameProgressData& data);

}  // namespace jigsaw
