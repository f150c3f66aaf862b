#pragma once
// The picture browser: the PNG and JPEG files of the player's Pictures folder and of the folders
// named with --pictures, newest first, in the recyclable list; thumbnails are made only for the
// rows in view. A tap brings the picture in and opens the difficulty dialog for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/Dialog.h"
#include "dialogs/PictureFileListItem.h"
#include "dialogs/RecyclableListHandler.h"
#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it whole
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "pictures/PictureFolderScan.h"
#include "pictures/ThumbnailCache.h"

namespace jigsaw {

class YourPicturesDialog : public Dialog {
public:
    static constexpr std::string_view kTemplateName = "YourPicturesDialog";
    static constexpr std::string_view LOOKING_TEXT = "Looking for pictures...";

    YourPicturesDialog() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::ScrollRect> scrollView;
    engine::WeakRef<PictureFileListItem> itemTemplate;
    /// Shown over the list while there is nothing to list; its text says why.
    engine::WeakRef<engine::GameObject> emptyHint;
    engine::WeakRef<engine::ui::Text> emptyText;

    /// Opens the browser unless it is open already.
    static YourPicturesDialog* ShowDialog();
    /// What the browser says when the folders hold no picture.
    static std::string NothingFoundText();

    void Show() override;
    void ShowAppearance() override;
    void OnItemClick(const PictureFile& file);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new YourPicturesDialog(*this));
    }

protected:
    YourPicturesDialog(const YourPicturesDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowHint(const std::string& text);

    // Declared before the list, so that it outlives the items that ask it.
    std::unique_ptr<ThumbnailCache> thumbnails_;
    std::unique_ptr<PictureFolderScan> scan_;
    std::unique_ptr<RecyclableListHandler<PictureFile>> listHandler_;
    std::optional<engine::Event<std::int32_t>::Token> removedToken_;
};

}  // namespace jigsaw
