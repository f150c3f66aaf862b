#pragma once
// A plain touch controller for free pieces: drags a registered piece under one finger by
// converting the screen point to the board, and snaps it onto its Target when released close
// enough. No ray casts, no groups; the board's own pieces are served by the box-collider operator.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "puzzle/Piece.h"

namespace engine {
class Camera;
}

namespace jigsaw {

class GameOperator : public engine::MonoBehaviour {
public:
    /// The last created instance.
    static GameOperator* Ins() { return m_ins.get(); }

    /// Snap tolerance as a fraction of the piece's width and height.
    float precision = 0.5f;
    /// The registered pieces, in registration order.
    std::vector<engine::WeakRef<Piece>> pics;
    /// The piece being dragged, or none.
    engine::WeakRef<Piece> currentPic;
    /// Piece position minus touch point at pick-up.
    engine::Vector2 offset;
    /// The camera that shows the pieces; unset, the board camera's.
    engine::Camera* camera = nullptr;

    void RegisterPiece(Piece* pic);
    /// Makes the topmost (smallest world z) registered, not yet snapped piece whose rectangle
    /// holds (x, y) current; on equal z the earlier registered one stays.
    void FindPiece(float x, float y);

protected:
    void Awake() override;
    void Update() override;

private:
    void Drag();

    static inline engine::WeakRef<GameOperator> m_ins;
};

}  // namespace jigsaw
