/*
 * Turns a piece's angle or up direction into a plane shift, keeping no state. The functions share
 * one geometry: for a quarter turn, TurnShift is the centre offset before the turn minus the one
 * after it, with a = 2h, so a change to one table must be matched in the others.
 */
#include "puzzle/PieceTurns.h"

#include <cmath>

namespace jigsaw {

// From 0 to 90 the centre offset goes from (h, -h) to (-h, -h), so moving the origin by (a, 0) =
// (2h, 0) puts the centre back. In the branches for 90, 180 and 270 the last return serves the
// turn back to 0.
std::optional<PlaneShift> PieceTurns::TurnShift(int before, int after, float a) {
    const bool to90 = after == 90;
    const bool to180 = after == 180 || after == -180;
    const bool to270 = after == 270;
    const bool toMinus90 = after == -90;
    if (before == 0 || before == 360) {
        if (to90) return PlaneShift{a, 0};
        if (to180) return PlaneShift{a, -a};
        if (to270) return PlaneShift{0, -a};
        return std::nullopt;
    }
    if (before == 90) {
        if (to90) return PlaneShift{-a, 0};
        if (to180) return PlaneShift{0, -a};
        if (to270) return PlaneShift{-a, -a};
        return PlaneShift{-a, 0};
    }
    if (before == 180 || before == -180) {
        if (to90) return PlaneShift{0, a};
        if (to180) return PlaneShift{-a, a};
        if (to270 || toMinus90) return PlaneShift{-a, 0};
        return PlaneShift{-a, a};
    }
    if (before == 270 || before == -90) {
        if (to90) return PlaneShift{a, a};
        if (to180) return PlaneShift{a, 0};
        return PlaneShift{0, a};
    }
    return std::nullopt;
}

std::optional<PlaneShift> PieceTurns::CentreOffset(int angle, float h) {
    switch (angle) {
        case 0:
        case 360:
            return PlaneShift{h, -h};
        case 90:
            return PlaneShift{-h, -h};
        case 180:
        case -180:
            return PlaneShift{-h, h};
        case 270:
        case -90:
            return PlaneShift{h, h};
        default:
            return std::nullopt;
    }
}

PlaneShift PieceTurns::SlotOffset(float upX, float upY, float v) {
    // The dot products with world up and with the diagonal between up and right, in double as
    // the thresholds are meant.
    const double d = upY;
    // Up (0, 1) is upright and gets no offset, and (0, -1) gets (v, -v). With upY near 0 the piece
    // lies on its side and the sign decides: up (1, 0) gives (v, 0), up (-1, 0) gives (0, -v).
    if (std::abs(d + 1.0) < 0.1) return {v, -v};
    if (std::abs(d) < 0.1) {
        const double towardsRight = (static_cast<double>(upX) + upY) / std::sqrt(2.0);
        return towardsRight > 0 ? PlaneShift{v, 0} : PlaneShift{0, -v};
    }
    return {0, 0};
}

}  // namespace jigsaw
