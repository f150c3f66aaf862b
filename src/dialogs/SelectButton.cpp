/*
 * Ties a button's press to a selected flag and its highlight, with the listener added in Start and
 * removed in OnDestroy through the same stored reference.
 */
#include "dialogs/SelectButton.h"

#include "engine/scene/CloneMap.h"

namespace jigsaw {

void SelectButton::OnCloned(const engine::CloneMap& map) {
    selectedBg = map.Map(selectedBg);
}

void SelectButton::Start() {
    // The copy constructor leaves this reference out, so a clone looks up its own button here.
    button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.get()) b->onClick.Add(this, &SelectButton::OnClick);
}

void SelectButton::OnDestroy() {
    if (engine::ui::Button* b = button.get()) b->onClick.Remove(this, &SelectButton::OnClick);
}

void SelectButton::OnClick() {
    if (!isSelected) SetSelect(true);
}

void SelectButton::SetSelect(bool select) {
    isSelected = select;
    if (engine::GameObject* highlight = selectedBg.get()) highlight->SetActive(select);
}

}  // namespace jigsaw
