#pragma once
// The look of a piece beyond its body: every piece carries two soft shadows and an outline glow as
// hidden children (baked once per shape). A loose piece on the board shows the small shadow, the
// held piece the larger one, a placed piece or one in the tray neither.
#include <string_view>

namespace engine {
class GameObject;
}

namespace jigsaw {

class PieceLook {
public:
    static constexpr const char* kHeldShadowName = "shadow";
    static constexpr const char* kLooseShadowName = "looseShadow";
    static constexpr const char* kGlowName = "glow";

    /// The piece's look child of that name, or nullptr.
    static engine::GameObject* Child(engine::GameObject* piece, std::string_view name);
    /// Whether the piece lies loose on the board (a child of the piece set's node).
    static bool IsLooseOnBoard(const engine::GameObject* piece);

    /// The piece is held: the larger shadow shows, laid as if the piece floated high.
    static void Lift(engine::GameObject* piece);
    /// The piece is let go: the small shadow shows exactly when it lies loose on the board.
    static void Rest(engine::GameObject* piece);
};

}  // namespace jigsaw
