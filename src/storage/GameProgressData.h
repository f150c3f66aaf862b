#pragma once
// Every started puzzle's record, in the order added (or as last sorted), with its file form.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/LevelData.h"

namespace jigsaw {

class GameProgressData {
public:
    /// The records, shared with the screens that change them in place.
    std::vector<std::shared_ptr<LevelData>> levelList;

    /// The first record with the same id, cateId, size and rotate; nullptr for none.
    std::shared_ptr<LevelData> GetPlayedData(const LevelData* levelData) const;

    /// Compact JSON, keys in the record's field order: {"levelList":[{"id":..,"cateId":..,
    /// "placedPieces":[{"x":..,"y":..}],"size":..,"rotate":..,"bigUrl":..,"thumbnailUrl":..}]}.
    std::string ToJson() const;
    /// What Read made of a file's text.
    struct ReadResult;
    /// Reads record by record, leaving out what cannot be read (see ReadProgress).
    static ReadResult Read(std::string_view text);
    /// The set in `text`, or nullopt when anything in it is wrong (numbers may be written in
    /// integer or fractional form; whole-number fields must hold whole values).
    static std::optional<GameProgressData> FromJson(std::string_view text);
};

struct GameProgressData::ReadResult {
    /// nullopt when the text holds no list of records at all.
    std::optional<GameProgressData> data;
    /// What was left out; empty when everything was read.
    std::string damage;
};

}  // namespace jigsaw
