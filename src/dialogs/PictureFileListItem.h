#pragma once
// One entry of the picture browser: a picture file's thumbnail (asked of the thumbnail cache when
// the entry comes into view) and name, and, when the game keeps the picture already, the button
// that removes it.
#include <memory>

#include "dialogs/RecyclableListItem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "pictures/PictureFile.h"
#include "pictures/ThumbnailCache.h"

namespace jigsaw {

class PictureFileListItem : public RecyclableListItem<PictureFile> {
public:
    PictureFileListItem() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::RawImage> rawImage;
    engine::WeakRef<engine::ui::Text> nameText;
    engine::WeakRef<engine::ui::Button> removeBtn;
    /// Shown for a file whose picture cannot be read after all.
    std::shared_ptr<engine::Texture2D> brokenPicture;
    /// Set by the browser before the list is made; it outlives the items.
    ThumbnailCache* thumbnails = nullptr;
    /// The file shown.
    PictureFile file;

    void Initialize(const PictureFile& data) override;
    /// Shows the file's name and its thumbnail once made (asking for it otherwise).
    void Setup(const PictureFile& data) override;
    /// The row left the view: its thumbnail is no longer wanted.
    void Removed() override;
    /// The remove button: asks, then removes the picture the game keeps and its puzzle.
    void OnRemoveClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new PictureFileListItem(*this));
    }

protected:
    PictureFileListItem(const PictureFileListItem& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // The fingerprint of the file's picture once its thumbnail is made; empty before.
    std::string fingerprint_;
};

}  // namespace jigsaw
