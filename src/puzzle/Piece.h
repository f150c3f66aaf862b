#pragma once
// The component every piece object carries: remembers its board placement while it sits in the
// tray, converts between the tray's display scale and the board, and compensates the offset that
// a turned piece shows.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace jigsaw {

class Piece : public engine::MonoBehaviour {
public:
    /// The nominal extent of one piece in grid units.
    static engine::Vector2 size() { return {1.0f, 1.0f}; }

    /// 1 x 1 world units centred on the piece's world position.
    engine::Rect rect() const;
    engine::Vector2 Target() const { return target_; }
    void SetTarget(engine::Vector2 target) { target_ = target; }
    /// The piece has been snapped by Adsorption.
    bool Ready() const { return ready_; }
    /// Height of one grid cell in world units, computed on first use.
    float W();
    /// A new build may cut a board of another size: W is computed again.
    void ForgetW() { m_w = -1.0f; }

    /// Snaps the piece to Target over 0.2 s.
    void Adsorption();
    /// Moves the piece into the tray slot `slot`, optionally sliding and growing into it.
    void PushToUI(engine::Transform* slot, bool useAnim, float time = 0.3f);
    /// Takes the piece out of its slot to world position `pos` (x, y; the remembered depth stays).
    /// Answers the rotation offset for a unit cell.
    engine::Vector2 PopByUI(engine::Vector3 pos);
    /// The visual centre of the piece's body.
    engine::Vector3 GetCenterPosition();
    /// The offset that compensates the turn of `trans`, for a cell of size `v`.
    static engine::Vector2 OffsetByRotate(const engine::Transform* trans, float v);

    /// Board parent before the piece went into the tray.
    engine::Transform* parent = nullptr;
    /// World position before the piece went into the tray.
    engine::Vector3 position;
    /// Local scale before the piece went into the tray.
    engine::Vector3 scale;

private:
    engine::Vector2 target_;
    bool ready_ = false;
    float m_w = -1.0f;
};

}  // namespace jigsaw
