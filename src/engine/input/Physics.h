#pragma once
// Ray casts against every live collider whose object's layer is in a layer mask.
#include <limits>
#include <optional>
#include <vector>

#include "engine/input/RaycastHit.h"
#include "engine/math/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr int AllLayers = -1;

    /// Every collider the ray enters within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = AllLayers);
    /// Like RaycastAll into a buffer the caller keeps, so that per-frame casts allocate nothing;
    /// returns the number of hits.
    static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results,
                               float maxDistance = std::numeric_limits<float>::infinity(),
                               int layerMask = AllLayers);
    /// The nearest hit, if any.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = AllLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = AllLayers);
};

}  // namespace engine
