#pragma once
// Clips everything below it to its rectangle, in drawing and in touches (a scroll view's viewport).
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/InterfaceRole.h"

namespace engine::ui {

class RectMask2D : public MonoBehaviour {
public:
    RectMask2D() { AddRoleBits(InterfaceRole::kRectMask); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

}  // namespace engine::ui
