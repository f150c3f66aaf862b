#pragma once
// The authored home screen: a title card, the row of daily / my-puzzles / settings buttons and
// the scroll view of category tiles with its tile template, driven by a HomeController.
namespace engine::ui {
class RectTransform;
}

namespace jigsaw {
class HomeController;
}

namespace jigsaw::content {

class HomeScreen {
public:
    /// Canvas units of one category tile.
    static constexpr float kTileWidth = 400;
    static constexpr float kTileHeight = 490;

    /// Builds the screen inside `root` (a rectangle filling the screen) and answers its controller,
    /// which sits on `root`. The tiles are made by the controller's Init.
    static HomeController* Build(engine::ui::RectTransform* root);
};

}  // namespace jigsaw::content
