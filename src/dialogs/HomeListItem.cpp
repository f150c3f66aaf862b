/*
 * Shows one category on the home screen and turns a tap into its picture list. Init has to run
 * before a tap is meaningful, since OnClick builds the list's context from the cateId and title
 * that Init stored. Awake and OnDestroy pair the adding and removing of the tap listener.
 */
#include "dialogs/HomeListItem.h"

#include <string>

#include "core/Reg.h"
#include "dialogs/CategoryListDialogContext.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogUtil.h"
#include "engine/core/Debug.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace jigsaw {

HomeListItem::HomeListItem(const HomeListItem& other)
    : MonoBehaviour(other),
      btn(other.btn),
      rawImage(other.rawImage),
      nameText(other.nameText),
      glass(other.glass),
      cateId(other.cateId) {}

void HomeListItem::OnCloned(const engine::CloneMap& map) {
    btn = map.Map(btn);
    rawImage = map.Map(rawImage);
    nameText = map.Map(nameText);
    glass = map.Map(glass);
}

// Buttons do not copy their callbacks, so every tile (template or copy) wires its own tap.
void HomeListItem::Awake() {
    if (engine::ui::Button* button = btn.get()) button->onClick.Add(this, &HomeListItem::OnClick);
}

void HomeListItem::OnDestroy() {
    // Without the removal, a button that outlives this component would call into a destroyed tile.
    if (engine::ui::Button* button = btn.get()) button->onClick.Remove(this, &HomeListItem::OnClick);
}

void HomeListItem::Init(std::shared_ptr<engine::Texture2D> texture, int id, const std::string& name,
                        bool openGlass) {
    if (engine::ui::RawImage* image = rawImage.get()) image->SetTexture(std::move(texture));
    if (engine::ui::Text* title = nameText.get()) title->SetText(name);
    cateId = id;
    if (engine::GameObject* cover = glass.get()) cover->SetActive(openGlass);
}

void HomeListItem::OnClick() {
    // Read back from the label, so the list gets the title the tile shows, or an empty one without
    // a label.
    const std::string title = nameText ? nameText->text() : std::string();
    // The list refuses a second copy of itself.
    if (!Dialog::CheckDialogShowing("CategoryListDialog")) {
        auto context = std::make_shared<CategoryListDialogContext>(cateId, title);
        if (DialogUtil::ShowDialogWithContext("CategoryListDialog", context, true) == nullptr) {
            engine::Debug::LogWarning("[HomeListItem] no \"CategoryListDialog\" to open");
        }
    }
    // Sent for each tap, even when the list was already open or could not be opened; the mystery
    // tile sends "-2".
    Core::Reg::PlatformAPI().ReportRealTimeEvent("home", "category", std::to_string(cateId));
}

}  // namespace jigsaw
