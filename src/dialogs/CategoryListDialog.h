#pragma once
// The pictures of one category in a scrolling list; a tap opens the difficulty dialog for the
// picture's record.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/CategoryListDialogContext.h"
#include "dialogs/DialogT.h"
#include "dialogs/ImageListItem.h"
#include "dialogs/PictureRecords.h"
#include "dialogs/RecyclableListHandler.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it whole
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace jigsaw {

class CategoryListDialog : public DialogT<CategoryListDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "CategoryListDialog";

    CategoryListDialog() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::ScrollRect> scrollRect;
    engine::WeakRef<ImageListItem> itemTemplate;
    engine::WeakRef<engine::ui::Text> title;

    /// The records shown, with their pictures.
    std::optional<PictureRecords> data2Texture;
    std::unique_ptr<RecyclableListHandler<LevelRecord>> listHandler;

    /// Opens the list of `category` titled `name`, banner hidden; nothing when one is open.
    static CategoryListDialog* ShowDialog(int category, const std::string& name);

    void Show() override;
    void ShowAppearance() override;
    /// Builds the category's records and shows them.
    void Init(int category);
    void SetupZsList(std::vector<LevelRecord> list);
    /// A tap on an entry.
    void OnItemClick(const LevelRecord& data);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new CategoryListDialog(*this));
    }

protected:
    CategoryListDialog(const CategoryListDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace jigsaw
