#pragma once
// Keeps the lessons still to be given and remembers the given ones in the preference store, so
// that each lesson is shown until the player has seen it once, and never again after.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/events/AppEventType.h"
#include "game_ui/GuideBase.h"

namespace jigsaw {

class GuideController : public Core::MonoSingleton<GuideController> {
public:
    static constexpr const char* DATA_KEY = "GUIDE_CONTROLLER_DATA_KEY";

    /// The pending lessons; a kind is pending exactly while it has an entry.
    std::map<Core::Events::EGuideType, std::unique_ptr<GuideBase>> type2Guide;
    /// The completed kinds, in completion order.
    std::vector<std::int32_t> noNeedGuide;

    /// Whether lesson `t` is still to be given.
    bool NeedGuide(Core::Events::EGuideType t) const;
    /// Completes lesson `t` for good; a lesson already completed stays as it is.
    void GuideComplement(Core::Events::EGuideType t);

    /// The completed kinds read from the stored text: known kinds only, each once, in stored
    /// order; anything that is not a JSON array of integers reads as none completed.
    static std::vector<std::int32_t> ParseCompleted(std::string_view text);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace jigsaw
