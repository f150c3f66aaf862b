#pragma once
// Builds the shape library's template hierarchy: a root holding the base "11" and under it the
// nine shape templates 11TL ... 11BR, each a mesh with the picture's texture coordinates, a baked
// bevel in its vertex colours, and the hidden shadows and glow of its look (PieceLookQuads).
#include <memory>

#include "puzzle/PieceLook.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace jigsaw {

class PieceTemplates {
public:
    /// Name of the shadow child every template (and so every piece) carries.
    static constexpr const char* kShadowName = PieceLook::kHeldShadowName;

    /// The template root under `parent`, inactive so the templates themselves never draw; the
    /// templates are active, so copies made from them are too.
    static engine::GameObject* Build(engine::Transform* parent,
                                     const std::shared_ptr<engine::Material>& pieceMaterial);
};

}  // namespace jigsaw
