#pragma once
// Lifts the piece being held (and the pieces joined to it) onto its larger baked shadow and lets
// it rest again when it is let go, placed or sent to the tray. Costs one comparison per frame
// while nothing changes.
#include <vector>

#include "engine/scene/MonoBehaviour.h"

namespace jigsaw {

class HeldPieceShadow : public engine::MonoBehaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HeldPieceShadow>(*this);
    }

protected:
    void LateUpdate() override;

private:
    void Show(bool visible);

    engine::GameObject* held_ = nullptr;
    // The held piece's turn when its shadows were laid: a tap turns it while it stays held.
    int heldTurn_ = 0;
    std::vector<engine::GameObject*> shown_;
};

}  // namespace jigsaw
