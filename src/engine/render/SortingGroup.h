#pragma once
// Makes the renderers below its object draw as one unit: among other renderers they sort by the
// group's sorting layer, order and distance, and among themselves by their own.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    /// An unknown name is added as a new layer above the others.
    void SetSortingLayerName(std::string name);
    int sortingLayerValue() const { return sortingLayerValue_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// How many groups are live; drawing looks for groups only when there are any.
    static int liveCount();
    /// Increases with each group made live; keeps the order among equal groups stable.
    std::uint64_t registrationSerial() const { return serial_; }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new SortingGroup(*this));
    }

    SortingGroup() = default;

protected:
    SortingGroup(const SortingGroup& other)
        : Behaviour(other),
          sortingLayerName_(other.sortingLayerName_),
          sortingLayerValue_(other.sortingLayerValue_),
          sortingOrder_(other.sortingOrder_) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
    bool counted_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
