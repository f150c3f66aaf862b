/*
 * Moves registered nodes between a portrait and a landscape placement. Add records both, and
 * Apply, run on waking and on every update, writes the matching one to each node. The orientation
 * last applied is remembered, so the nodes are written only after a turn or a new entry.
 */
#include "content/scene/ShapeLayout.h"

#include "content/scene/InterfaceScale.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"

namespace jigsaw::content {

Placement Placement::At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                        engine::Vector2 pivot) {
    return {anchor, anchor, pivot, size, position};
}

Placement Placement::Between(engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offsetMin,
                             engine::Vector2 offsetMax) {
    // With offsets (10, 20) and (-30, -40) the size is (-40, -60) and the position (-10, -10).
    const engine::Vector2 size = offsetMax - offsetMin;
    // The centre pivot sits halfway between the corners.
    return {anchorMin, anchorMax, {0.5f, 0.5f}, size, offsetMin + size * 0.5f};
}

Placement Placement::Of(const engine::ui::RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.sizeDelta(), rect.anchoredPosition()};
}

void Placement::ApplyTo(engine::ui::RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void ShapeLayout::Add(engine::ui::RectTransform* node, const Placement& landscape) {
    if (node == nullptr) return;
    // The portrait place is read here, so the node must still stand in it when added.
    entries_.push_back({node, Placement::Of(*node), landscape});
    // Laid out again with the new entry on the next look.
    landscape_ = -1;
}

void ShapeLayout::Apply() {
    const int wanted = InterfaceScale::IsLandscape() ? 1 : 0;
    if (wanted == landscape_) return;
    landscape_ = wanted;
    for (const Entry& entry : entries_) (wanted == 1 ? entry.landscape : entry.portrait).ApplyTo(*entry.node);
}

void ShapeLayout::OnCloned(const engine::CloneMap& map) {
    // The copied entries still point at the source's nodes until they are mapped to the clone's.
    for (Entry& entry : entries_) entry.node = map.Map(entry.node);
}

}  // namespace jigsaw::content
