#pragma once
// Makes a placement felt: an outline glow flares around the piece and passes to its neighbours,
// and the piece settles into its cell from a touch above its size. A join plays a smaller version.
// Glows and settles run as tweens on the piece's transform, so whatever stops the piece's tweens
// (the tray, a rebuild) ends them cleanly: the glow hidden, the piece at the scale it rests at.
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

namespace jigsaw {

class PlacementEffect {
public:
    struct Strength {
        float glow;    ///< peak opacity of the outline glow on the piece itself
        float settle;  ///< how much larger than its rest size the piece starts, as a fraction
        float fade;    ///< seconds the glow takes to fade after its peak
    };
    /// A piece put into its cell.
    static constexpr Strength kPlaced{1.0f, 0.045f, 0.55f};
    /// Two groups joined on the board.
    static constexpr Strength kJoined{0.6f, 0.02f, 0.35f};
    /// Seconds until the glow peaks on the piece; its neighbours light up as it peaks.
    static constexpr float kRise = 0.2f;

    PlacementEffect();

    /// Glows and settles `piece` now and glows `neighbours` (somewhat dimmer) from kRise on.
    void Play(engine::GameObject* piece, const std::vector<engine::GameObject*>& neighbours,
              Strength strength);

private:
    struct Running {
        std::shared_ptr<engine::Tween> glow;
        std::shared_ptr<engine::Tween> settle;
    };
    using RunningMap = std::unordered_map<const engine::GameObject*, Running>;

    void Glow(engine::GameObject* piece, float delay, float peak, float fade);
    void Settle(engine::GameObject* piece, float depth);
    /// Stops a tween still running from an earlier placement (its kill callback clears the slot).
    static void Stop(const std::shared_ptr<engine::Tween>& tween);

    // Shared with the tweens' callbacks, which may outlive this object.
    std::shared_ptr<RunningMap> running_;
};

}  // namespace jigsaw
