#pragma once
// Clips the pieces that wait in the tray to the tray's viewport, as the viewport's mask clips its
// interface graphics: pieces are meshes, not graphics, so the mask alone would let the slots
// scrolled past either end of a strip narrower than the screen show over the table. Looked at
// again only when the slots or the viewport's place on screen change, and then only the slots
// that came or went, so that pulling one piece out of a long tray does not touch the others.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Renderer;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace jigsaw {

class TrayPieceClip : public engine::MonoBehaviour {
public:
    TrayPieceClip() = default;

    /// The tray's viewport; its children's children (the slots' pieces) are clipped to it.
    engine::ui::RectTransform* viewport = nullptr;
    /// The row of slots inside the viewport.
    engine::Transform* content = nullptr;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new TrayPieceClip(*this));
    }

protected:
    TrayPieceClip(const TrayPieceClip& other)
        : MonoBehaviour(other), viewport(other.viewport), content(other.content) {}
    void OnCloned(const engine::CloneMap& map) override;
    void LateUpdate() override;

private:
    using Renderers = std::vector<engine::WeakRef<engine::Renderer>>;
    // Draws the renderers whole again (their pieces left the tray).
    static void Release(const Renderers& renderers);

    std::optional<engine::Rect> clip_;
    std::uint64_t slotsVersion_ = 0;
    // The renderers clipped under each slot, by the slot's instance id.
    std::unordered_map<std::int64_t, Renderers> clipped_;
};

}  // namespace jigsaw
