#pragma once
// The home screen's tile of the player's own pictures: it opens the picture browser. It is not a
// category tile (HomeListItem): it has no category list behind it.
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"

namespace jigsaw {

class YourPicturesTile : public engine::MonoBehaviour {
public:
    YourPicturesTile() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::Button> btn;

    /// Opens the picture browser (unless it is open) and reports the tap.
    void OnClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new YourPicturesTile(*this));
    }

protected:
    YourPicturesTile(const YourPicturesTile& other) : MonoBehaviour(other), btn(other.btn) {}
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace jigsaw
