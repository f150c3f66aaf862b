/*
 * Fills the home scroll view with tiles and opens the dialogs behind the home buttons. Init reads
 * the picture catalogue and copies the templates into the scroll content, so the PictureLoader
 * instance has to exist before Init runs. Category tiles then handle their own taps, while the
 * button handlers here go through DialogUtil and report an event to the platform. A missing
 * reference or dialog leads to a skipped tile or a logged warning.
 */
#include "dialogs/HomeController.h"

#include "core/Reg.h"
#include "dialogs/DailyListDialogContext.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/EPictureCategory.h"
#include "dialogs/PictureLoader.h"
#include "engine/core/Debug.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/SoundHelper.h"

namespace jigsaw {

namespace {

void WarnNotOpened(const char* dialogName) {
    engine::Debug::LogWarning(std::string("[HomeController] no \"") + dialogName + "\" to open");
}

}  // namespace

HomeController::HomeController(const HomeController& other)
    : MonoBehaviour(other),
      scrollRect(other.scrollRect),
      itemTemplate(other.itemTemplate),
      yourPicturesTemplate(other.yourPicturesTemplate) {}

// The copy constructor takes over the source's references; the map then swaps them for their
// counterparts in the copy.
void HomeController::OnCloned(const engine::CloneMap& map) {
    scrollRect = map.Map(scrollRect);
    itemTemplate = map.Map(itemTemplate);
    yourPicturesTemplate = map.Map(yourPicturesTemplate);
}

void HomeController::AddYourPicturesTile() {
    const YourPicturesTile* original = yourPicturesTemplate.get();
    engine::ui::ScrollRect* scroll = scrollRect.get();
    // Checked before Instantiate, so an incomplete scene setup leaves no stray copy behind.
    if (original == nullptr || scroll == nullptr || scroll->content() == nullptr) return;
    YourPicturesTile* tile = engine::Object::Instantiate(original, scroll->content(), false);
    tile->gameObject()->SetActive(true);
    tile->gameObject()->SetName("Tile_YourPictures");
}

HomeListItem* HomeController::AddTile(const std::string& title) {
    const HomeListItem* original = itemTemplate.get();
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (original == nullptr || scroll == nullptr || scroll->content() == nullptr) return nullptr;
    HomeListItem* tile = engine::Object::Instantiate(original, scroll->content(), false);
    // The template waits hidden in the scene; its copies are the tiles.
    tile->gameObject()->SetActive(true);
    // Named after its category, so that a tile can be told from the others by name.
    tile->gameObject()->SetName("Tile_" + title);
    return tile;
}

void HomeController::Init() {
    const PictureLoader* loader = PictureLoader::Instance();
    if (loader == nullptr) {
        engine::Debug::LogWarning("[HomeController] no picture catalogue");
        return;
    }
    // A catalogue without mystery pictures (a damaged install) loses that tile, not the screen.
    const auto mysteries = loader->_category2Pictures.find(EPictureCategory::Mystery);
    // The emptiness test guards the front() call below, which is undefined on an empty list.
    if (mysteries == loader->_category2Pictures.end() || mysteries->second.empty()) {
        engine::Debug::LogWarning("[HomeController] the catalogue has no Mystery picture");
    } else if (HomeListItem* mystery = AddTile("Mystery")) {
        mystery->Init(mysteries->second.front().Thumbnail(), static_cast<int>(EPictureCategory::Mystery),
                      "Mystery", true);
    }
    // For Nature this gives the title "Nature", the object name "Tile_Nature" and the id 1, which
    // the tile later passes on when tapped.
    for (const auto& [category, picture] : loader->GetHomeCategoryList()) {
        const std::string title = ToString(category);
        if (HomeListItem* tile = AddTile(title))
            tile->Init(picture.Thumbnail(), static_cast<int>(category), title, false);
    }
    // Also reached when the Mystery tile was skipped, but not when Init returned early for want of
    // a catalogue.
    AddYourPicturesTile();
}

void HomeController::OnCollectionClick() {
    if (DialogUtil::ShowDialog("MyJigsawDialog") == nullptr) WarnNotOpened("MyJigsawDialog");
    Core::Reg::PlatformAPI().ReportRealTimeEvent("home", "collection", "");
}

void HomeController::OnSettingClick() {
    // The early return skips the report as well, so a tap while the settings are open sends no
    // event.
    if (Dialog::CheckDialogShowing("SettingDialog")) return;
    if (DialogUtil::ShowDialog("SettingDialog") == nullptr) WarnNotOpened("SettingDialog");
    Core::Reg::PlatformAPI().ReportRealTimeEvent("home", "setting", "");
}

void HomeController::OnDailyClick() {
    auto context = std::make_shared<DailyListDialogContext>();
    // The true asks for the banner to be hidden, which happens only after the dialog has been
    // shown. The event and the button sound below follow even when nothing opened.
    if (DialogUtil::ShowDialogWithContext("DailyListDialog", context, true) == nullptr)
        WarnNotOpened("DailyListDialog");
    Core::Reg::PlatformAPI().ReportRealTimeEvent("home", "daily", "");
    SoundHelper::Button();
}

}  // namespace jigsaw
