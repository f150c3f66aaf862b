/*
 * Counts the live groups and gives each a new serial when it goes live. counted_ remembers whether
 * this group is in the count, so repeated enable or disable calls change it only once.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
int liveGroups = 0;
std::uint64_t nextSerial = 1;
}  // namespace

int SortingGroup::liveCount() {
    return liveGroups;
}

void SortingGroup::SetSortingLayerName(std::string name) {
    sortingLayerValue_ = SortingLayer::Add(name);
    sortingLayerName_ = std::move(name);
}

void SortingGroup::OnEnable() {
    if (counted_) return;
    counted_ = true;
    serial_ = nextSerial++;
    ++liveGroups;
}

void SortingGroup::OnDisable() {
    if (!counted_) return;
    counted_ = false;
    --liveGroups;
}

}  // namespace engine
