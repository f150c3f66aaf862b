#pragma once
// A tab button: pressing it selects it (its highlight shows); only the tab's owner unselects it.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"

namespace jigsaw {

class SelectButton : public engine::MonoBehaviour {
public:
    SelectButton() = default;

    /// The button on this object, taken on the first frame.
    engine::WeakRef<engine::ui::Button> button;
    /// Set in the template: the highlight shown while selected.
    engine::WeakRef<engine::GameObject> selectedBg;
    bool isSelected = false;

    /// Selects the tab unless it is selected already.
    void OnClick();
    void SetSelect(bool select);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new SelectButton(*this));
    }

protected:
    SelectButton(const SelectButton& other)
        : MonoBehaviour(other), selectedBg(other.selectedBg), isSelected(other.isSelected) {}
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace jigsaw
