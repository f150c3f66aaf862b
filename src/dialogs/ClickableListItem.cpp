#include "dialogs/ClickableListItem.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace jigsaw {

// A copy shows no entry yet and is told nothing until its list binds it.
ClickableListItem::ClickableListItem(const ClickableListItem& other)
    : MonoBehaviour(other), uiButton(other.uiButton) {}

void ClickableListItem::OnCloned(const engine::CloneMap& map) {
    uiButton = map.Map(uiButton);
}

engine::ui::Button* ClickableListItem::UIButton() {
    if (uiButton.get() == nullptr) uiButton = GetComponent<engine::ui::Button>();
    return uiButton.get();
}

engine::ui::RectTransform* ClickableListItem::RectT() const {
    return dynamic_cast<engine::ui::RectTransform*>(transform());
}

void ClickableListItem::Start() {
    engine::ui::Button* button = UIButton();
    if (button == nullptr) {
        engine::Debug::LogError("[ClickableListItem] " + name() + " has no button component");
        return;
    }
    button->onClick.Add(this, &ClickableListItem::OnClick);
}

void ClickableListItem::OnDestroy() {
    // The button may live on another object that outlasts this one.
    if (engine::ui::Button* button = uiButton.get())
        button->onClick.Remove(this, &ClickableListItem::OnClick);
}

void ClickableListItem::OnClick() {
    if (onListItemClicked_) {
        onListItemClicked_(index_, data_);
        return;
    }
    engine::Debug::LogWarning("[ClickableListItem] OnListItemClicked has not been set on object " + name());
}

}  // namespace jigsaw
