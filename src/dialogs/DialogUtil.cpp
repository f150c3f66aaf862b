/*
 * Turns a dialog name into a live copy in the scene and gives back null at the first step that
 * fails, so ShowDialog calls Show only on a real dialog.
 */
#include "dialogs/DialogUtil.h"

#include <string>

#include "core/Reg.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace jigsaw {

Dialog* DialogUtil::CreateDialog(std::string_view dialogName) {
    if (dialogName.empty()) return nullptr;
    const std::shared_ptr<engine::Prefab> dialogTemplate =
        engine::Resources::Load<engine::Prefab>("Dialogs/" + std::string(dialogName));
    if (dialogTemplate == nullptr) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(*dialogTemplate);
    if (copy == nullptr) return nullptr;
    auto* dialog = copy->GetComponent<Dialog>();
    // The copy is already in the scene when the component lookup fails, so it is destroyed here;
    // the caller receives only null and could not reach it.
    if (dialog == nullptr) {
        engine::Object::Destroy(copy);
        return nullptr;
    }
    return dialog;
}

Dialog* DialogUtil::ShowDialog(std::string_view dialogName) {
    Dialog* dialog = CreateDialog(dialogName);
    if (dialog != nullptr) dialog->Show();
    return dialog;
}

void DialogUtil::Discard(Dialog* dialog) {
    engine::Object::Destroy(dialog->gameObject());
}

void DialogUtil::HideBanner() {
    Core::Reg::PlatformAPI().HideBanner();
}

}  // namespace jigsaw
