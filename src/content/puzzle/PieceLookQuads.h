#pragma once
// Adds to a shape template the look children that every piece copies: the held and the loose soft
// shadows and the outline glow, each one hidden quad over a mask baked once for the shape, so a
// thousand pieces share nine textures of each kind and no per-frame work.
#include <vector>

#include "content/puzzle/PieceOutline.h"

namespace engine {
class Transform;
}

namespace jigsaw {

class PieceLookQuads {
public:
    static void Attach(const std::vector<OutlinePoint>& outline, engine::Transform* shape);
};

}  // namespace jigsaw
