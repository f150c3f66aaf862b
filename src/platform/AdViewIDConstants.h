#pragma once
// The advert placements the game and the host agree on, by view id.
#include <cstdint>

namespace jigsaw {

class AdViewIDConstants {
public:
    /// The rewarded video that pays for a hint.
    static constexpr std::int32_t Hint = 1;
    /// A completion-page placement; declared for the host, shown nowhere.
    static constexpr std::int32_t WinPage = 2;
};

}  // namespace jigsaw
