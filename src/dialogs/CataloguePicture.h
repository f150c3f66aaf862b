#pragma once
// One picture of the catalogue: the full picture the puzzle cuts and a small copy for tiles and
// lists. Both are decoded from their files on first use, so that the whole catalogue costs
// nothing until it is shown. Copies share what was decoded.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace jigsaw {

class CataloguePicture {
public:
    /// A picture without files: both forms answer none.
    CataloguePicture();
    /// A picture read from `file`, with `thumbnail` as its small copy (the file itself when empty).
    static CataloguePicture FromFiles(std::string file, std::string thumbnail);
    /// A picture already in memory, used for both forms.
    static CataloguePicture FromTexture(std::shared_ptr<engine::Texture2D> texture);

    /// The full picture. It stays decoded while anyone holds it, and is read again after that.
    /// None when the file cannot be decoded (logged once).
    std::shared_ptr<engine::Texture2D> Texture() const;
    /// The small copy, kept once decoded (a few hundred kilobytes). None when it cannot be decoded.
    std::shared_ptr<engine::Texture2D> Thumbnail() const;

    const std::string& file() const;
    const std::string& thumbnailFile() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace jigsaw
