#pragma once
// Where a screen would show an interstitial between steps; this game shows none.
namespace engine {
class MonoBehaviour;
}

namespace jigsaw {

class InterstialAdHelper {
public:
    /// Shows nothing and answers false (no interstitial was shown for `behaviour`).
    static bool ShowAd(engine::MonoBehaviour* behaviour);
};

}  // namespace jigsaw
