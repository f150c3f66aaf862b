#pragma once
// Sizes its own rectangle to what its contents ask for (a list's content growing with its items).
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class ContentSizeFitter : public MonoBehaviour, public ILayoutController {
public:
    ContentSizeFitter() { AddRoleBits(InterfaceRole::kLayout); }
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool controlsSelf() const override { return true; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

protected:
    void OnEnable() override;
};

}  // namespace engine::ui
