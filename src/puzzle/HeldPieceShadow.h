#pragma once
// Shows the baked soft shadow under the piece being held (and the pieces joined to it) and hides
// it again when the piece is let go, placed or sent to the tray. Costs one comparison per frame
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
    std::vector<engine::GameObject*> shown_;
};

}  // namespace jigsaw
