#pragma once
// One tile of the home screen: a picture category with its first picture and title; a tap opens
// the category's picture list.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace jigsaw {

class HomeListItem : public engine::MonoBehaviour {
public:
    HomeListItem() = default;

    // Set in the template.
    /// The tile's button; its tap calls OnClick.
    engine::WeakRef<engine::ui::Button> btn;
    /// The category's cover picture.
    engine::WeakRef<engine::ui::RawImage> rawImage;
    /// The category title.
    engine::WeakRef<engine::ui::Text> nameText;
    /// The cover drawn over a mystery picture.
    engine::WeakRef<engine::GameObject> glass;
    /// Not used.
    std::function<void(engine::Vector2)> callback;
    /// The tile's category (an EPictureCategory value).
    int cateId = 0;

    /// Shows `texture` with the title `name` for category `id`, under the cover when `openGlass`.
    void Init(std::shared_ptr<engine::Texture2D> texture, int id, const std::string& name, bool openGlass);
    /// Opens the category's picture list with the tile's title and reports the tap.
    void OnClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new HomeListItem(*this));
    }

protected:
    HomeListItem(const HomeListItem& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace jigsaw
