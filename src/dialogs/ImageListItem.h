#pragma once
// One entry of a picture list: the picture and, once it has been played, its progress badge,
// piece count and rotation mark. It follows the back-to-home event so that progress made in a
// puzzle shows when the player returns to the list.
#include <functional>
#include <memory>
#include <string>

#include "core/events/AppEvent.h"
#include "dialogs/RecyclableListItem.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "puzzle/LevelData.h"

namespace jigsaw {

/// The entry type of every picture list: the records are shared with the progress store.
using LevelRecord = std::shared_ptr<LevelData>;

class ImageListItem : public RecyclableListItem<LevelRecord> {
public:
    ImageListItem() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::Button> btn;
    engine::WeakRef<engine::ui::RawImage> rawImage;
    /// The cover over a mystery picture.
    engine::WeakRef<engine::GameObject> glass;
    /// "{0}%"; its parent is the progress badge.
    engine::WeakRef<engine::ui::Text> progress;
    /// Shown when the stored record turns pieces.
    engine::WeakRef<engine::GameObject> rotate;
    /// "{0} Pieces".
    engine::WeakRef<engine::ui::Text> pieces;
    /// Shown on a picture of the player's own: asks before removing it and its record.
    engine::WeakRef<engine::ui::Button> removeBtn;
    /// Shown in place of a picture of the player's own whose kept copy is gone.
    std::shared_ptr<engine::Texture2D> missingPicture;
    /// Not used.
    std::function<void(engine::Vector2)> callback;
    /// The record shown.
    LevelRecord levelData;
    /// Not used.
    std::shared_ptr<engine::Texture2D> texture;

    void Initialize(const LevelRecord& data) override;
    /// Shows the record's catalogue picture, refreshes, and listens for the return home once.
    void Setup(const LevelRecord& data) override;
    /// Stops listening for the return home.
    void Removed() override;
    /// Shows what the progress store holds for exactly this record.
    void Refresh();
    /// The remove button: asks whether the player's picture and its record should go.
    void OnRemoveClick();

    static std::string ProgressText(int percent);
    static std::string PiecesText(int size);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ImageListItem(*this));
    }

protected:
    ImageListItem(const ImageListItem& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;
    /// What a kind of item adds to a refresh.
    virtual void RefreshStep() {}

private:
    void OnBackHome(Core::Events::AppEvent& evt);
    void StopListening();
};

}  // namespace jigsaw
