/*
 * Builds the daily page from the top down: header, today's row, then the scrolling list. Today's
 * entry and the list's template come from the same helper, and the dialog component receives each
 * part it has to fill or drive.
 */
#include "content/dialogs/DailyListDialogTemplate.h"

#include <string>

#include "content/dialogs/PictureListArt.h"
#include "content/media/IconFiles.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/DailyListDialog.h"
#include "engine/core/AssetPath.h"
#include "engine/scene/Resources.h"

namespace jigsaw::content {

using namespace engine::ui;

namespace {

constexpr float kTodayTop = PictureListArt::kHeaderHeight + 20;
constexpr float kTodayHeight = PictureListArt::kItemHeight;

// Adds to the common list item what a daily one needs: the shared placeholder texture and a day
// label.
DailyImageListItem* DailyItem(RectTransform* parent, const std::shared_ptr<engine::Texture2D>& none) {
    auto* item = PictureListArt::Item<DailyImageListItem>(parent);
    item->none = none;
    item->dateDay = PictureListArt::DayLabel(item->RectT());
    return item;
}

engine::GameObject* Build() {
    // The camera is set when the dialog is shown.
    Canvas* canvas = UiBuilder::RootCanvas(std::string(DailyListDialogTemplate::kName), nullptr, 0);
    auto* dialog = canvas->gameObject()->AddComponent<DailyListDialog>();
    RectTransform* page = PictureListArt::Page(canvas, dialog);
    PictureListArt::Header(page, dialog, "Daily Puzzles");
    auto none = engine::Texture2D::Load(engine::AssetPath::Resolve(IconFiles::NONE).string(), 512, 512);

    // The row hangs from the top edge of the page, so its centre lies half its height below
    // kTodayTop.
    RectTransform* todayRow =
        UiBuilder::Node("Today", page, {0.5f, 1}, {1000, kTodayHeight}, {0, -kTodayTop - kTodayHeight / 2});
    DailyImageListItem* today = DailyItem(todayRow, none);
    // Anchored to the row's left middle and moved by half its width, the item sits flush with the
    // left edge.
    today->RectT()->SetAnchors({0, 0.5f}, {0, 0.5f});
    today->RectT()->SetAnchoredPosition({PictureListArt::kItemWidth / 2, 0});
    today->gameObject()->SetName("TodayItem");
    // Today's item is shown directly, so it is switched on here; the list template below is left
    // as the helper returns it.
    today->gameObject()->SetActive(true);
    dialog->today = today;

    // The rest of the 1000 wide row, less a gap of 40, holds the date and button. If the item were
    // 480 wide, the side would be 480 wide with its centre at 260, ending at the row's right edge,
    // 500.
    const float side = 1000 - PictureListArt::kItemWidth - 40;
    const float sideX = 1000 / 2.0f - side / 2;
    RectTransform* dateNode = UiBuilder::Node("Date", todayRow, {0.5f, 0.5f}, {side, 300}, {sideX, 125});
    Text* date = UiBuilder::AddText(dateNode, "", 60, Palette::ink, TextAnchor::MiddleCenter);
    date->bold = true;
    dialog->date = date;
    RectTransform* play =
        UiBuilder::Node("PlayToday", todayRow, {0.5f, 0.5f}, {side - 40, 150}, {sideX, -205});
    Button* playButton = UiBuilder::AddButton(play, "Play Today", Palette::accent, Palette::card);
    if (engine::Transform* label = play->transform()->Find("Label"))
        label->gameObject()->GetComponent<Text>()->fontSize = 56;
    dialog->playToday = playButton;

    dialog->scrollRect = PictureListArt::ListView(page, kTodayTop + kTodayHeight + 30);
    dialog->itemTemplate = DailyItem(page, none);
    return canvas->gameObject();
}

}  // namespace

void DailyListDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
