#pragma once
// The quarter-turn arithmetic of a piece. A piece turns about its origin, the top-left corner of
// its body, so each turn moves the origin to keep the body over the same spot; the tray and the
// visual centre compensate the same way.
#include <optional>

namespace jigsaw {

/// A shift in world x and y.
struct PlaneShift {
    float x = 0, y = 0;
    friend bool operator==(PlaneShift, PlaneShift) = default;
};

class PieceTurns {
public:
    /// Shift of the origin after a turn from whole angle `before` to whole angle `after` (both
    /// as read back, 0 to 360), for a cell of world height `a`; none when the position stays.
    static std::optional<PlaneShift> TurnShift(int before, int after, float a);

    /// Offset from the origin to the body's centre for whole angle `angle`, half a cell `h`;
    /// none for an angle that is not a quarter turn.
    static std::optional<PlaneShift> CentreOffset(int angle, float h);

    /// The offset a turned piece needs in a tray slot (or on leaving it), for a cell of size
    /// `v`, from the world x and y of the piece's up direction.
    static PlaneShift SlotOffset(float upX, float upY, float v);
};

}  // namespace jigsaw
