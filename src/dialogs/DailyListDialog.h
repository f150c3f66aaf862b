#pragma once
// The daily pictures of the month: today's picture large with the date and a play button, and
// every day's picture in a list; days not yet reached cannot be played.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/DailyImageListItem.h"
#include "dialogs/DailyListDialogContext.h"
#include "dialogs/DialogT.h"
#include "dialogs/PictureRecords.h"
#include "dialogs/RecyclableListHandler.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it whole
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace jigsaw {

class DailyListDialog : public DialogT<DailyListDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "DailyListDialog";

    DailyListDialog() = default;

    std::unique_ptr<RecyclableListHandler<LevelRecord>> listHandler;
    // Set in the template.
    engine::WeakRef<engine::ui::ScrollRect> scrollRect;
    engine::WeakRef<DailyImageListItem> itemTemplate;
    /// Today's picture, for display only; not part of the list.
    engine::WeakRef<DailyImageListItem> today;
    engine::WeakRef<engine::ui::Text> date;
    engine::WeakRef<engine::ui::Button> playToday;

    std::optional<PictureRecords> data2Texture;

    /// Opens a new list, banner hidden.
    static DailyListDialog* ShowDialog();

    void Show() override;
    void ShowAppearance() override;
    void Init();
    void SetupZsList(std::vector<LevelRecord> list);
    void OnItemClick(const LevelRecord& data);
    /// The play-today button: the record of today's picture, if the month has one.
    void OnPlayTodayClick();

    /// "<size=160>" day "</size>  " and the month's name.
    static std::string DateText(int day, int month);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new DailyListDialog(*this));
    }

protected:
    DailyListDialog(const DailyListDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace jigsaw
