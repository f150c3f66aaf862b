#pragma once
// A path of cubic Bezier curves joined end to end, kept on a scene node (its points are in the
// node's own space): n curves have 3 n + 1 points, and each joint keeps its two neighbouring
// control points free, aligned or mirrored. Points along it are spread by each curve's share of
// the whole length, so that a move along the path keeps an even pace across curves.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace jigsaw {

enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

class BezierSpline : public engine::MonoBehaviour {
public:
    /// Samples per curve when its length share is measured.
    static constexpr int kLengthSamples = 50;

    BezierSpline();

    /// 3 n + 1 points for n curves, in the node's own space.
    std::vector<engine::Vector3> points;
    /// One length weight per curve, relative to the first curve's.
    std::vector<float> lineLen;
    /// One mode per joint.
    std::vector<BezierControlPointMode> modes;

    bool Loop() const { return loop_; }
    /// Closing the path makes its last joint the first one.
    void SetLoop(bool value);
    int CurveCount() const { return (static_cast<int>(points.size()) - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }

    engine::Vector3 GetControlPoint(int index) const { return points.at(static_cast<std::size_t>(index)); }
    /// Moves point `index`; moving a joint carries its two neighbours along, and the joint's mode is
    /// kept.
    void SetControlPoint(int index, engine::Vector3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// The world point at `t` (0 start, 1 end), spread by the curves' length weights.
    engine::Vector3 GetPoint(float t);
    /// The world-space derivative at `t`.
    engine::Vector3 GetVelocity(float t);
    engine::Vector3 GetDirection(float t) { return GetVelocity(t).normalized(); }

    /// Appends a curve one unit further along x per point, taking the last joint's mode.
    void AddCurve();
    /// Removes the joint nearest control point `selectIndex` with its two neighbours (the first or
    /// last curve when the joint is an end); a single curve stays.
    void DeleteCurve(int selectIndex);
    /// One straight curve along x.
    void Reset();
    /// Recomputes the length weights from the points.
    void ReBezierSizeProportion();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new BezierSpline(*this));
    }

protected:
    BezierSpline(const BezierSpline& other) = default;

private:
    void EnforceMode(int index);
    /// The curve at `t` and the local value within it.
    int CurveAt(float t, float& local);

    bool loop_ = false;
};

}  // namespace jigsaw
