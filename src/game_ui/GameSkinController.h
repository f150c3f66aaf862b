#pragma once
// Swaps the board table's texture for the chosen skin; one instance, reached as Instance().
#include <memory>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"

namespace engine {
class MeshRenderer;
class Texture2D;
}  // namespace engine

namespace jigsaw {

class GameSkinController : public Core::MonoSingleton<GameSkinController> {
public:
    /// The material property that holds the table's picture.
    static constexpr std::string_view MainTex = "_MainTex";

    /// Board textures, one per skin, in skin-bar order.
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    /// Skin icons, same order.
    std::vector<std::shared_ptr<engine::Texture2D>> icos;
    /// The table's renderer.
    engine::MeshRenderer* table = nullptr;

    /// icos[index]; throws std::out_of_range outside the list.
    std::shared_ptr<engine::Texture2D> GetIco(int index) const;
    /// Shows textures[index] on the table; throws std::out_of_range outside the list.
    void SetGameSkin(int index);
    /// How many skins there are to choose from.
    int SkinCount() const { return static_cast<int>(textures.size()); }
};

}  // namespace jigsaw
