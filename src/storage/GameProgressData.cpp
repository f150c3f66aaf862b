#include "storage/GameProgressData.h"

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

GameProgressData::ReadResult GameProgressData::Read(std::string_view text) {
    return ReadProgress(text);
}

std::optional<GameProgressData> GameProgressData::FromJson(std::string_view text) {
    ReadResult read = ReadProgress(text);
    if (!read.damage.empty()) return std::nullopt;
    return std::move(read.data);
}

}  // namespace jigsaw
