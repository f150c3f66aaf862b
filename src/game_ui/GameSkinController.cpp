#include "game_ui/GameSkinController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace jigsaw {

namespace {

template <typename List>
const auto& At(const List& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " outside 0.." +
                                std::to_string(static_cast<int>(list.size()) - 1));
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

std::shared_ptr<engine::Texture2D> GameSkinController::GetIco(int index) const {
    return At(icos, index, "skin icon");
}

void GameSkinController::SetGameSkin(int index) {
    const auto& texture = At(textures, index, "skin");
    // A skin picture that turned out unreadable or too large keeps the table as it was.
    if (texture == nullptr || texture->width() == 0) {
        engine::Debug::LogWarning("skin " + std::to_string(index) + " cannot be shown");
        return;
    }
    // The renderer's own material: the table's look is its alone.
    if (table != nullptr) table->material()->SetMainTexture(texture);
}

}  // namespace jigsaw
