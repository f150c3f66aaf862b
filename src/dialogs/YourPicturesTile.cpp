#include "dialogs/YourPicturesTile.h"

#include "core/Reg.h"
#include "dialogs/YourPicturesDialog.h"
#include "engine/scene/CloneMap.h"

namespace jigsaw {

void YourPicturesTile::OnCloned(const engine::CloneMap& map) {
    btn = map.Map(btn);
}

// Buttons do not copy their callbacks, so every tile (template or copy) wires its own tap.
void YourPicturesTile::Awake() {
    if (engine::ui::Button* button = btn.get()) button->onClick.Add(this, &YourPicturesTile::OnClick);
}

void YourPicturesTile::OnDestroy() {
    if (engine::ui::Button* button = btn.get()) button->onClick.Remove(this, &YourPicturesTile::OnClick);
}

void YourPicturesTile::OnClick() {
    YourPicturesDialog::ShowDialog();
    Core::Reg::PlatformAPI().ReportRealTimeEvent("home", "your_pictures", "");
}

}  // namespace jigsaw
