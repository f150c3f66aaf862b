#pragma once
// The motion of a scroll view's content along one axis: rubber-band stretching past the edges
// while dragged, the spring back after release and the inertia that carries a flick on. Pure
// arithmetic over positions, so the feel can be checked frame by frame without a scene.

namespace engine::ui {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollAxis {
public:
    struct Settings {
        MovementType movementType = MovementType::Elastic;
        /// Seconds the spring takes, roughly, to bring stretched content back.
        float elasticity = 0.1f;
        bool inertia = true;
        /// Fraction of the speed kept after one second of free motion.
        float decelerationRate = 0.135f;
    };

    /// How far content spanning [min, max] must move to cover the view [viewMin, viewMax]
    /// again; 0 when it already does. `preferMax` decides which edge wins when content is
    /// smaller than the view and both are off (vertical lists keep their top edge).
    static float Offset(float min, float max, float viewMin, float viewMax, bool preferMax);
    /// The displacement shown for a pull of `overStretching` past an edge: it grows ever more
    /// slowly and never reaches the view size.
    static float RubberDelta(float overStretching, float viewSize);
    /// A critically damped spring toward `target` (the classic game-gems smoothing).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

    /// Where the content shows while the pointer drags it to `wanted`; `offset` is the
    /// correction `Offset` gives for `wanted`.
    static float DraggedPosition(const Settings& s, float wanted, float offset, float viewSize);
    /// One frame of free motion after release. `offset` is the correction for `position`.
    /// Updates `velocity` and returns the new position.
    static float ReleasedStep(const Settings& s, float position, float offset, float& velocity,
                              float deltaTime);
    /// The drag velocity estimate after a frame that moved the content from `previous` to `current`.
    static float TrackVelocity(float velocity, float previous, float current, float deltaTime);
};

}  // namespace engine::ui
