#pragma once
// Adds to the shape templates the look children that every piece copies: the held and the loose
// soft shadows and the outline glow, each one hidden quad over a mask baked once per shape. All the
// masks share one texture, so the shadows of a thousand pieces of every shape draw together.
#include <vector>

#include "content/puzzle/PieceOutline.h"

namespace engine {
class Transform;
}

namespace jigsaw {

class PieceLookQuads {
public:
    struct Shape {
        std::vector<OutlinePoint> outline;
        engine::Transform* transform;  ///< the shape template that receives the children
    };

    static void Attach(const std::vector<Shape>& shapes);
};

}  // namespace jigsaw
