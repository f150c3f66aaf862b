#pragma once
// An entry of the daily list: a picture entry with its day of the month; tomorrow's picture is
// covered and later days show a placeholder, neither can be played yet.
#include <memory>

#include "dialogs/ImageListItem.h"

namespace jigsaw {

class DailyImageListItem : public ImageListItem {
public:
    DailyImageListItem() = default;

    // Set in the template.
    /// Shown instead of the picture of a day not yet reached.
    std::shared_ptr<engine::Texture2D> none;
    /// The day number, two digits.
    engine::WeakRef<engine::ui::Text> dateDay;

    /// "01" to "31" for picture index 0 to 30.
    static std::string DayText(int id);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new DailyImageListItem(*this));
    }

protected:
    DailyImageListItem(const DailyImageListItem& other) = default;
    void OnCloned(const engine::CloneMap& map) override;
    void RefreshStep() override;
};

}  // namespace jigsaw
