#pragma once
// The player's own puzzles in two tabs, unfinished and finished, in the store's order; a tap
// opens the difficulty dialog for the record (or, for a picture of the player's own whose kept
// copy is gone, offers to remove it).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/ImageListItem.h"
#include "dialogs/RecyclableListHandler.h"
#include "dialogs/SelectButton.h"
#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it whole
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace jigsaw {

class MyJigsawDialog : public Dialog {
public:
    static constexpr std::string_view kTemplateName = "MyJigsawDialog";
    /// What an empty tab says, and how to fill it.
    static constexpr std::string_view EMPTY_IN_PROGRESS_TEXT =
        "No puzzles in progress yet.\nPick a picture on the home screen\nto start one.";
    static constexpr std::string_view EMPTY_FINISHED_TEXT =
        "No finished puzzles yet.\nEvery puzzle you complete\nwill wait for you here.";

    MyJigsawDialog() = default;

    // Set in the template.
    engine::WeakRef<SelectButton> ingBtn;
    engine::WeakRef<SelectButton> finishBtn;
    engine::WeakRef<engine::ui::ScrollRect> scrollView;
    engine::WeakRef<ImageListItem> itemTemplate;
    /// Shown over the list while the selected tab has nothing to list; its text says why.
    engine::WeakRef<engine::GameObject> emptyHint;
    engine::WeakRef<engine::ui::Text> emptyText;

    std::vector<LevelRecord> ingList;
    std::vector<LevelRecord> finishedList;
    std::unique_ptr<RecyclableListHandler<LevelRecord>> listHandler;

    static MyJigsawDialog* ShowDialog();

    void Show() override;
    void ShowAppearance() override;
    /// The unfinished tab.
    void OnIngClick();
    /// The finished tab.
    void OnFinishedClick();
    void SetupsList(std::vector<LevelRecord> list);
    void OnItemClick(const LevelRecord& data);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new MyJigsawDialog(*this));
    }

protected:
    MyJigsawDialog(const MyJigsawDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void SelectTab(bool unfinished);
    // Sorts the store's records into the two lists afresh.
    void FillLists();
    // A picture of the player's own was removed: the lists lose its records.
    void OnPictureRemoved(std::int32_t id);

    bool unfinishedShown_ = true;
    std::optional<engine::Event<std::int32_t>::Token> removedToken_;
};

}  // namespace jigsaw
