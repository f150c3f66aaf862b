/*
 * Shows the month's daily pictures, with today's large beside the date and a play button. Each
 * Show runs Init, which fills the today item, wires the button and builds the records for the
 * list. List taps and the play button both end in OnItemClick, which opens the difficulty dialog
 * and reports the choice.
 */
#include "dialogs/DailyListDialog.h"

#include "core/Reg.h"
#include "dialogs/DeviceDate.h"
#include "dialogs/DialogUtil.h"
#include "dialogs/EPictureCategory.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/scene/CloneMap.h"

namespace jigsaw {

namespace {
constexpr int kDailyCategory = static_cast<int>(EPictureCategory::Daily);
}  // namespace

// A copy builds its own records and list when shown.
DailyListDialog::DailyListDialog(const DailyListDialog& other)
    : DialogT(other),
      scrollRect(other.scrollRect),
      itemTemplate(other.itemTemplate),
      today(other.today),
      date(other.date),
      playToday(other.playToday) {}

void DailyListDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    scrollRect = map.Map(scrollRect);
    itemTemplate = map.Map(itemTemplate);
    today = map.Map(today);
    date = map.Map(date);
    playToday = map.Map(playToday);
}

DailyListDialog* DailyListDialog::ShowDialog() {
    // Makes no check for a list already showing, unlike the category list.
    return dynamic_cast<DailyListDialog*>(
        DialogUtil::ShowDialogWithContext(kTemplateName, std::make_shared<DailyListDialogContext>(), true));
}

void DailyListDialog::Show() {
    Dialog::Show();
    Init();
}

void DailyListDialog::ShowAppearance() {
    FadeAppearance();
}

// Day 24 of month 12 gives "<size=160>24</size>  December"; a month outside 1 to 12 leaves the
// name empty.
std::string DailyListDialog::DateText(int day, int month) {
    return "<size=160>" + std::to_string(day) + "</size>  " + DeviceDate::MonthName(month);
}

void DailyListDialog::Init() {
    const DeviceDate::Date now = DeviceDate::Today();
    if (DailyImageListItem* item = today.get()) {
        // Picture indexes start at 0, so the 1st of the month is index 0. This record is made for
        // display and is not taken from the list's records.
        item->Setup(
            std::make_shared<LevelData>(now.day - 1, kDailyCategory, PictureRecords::FRESH_SIZE, false));
        // Has to follow Setup: a refresh for today's index enables the button, and this item is
        // only for looking at.
        if (engine::ui::Button* button = item->btn.get()) button->SetInteractable(false);
    }
    if (engine::ui::Text* text = date.get()) text->SetText(DateText(now.day, now.month));
    if (engine::ui::Button* button = playToday.get()) {
        // Keeps a repeated Init from adding the handler twice, which would open the game dialog
        // twice for one press. It also drops handlers added by others.
        button->onClick.Clear();
        button->onClick.Add(this, &DailyListDialog::OnPlayTodayClick);
    }
    data2Texture = PictureRecords::OfCategory(kDailyCategory);
    SetupZsList(data2Texture->Records());
}

void DailyListDialog::OnPlayTodayClick() {
    // Nothing to look up until Init has built the records.
    if (!data2Texture) return;
    // The day is read at the press: a list left open over midnight plays the new day's picture.
    if (LevelRecord record = data2Texture->FindById(DeviceDate::Today().day - 1)) OnItemClick(record);
}

void DailyListDialog::SetupZsList(std::vector<LevelRecord> list) {
    RecyclableListHandler<LevelRecord>::ShowIn(listHandler, std::move(list), itemTemplate.get(),
                                               scrollRect.get(),
                                               [this](const LevelRecord& data) { OnItemClick(data); });
}

void DailyListDialog::OnItemClick(const LevelRecord& data) {
    if (!data) return;
    SelectDifficultyDialog::ShowDialog(data2Texture ? data2Texture->TextureOf(data) : nullptr, data);
    // Reports the index, not the day of the month: the 1st is sent as "0".
    Core::Reg::PlatformAPI().ReportRealTimeEvent("daily", std::to_string(data->id), "");
}

}  // namespace jigsaw
