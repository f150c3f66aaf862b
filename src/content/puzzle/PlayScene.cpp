#include "content/puzzle/PlayScene.h"

#include <algorithm>

#include "content/audio/AudioControllerObject.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/LevelData.h"

namespace jigsaw {

namespace {

// The centred square of `image`, box-filtered down to at most `side` pixels a side. The puzzle maps
// its picture onto a square board, so a photo of another shape would otherwise be stretched.
engine::Image CentreSquare(const engine::Image& image, int side) {
    const int crop = std::min(image.width, image.height);
    const int x0 = (image.width - crop) / 2;
    const int y0 = (image.height - crop) / 2;
    const int out = std::min(crop, side);
    engine::Image result(out, out);
    for (int y = 0; y < out; ++y) {
        const int sy0 = y0 + static_cast<int>(static_cast<long long>(y) * crop / out);
        const int sy1 = std::max(sy0 + 1, y0 + static_cast<int>(static_cast<long long>(y + 1) * crop / out));
        for (int x = 0; x < out; ++x) {
            const int sx0 = x0 + static_cast<int>(static_cast<long long>(x) * crop / out);
            const int sx1 =
                std::max(sx0 + 1, x0 + static_cast<int>(static_cast<long long>(x + 1) * crop / out));
            unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const engine::Color32 c = image.At(sx, sy);
                    r += c.r, g += c.g, b += c.b, a += c.a, ++n;
                }
            }
            result.Set(x, y,
                       {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                        static_cast<std::uint8_t>(b / n), static_cast<std::uint8_t>(a / n)});
        }
    }
    return result;
}

// A see-through part of a picture would leave its pieces invisible on the table and in the tray: the
// picture is laid on the interface's paper colour, fully opaque.
void LayOnPaper(engine::Image& image) {
    constexpr int kPaper[3] = {246, 241, 231};
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t* p = image.pixels.data() + i;
        const int a = p[3];
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>((p[c] * a + kPaper[c] * (255 - a) + 127) / 255);
        p[3] = 255;
    }
}

}  // namespace

std::shared_ptr<engine::Texture2D> PlayScene::LoadPicture(const std::string& path, std::string& error) {
    error = PlayRequest::CheckImageFile(path);
    if (!error.empty()) return nullptr;
    engine::ImageDecoder* decoder = engine::ImageDecoder::Current();
    std::string why = "no picture decoder";
    std::optional<engine::Image> image = decoder != nullptr ? decoder->Decode(path, 0, 0, why) : std::nullopt;
    if (!image || image->empty()) {
        error = "cannot read picture \"" + path + "\": " + why;
        return nullptr;
    }
    LayOnPaper(*image);
    auto texture = std::make_shared<engine::Texture2D>(CentreSquare(*image, kMaxPictureSide));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetName(path);
    return texture;
}

BoardScene PlayScene::Build(const PlayRequest& request, std::shared_ptr<engine::Texture2D> picture) {
    // The placing sound comes from the game's audio controller and its shipped clips.
    AudioControllerObject::Build();
    BoardScene scene = BoardScene::Build();
    // A picture of the player's own, outside the catalogue: category and number 0.
    scene.puzzle->levelData = std::make_shared<LevelData>(0, 0, request.pieces, request.rotate);
    scene.puzzle->image = std::move(picture);
    return scene;
}

}  // namespace jigsaw
