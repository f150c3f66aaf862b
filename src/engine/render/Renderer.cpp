/*
 * Keeps one shared list of live renderers: enabling a renderer adds it, disabling or destroying it
 * takes it out. Each renderer holds its own list position, and every registration gets a fresh
 * serial.
 */
#include "engine/render/Renderer.h"

#include "engine/render/LiveList.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
LiveList<Renderer>& Live() {
    static LiveList<Renderer> renderers;
    return renderers;
}
std::uint64_t nextSerial = 1;
}  // namespace

// The serial and list position are left out, so a copy starts unlisted and registers for itself
// when enabled.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingOrder_(other.sortingOrder_),
      sortingLayerName_(other.sortingLayerName_),
      sortingLayerValue_(other.sortingLayerValue_),
      clipRect_(other.clipRect_),
      minimumPixelSize_(other.minimumPixelSize_) {}

Renderer::~Renderer() {
    Unregister();
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerValue_ = SortingLayer::Add(name);
    sortingLayerName_ = std::move(name);
}

const std::vector<Renderer*>& Renderer::all() {
    return Live().items();
}

void Renderer::OnEnable() {
    // Enabling a listed renderer again must not renew its serial, or it would lose its place among
    // ties.
    if (listIndex_ >= 0) return;
    registrationSerial_ = nextSerial++;
    Live().Add(this, listIndex_);
}

void Renderer::OnDisable() {
    Unregister();
}

void Renderer::Unregister() {
    Live().Remove(listIndex_);
}

}  // namespace engine
