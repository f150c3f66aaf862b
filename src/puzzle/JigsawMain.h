#pragma once
// The shape library and the board's materials: the nine shape templates under the base "11" and
// the materials the puzzle gives its pieces and preview.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Material;
}

namespace jigsaw {

class JigsawMain : public engine::MonoBehaviour {
public:
    /// Root of the template hierarchy: child "11" is the base, its children 11TL ... 11BR.
    engine::GameObject* jigsaw = nullptr;
    std::shared_ptr<engine::Material> linesHorizontal;
    std::shared_ptr<engine::Material> linesVertical;
    /// Preview picture material, and the mystery category's colour and overlay variants.
    std::shared_ptr<engine::Material> sampleImage;
    std::shared_ptr<engine::Material> sampleImageColored;
    std::shared_ptr<engine::Material> sampleImageMask;
    /// Given to every piece (each piece gets its own copy for its part of the picture).
    std::shared_ptr<engine::Material> scatteredPieces;
    std::shared_ptr<engine::Material> pieceBase;
    /// Render and pick layer of new pieces and of the board plane.
    int layerMask = 31;
    std::unordered_map<std::string, engine::WeakRef<engine::Transform>> basePieceTransforms;

    bool isValid() const { return _isValid; }
    /// Registers the template base "11"; the same step as GetBasePieces.
    void Init() { GetBasePieces(); }
    void GetBasePieces();
    /// The direct child of `jigsaw` named `ident`, or null.
    engine::Transform* GetBase(std::string_view ident) const;
    /// The template of piece type `piece` under the registered base `ident`, or null.
    engine::Transform* GetPiece(std::string_view ident, std::string_view piece) const;

private:
    bool _isValid = false;
};

}  // namespace jigsaw
