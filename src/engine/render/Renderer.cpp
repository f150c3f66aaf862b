#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*>& Live() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
std::uint64_t nextSerial = 1;
}  // namespace

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingOrder_(other.sortingOrder_),
      sortingLayerName_(other.sortingLayerName_),
      sortingLayerValue_(other.sortingLayerValue_),
      clipRect_(other.clipRect_) {}

Renderer::~Renderer() { Unregister(); }

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerValue_ = SortingLayer::Add(name);
    sortingLayerName_ = std::move(name);
}

const std::vector<Renderer*>& Renderer::all() { return Live(); }

void Renderer::OnEnable() {
    if (listIndex_ >= 0) return;
    registrationSerial_ = nextSerial++;
    listIndex_ = static_cast<int>(Live().size());
    Live().push_back(this);
}

void Renderer::OnDisable() { Unregister(); }

void Renderer::Unregister() {
    if (listIndex_ < 0) return;
    auto& live = Live();
    Renderer* last = live.back();
    live[listIndex_] = last;
    last->listIndex_ = listIndex_;
    live.pop_back();
    listIndex_ = -1;
}

}  // namespace engine
