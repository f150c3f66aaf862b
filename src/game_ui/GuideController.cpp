#include "game_ui/GuideController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game_ui/GuideBasic.h"
#include "game_ui/Piece_Rotate_Guide.h"
#include "storage/CGamePrefs.h"

namespace jigsaw {

using Core::Events::EGuideType;

namespace {

constexpr EGuideType kAllGuides[] = {EGuideType::Piece_Drag, EGuideType::Piece_Rotate};

bool IsKnownGuide(std::int64_t value) {
    return std::any_of(std::begin(kAllGuides), std::end(kAllGuides),
                       [value](EGuideType t) { return static_cast<std::int64_t>(t) == value; });
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::vector<std::int32_t> GuideController::ParseCompleted(std::string_view text) {
    std::vector<std::int32_t> completed;
    if (text.empty()) return completed;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) return completed;
    // A hand-edited or damaged list keeps the lessons working: strangers and repeats are dropped,
    // and the next completion writes the list back clean.
    for (const nlohmann::json& entry : parsed) {
        if (!entry.is_number_integer()) continue;
        const auto value = entry.get<std::int64_t>();
        if (!IsKnownGuide(value) || Contains(completed, static_cast<std::int32_t>(value))) continue;
        completed.push_back(static_cast<std::int32_t>(value));
    }
    return completed;
}

void GuideController::Awake() {
    MonoSingleton::Awake();
    type2Guide.clear();
    noNeedGuide = ParseCompleted(CGamePrefs::GetString(DATA_KEY, ""));
    for (EGuideType t : kAllGuides) {
        if (Contains(noNeedGuide, static_cast<std::int32_t>(t))) continue;
        if (t == EGuideType::Piece_Rotate)
            type2Guide[t] = std::make_unique<Piece_Rotate_Guide>(this);
        else
            type2Guide[t] = std::make_unique<GuideBasic>(this, t);
    }
}

void GuideController::OnDestroy() {
    // The guides' listeners point at them; they leave the bus with the controller.
    type2Guide.clear();
}

bool GuideController::NeedGuide(EGuideType t) const {
    return type2Guide.contains(t);
}

void GuideController::GuideComplement(EGuideType t) {
    const auto found = type2Guide.find(t);
    // A second completion (a stale notification of a lesson already closed) changes nothing.
    if (found == type2Guide.end()) return;
    noNeedGuide.push_back(static_cast<std::int32_t>(t));
    found->second->Close();
    type2Guide.erase(found);
    if (!noNeedGuide.empty()) {
        CGamePrefs::SetString(DATA_KEY, nlohmann::json(noNeedGuide).dump());
        // On disk at once: a lesson seen must not come back after a crash.
        CGamePrefs::Save();
    }
}

}  // namespace jigsaw
