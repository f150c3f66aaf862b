#pragma once
// The home screen: one tile per picture category (the mystery tile first) in a scroll view, and
// the buttons for the daily picture, the player's own puzzles and the settings.
#include <memory>
#include <string>

#include "dialogs/HomeListItem.h"
#include "dialogs/YourPicturesTile.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it whole
#include "engine/ui/ScrollRect.h"

namespace jigsaw {

class HomeController : public engine::MonoBehaviour {
public:
    HomeController() = default;

    // Set in the scene.
    /// The scroll view of category tiles; tiles go into its content.
    engine::WeakRef<engine::ui::ScrollRect> scrollRect;
    /// The tile template.
    engine::WeakRef<HomeListItem> itemTemplate;
    /// The template of the tile that opens the player's own pictures.
    engine::WeakRef<YourPicturesTile> yourPicturesTemplate;

    /// Builds the tiles from the picture catalogue: the mystery tile, one per category, then the
    /// tile of the player's own pictures.
    void Init();
    /// Opens the player's puzzles.
    void OnCollectionClick();
    /// Opens the settings unless they are open already.
    void OnSettingClick();
    /// Opens the daily picture list.
    void OnDailyClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new HomeController(*this));
    }

protected:
    HomeController(const HomeController& other);
    void OnCloned(const engine::CloneMap& map) override;

private:
    HomeListItem* AddTile(const std::string& title);
    void AddYourPicturesTile();
};

}  // namespace jigsaw
