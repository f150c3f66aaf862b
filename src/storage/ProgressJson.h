#pragma once
// JSON conversions of the progress records, for the sources that serialize them. Reading throws
// std::invalid_argument or a nlohmann::json exception on a value of the wrong shape.
#include <nlohmann/json_fwd.hpp>

namespace jigsaw {

class LevelData;
class GameProgressData;

void to_json(nlohmann::ordered_json& json, const LevelData& record);
void from_json(const nlohmann::ordered_json& json, LevelData& record);
void to_json(nlohmann::ordered_json& json, const GameProgressData& data);
void from_json(const nlohmann::ordered_json& json, GameProgressData& data);

}  // namespace jigsaw
