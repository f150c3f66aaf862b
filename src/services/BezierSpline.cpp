/*
 * Edits and samples a path of joined cubic curves. Moving a point or setting a mode lets
 * EnforceMode realign the handles around that joint, and changes made through the methods end in
 * ReBezierSizeProportion, so that lineLen matches the points. Sampling starts in CurveAt, which
 * turns a path-wide t into a curve and a local value by those weights; Bezier evaluates that curve
 * and the node's transform takes the result to world space. Code that writes the public points
 * directly has to call ReBezierSizeProportion itself, since CurveAt rebuilds the weights only when
 * lineLen is empty.
 */
#include "services/BezierSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "services/Bezier.h"

namespace jigsaw {

using engine::Vector3;

BezierSpline::BezierSpline() {
    Reset();
}

void BezierSpline::SetLoop(bool value) {
    loop_ = value;
    if (value && !modes.empty() && !points.empty()) {
        modes.back() = modes.front();
        // Writing the first point back to itself gives a zero delta; the call is made for its loop
        // branch, which copies the point onto the last one, and for EnforceMode across the seam.
        SetControlPoint(0, points.front());
    }
}

void BezierSpline::SetControlPoint(int index, Vector3 point) {
    const int count = ControlPointCount();
    if (index < 0 || index >= count) return;
    // Indices 0, 3, 6 and so on are joints. In a loop the first and last points are one joint, so
    // moving either writes both and shifts handles 1 and count - 2.
    if (index % 3 == 0) {
        const Vector3 delta = point - points[index];
        if (loop_ && count > 1) {
            if (index == 0) {
                points[1] += delta;
                points[count - 2] += delta;
                points[count - 1] = point;
            } else if (index == count - 1) {
                points[0] = point;
                points[1] += delta;
                points[index - 1] += delta;
            } else {
                points[index - 1] += delta;
                points[index + 1] += delta;
            }
        } else {
            if (index > 0) points[index - 1] += delta;
            if (index + 1 < count) points[index + 1] += delta;
        }
    }
    points[index] = point;
    EnforceMode(index);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // Joint 1 governs points 2, 3 and 4, as (index + 1) / 3 gives 1 for each. An index beyond the
    // modes makes at() throw.
    return modes.at(static_cast<std::size_t>((index + 1) / 3));
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int modeIndex = (index + 1) / 3;
    if (modeIndex < 0 || modeIndex >= static_cast<int>(modes.size())) return;
    modes[modeIndex] = mode;
    // The first and last modes of a loop describe the same joint and have to stay equal.
    if (loop_) {
        if (modeIndex == 0) {
            modes.back() = mode;
        } else if (modeIndex == static_cast<int>(modes.size()) - 1) {
            modes.front() = mode;
        }
    }
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    const int count = ControlPointCount();
    const int modeIndex = (index + 1) / 3;
    if (modeIndex < 0 || modeIndex >= static_cast<int>(modes.size()) || count < 4) {
        // Even with nothing to align the weights are refreshed, because SetControlPoint relies on
        // this call for it.
        ReBezierSizeProportion();
        return;
    }
    const BezierControlPointMode mode = modes[modeIndex];
    // An open path's end joints have only one neighbour: nothing to keep in line.
    if (mode == BezierControlPointMode::Free ||
        (!loop_ && (modeIndex == 0 || modeIndex == static_cast<int>(modes.size()) - 1))) {
        ReBezierSizeProportion();
        return;
    }
    const int middle = modeIndex * 3;
    int fixed, enforced;
    // The neighbour just moved stays; the one across the joint follows it.
    if (index <= middle) {
        // Only a loop gets here with an end joint. Stepping past an end skips the duplicate point:
        // with 7 points and index 0, the fixed handle is 5 and the enforced one is 1.
        fixed = middle - 1 < 0 ? count - 2 : middle - 1;
        enforced = middle + 1 >= count ? 1 : middle + 1;
    } else {
        fixed = middle + 1 >= count ? 1 : middle + 1;
        enforced = middle - 1 < 0 ? count - 2 : middle - 1;
    }
    const Vector3 joint = points[middle];
    // With the joint at x = 3 and the fixed handle at 2, the tangent is 1: Mirrored puts the other
    // handle at 4, while Aligned keeps its old distance, so one that was 2 away lands at 5.
    Vector3 tangent = joint - points[fixed];
    if (mode == BezierControlPointMode::Aligned)
        tangent = tangent.normalized() * Vector3::Distance(joint, points[enforced]);
    points[enforced] = joint + tangent;
    ReBezierSizeProportion();
}

void BezierSpline::ReBezierSizeProportion() {
    lineLen.clear();
    if (points.size() < 4) return;
    for (int curve = 0; curve < CurveCount(); ++curve) {
        const std::size_t i = static_cast<std::size_t>(curve) * 3;
        float weight = 0;
        // Sample 0 is left out because it is the curve's start and would add nothing. The sum of
        // distances from that start is only meaningful as a ratio between curves.
        for (int s = 1; s <= kLengthSamples; ++s) {
            const Vector3 at = Bezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3],
                                                static_cast<float>(s) / kLengthSamples);
            weight += Vector3::Distance(points[i], at);
        }
        lineLen.push_back(weight);
    }
    const float first = lineLen.front();
    float total = 0;
    for (float w : lineLen) total += w;
    if (first > 0) {
        for (float& w : lineLen) w /= first;
    } else if (total <= 0) {
        // A path drawn as one point has no lengths to share: its curves count alike.
        std::fill(lineLen.begin(), lineLen.end(), 1.0f);
    }
    // A first curve of no length (but later ones with some) keeps the raw weights: dividing by
    // zero would lose the whole path.
}

int BezierSpline::CurveAt(float t, float& local) {
    if (lineLen.empty()) ReBezierSizeProportion();
    const int curves = CurveCount();
    if (curves <= 0) {
        local = 0;
        return -1;
    }
    if (t >= 1) {
        local = 1;
        return curves - 1;
    }
    float sum = 0;
    for (float w : lineLen) sum += w;
    // With weights 1 and 2, t = 0.5 gives r = 1.5; the first curve takes 1, and the remaining 0.5
    // of 2 is local 0.25 on the second.
    float r = std::max(t, 0.0f) * sum;
    for (int i = 0; i < curves; ++i) {
        const float w = lineLen[static_cast<std::size_t>(i)];
        // The w > 0 test skips curves without length and keeps the division valid.
        if (r - w < 0 && w > 0) {
            local = r / w;
            return i;
        }
        r -= w;
    }
    // Rounding can leave a small remainder after the last curve; it counts as the end of the path.
    local = 1;
    return curves - 1;
}

Vector3 BezierSpline::GetPoint(float t) {
    float local = 0;
    const int curve = CurveAt(t, local);
    if (curve < 0) return points.empty() ? transform()->position() : transform()->TransformPoint(points[0]);
    const std::size_t i = static_cast<std::size_t>(curve) * 3;
    return transform()->TransformPoint(
        Bezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], local));
}

Vector3 BezierSpline::GetVelocity(float t) {
    float local = 0;
    const int curve = CurveAt(t, local);
    // Fewer than four points make no curve, so there is no motion to report.
    if (curve < 0) return Vector3::zero();
    const std::size_t i = static_cast<std::size_t>(curve) * 3;
    const Vector3 d =
        Bezier::GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], local);
    return transform()->TransformVector(d);
}

void BezierSpline::AddCurve() {
    Vector3 point = points.empty() ? Vector3::zero() : points.back();
    for (int k = 0; k < 3; ++k) {
        point.x += 1;
        points.push_back(point);
    }
    modes.push_back(modes.empty() ? BezierControlPointMode::Free : modes.back());
    // This index is the joint where the old path ended: going from 4 to 7 points it is 3, so the
    // new handle 4 is aligned to the existing handle 2.
    EnforceMode(ControlPointCount() - 4);
    if (loop_) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
    ReBezierSizeProportion();
}

void BezierSpline::DeleteCurve(int selectIndex) {
    if (CurveCount() <= 1) return;
    const int joints = static_cast<int>(modes.size());
    // Rounds to the nearest joint: index 4 gives 1, index 5 gives 2.
    const int joint = std::clamp(static_cast<int>(std::lround(selectIndex / 3.0)), 0, joints - 1);
    // An end joint goes with the two control points of its own curve; an inner joint with its
    // two neighbours, so that the curves on both sides merge into one.
    int first = joint * 3 - 1;
    if (joint == 0) first = 0;
    if (joint == joints - 1) first = ControlPointCount() - 3;
    // Three points and one mode go in each case, which keeps 3 n + 1 points to n + 1 modes.
    // Deleting joint 1 of 7 points removes 2, 3 and 4.
    points.erase(points.begin() + first, points.begin() + first + 3);
    modes.erase(modes.begin() + joint);
    if (loop_) {
        points.back() = points.front();
        modes.back() = modes.front();
    }
    ReBezierSizeProportion();
}

void BezierSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
    ReBezierSizeProportion();
}

}  // namespace jigsaw
