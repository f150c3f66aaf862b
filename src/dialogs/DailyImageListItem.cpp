/*
 * Adds the day number to a picture entry and locks entries whose day has not come, comparing the
 * picture's index with the device's date on every refresh.
 */
#include "dialogs/DailyImageListItem.h"

#include <cstdio>

#include "dialogs/DeviceDate.h"
#include "engine/scene/CloneMap.h"

namespace jigsaw {

void DailyImageListItem::OnCloned(const engine::CloneMap& map) {
    ImageListItem::OnCloned(map);
    dateDay = map.Map(dateDay);
}

std::string DailyImageListItem::DayText(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", id + 1);
    return text;
}

void DailyImageListItem::RefreshStep() {
    if (!levelData) return;
    const int day = DeviceDate::Today().day;
    const int id = levelData->id;
    if (engine::ui::Text* label = dateDay.get()) label->SetText(DayText(id));
    engine::ui::Button* button = btn.get();
    // Undoes what an earlier entry may have left on this item before the new day is judged.
    if (button != nullptr) button->SetInteractable(true);
    if (engine::GameObject* cover = glass.get()) cover->SetActive(false);
    // The index counts from 0 and the day from 1, so equal numbers mean tomorrow. On the 5th,
    // index 4 is today, index 5 is covered, and index 6 onwards gets the placeholder.
    if (day == id) {
        // Tomorrow's picture: covered until its day.
        if (button != nullptr) button->SetInteractable(false);
        if (engine::GameObject* cover = glass.get()) cover->SetActive(true);
    } else if (day < id) {
        if (button != nullptr) button->SetInteractable(false);
        if (engine::ui::RawImage* image = rawImage.get()) image->SetTexture(none);
    }
}

}  // namespace jigsaw
