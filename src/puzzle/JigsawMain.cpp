/*
 * Finds shape templates by name in a two-level hierarchy, first the base and then the shape below
 * it. GetPiece reads just the registered map, so GetBasePieces has to run before it.
 */
#include "puzzle/JigsawMain.h"

#include <cctype>

namespace jigsaw {

void JigsawMain::GetBasePieces() {
    const std::string key = "11";
    engine::Transform* base = GetBase(key);
    // A base that was not found is stored as null, which is why GetPiece tests for a null base as
    // well as a missing key.
    basePieceTransforms[key] = base;
    _isValid = base != nullptr;
}

engine::Transform* JigsawMain::GetBase(std::string_view ident) const {
    if (jigsaw == nullptr) return nullptr;
    engine::Transform* root = jigsaw->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == ident) return child;
    }
    return nullptr;
}

engine::Transform* JigsawMain::GetPiece(std::string_view ident, std::string_view piece) const {
    const auto found = basePieceTransforms.find(std::string(ident));
    if (found == basePieceTransforms.end()) return nullptr;
    engine::Transform* base = found->second.get();
    if (base == nullptr) return nullptr;
    // Ident "11" with piece "tl" looks for a child named "11TL".
    std::string name(ident);
    for (char c : piece) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < base->childCount(); ++i) {
        engine::Transform* child = base->GetChild(i);
        if (child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

}  // namespace jigsaw
