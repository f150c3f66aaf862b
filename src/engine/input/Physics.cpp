/*
 * Casts a ray by testing the live colliders in turn, passing over those whose object's layer is
 * not in the mask. RaycastAll fills a fresh vector through RaycastNonAlloc, which collects the
 * hits and sorts them; the single-hit casts share one loop that keeps the nearest and needs no
 * sort.
 */
#include "engine/input/Physics.h"

#include <algorithm>

#include "engine/input/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance,
                             int layerMask) {
    results.clear();
    const auto mask = static_cast<unsigned>(layerMask);
    RaycastHit hit;
    for (Collider* collider : Collider::all()) {
        const int layer = collider->gameObject()->layer();
        // The range test must come first, since shifting by a negative or too large count is
        // undefined. A mask of 5 admits layers 0 and 2; AllLayers (-1) has every bit set.
        if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) continue;
        if (collider->Raycast(ray, hit, maxDistance)) results.push_back(hit);
    }
    // The live list's order changes as colliders come and go; distance order does not.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(results.size());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastNonAlloc(ray, hits, maxDistance, layerMask);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    if (!Raycast(ray, hit, maxDistance, layerMask)) return std::nullopt;
    return hit;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const auto mask = static_cast<unsigned>(layerMask);
    bool found = false;
    RaycastHit candidate;
    for (Collider* collider : Collider::all()) {
        const int layer = collider->gameObject()->layer();
        if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) continue;
        // Once something is hit, its distance becomes the limit for the remaining colliders. The
        // strict comparison keeps the earlier collider on a tie, and `hit` stays untouched when
        // nothing is found.
        if (collider->Raycast(ray, candidate, found ? hit.distance : maxDistance) &&
            (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

}  // namespace engine
