#include "storage/GameProgressData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "storage/ProgressJson.h"

namespace jigsaw {

std::shared_ptr<LevelData> GameProgressData::GetPlayedData(const LevelData* levelData) const {
    if (levelData == nullptr) return nullptr;
    for (const auto& record : levelList) {
        if (record->id == levelData->id && record->cateId == levelData->cateId &&
            record->size == levelData->size && record->rotate == levelData->rotate)
            return record;
    }
    return nullptr;
}

std::string GameProgressData::ToJson() const {
    // Addresses may carry bytes that are not UTF-8; a replacement character is better than a
    // save that fails and loses the player's progress.
    return ProgressText(*this);
}

std::optional<GameProgressData> GameProgressData::FromJson(std::string_view text) {
    try {
        return nlohmann::ordered_json::parse(text).get<GameProgressData>();
    } catch (const nlohmann::ordered_json::exception&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace jigsaw
