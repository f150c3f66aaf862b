#pragma once
// The release tests of the drag controller as plain numbers: how far a piece lies from where it
// belongs, in percent of a cell's diagonal, and whether a release was a tap.
namespace jigsaw {

class SnapRules {
public:
    /// A press released within this many milliseconds of its pick-up is a tap.
    static constexpr double kTapMilliseconds = 200.0;

    /// `distance` as a percentage of `cellDiagonal`.
    static float ErrorPercent(float distance, float cellDiagonal) { return distance / cellDiagonal * 100.0f; }
    /// Strictly inside the tolerance: an error of exactly `placePrecision` does not snap.
    static bool Within(float errorPercent, int placePrecision) {
        return errorPercent < static_cast<float>(placePrecision);
    }
    /// Strictly less than the tap window since the pick-up.
    static bool IsTap(double nowMs, double clickTimeMs) { return nowMs - clickTimeMs < kTapMilliseconds; }
    /// A piece counts as upright when its z angle, truncated to whole degrees, is 0.
    static bool IsUpright(float zAngle) { return static_cast<int>(zAngle) == 0; }
};

}  // namespace jigsaw
