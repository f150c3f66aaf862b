/*
 * Reduces the screen's shape to one scaler setting, 1 or 0, and applies it to the scaler nearest a
 * component or to those on the scene's roots.
 */
#include "dialogs/ScreenHelper.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"

namespace jigsaw {

std::optional<bool> ScreenHelper::isPad;

bool ScreenHelper::IsPad() {
    if (!isPad) {
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        // 1536 by 2048 gives 0.75, so true; 1080 by 1920 gives 0.5625, so false. A height of zero
        // skips the division and stores false, which later calls then return.
        isPad = height > 0 && width / height > 0.6f;
    }
    return *isPad;
}

void ScreenHelper::HighlyAdapted(const engine::Component* component) {
    const float match = IsPad() ? 1.0f : 0.0f;
    engine::ui::CanvasScaler* scaler =
        component != nullptr ? component->GetComponentInParent<engine::ui::CanvasScaler>(true) : nullptr;
    if (scaler != nullptr) {
        scaler->SetMatchWidthOrHeight(match);
        return;
    }
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (auto* rootScaler = root->GetComponent<engine::ui::CanvasScaler>())
            rootScaler->SetMatchWidthOrHeight(match);
    }
}

}  // namespace jigsaw
