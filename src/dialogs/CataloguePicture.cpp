/*
 * Hands out a picture's full texture and its small copy, decoding each from its file when it is
 * first asked for. Copies of a picture point at one State, so a decode or a failed attempt made
 * through one copy counts for the others. A texture made in memory bypasses the files and answers
 * both requests.
 */
#include "dialogs/CataloguePicture.h"

#include "engine/core/Debug.h"

namespace jigsaw {

struct CataloguePicture::State {
    std::string file;
    std::string thumbnailFile;
    // Held for a picture made in memory; for one read from a file only watched, so that pictures
    // nobody shows any more give their memory back.
    std::shared_ptr<engine::Texture2D> fixed;
    // Mutable because the const getters fill the cache on demand.
    mutable std::weak_ptr<engine::Texture2D> full;
    mutable std::shared_ptr<engine::Texture2D> thumbnail;
    // Kept apart from the thumbnail's flag, so that one unreadable file does not block the other
    // form.
    mutable bool fullFailed = false;
    mutable bool thumbnailFailed = false;
};

namespace {

// Sets `failed` through the reference when loading fails, so later calls stop at the first line
// instead of reading and logging again. An empty name gives null without a warning and leaves the
// flag alone.
std::shared_ptr<engine::Texture2D> Decode(const std::string& file, bool& failed) {
    if (failed || file.empty()) return nullptr;
    auto texture = engine::Texture2D::Load(file);
    if (!texture) {
        failed = true;
        engine::Debug::LogWarning("picture cannot be read: " + file);
        return nullptr;
    }
    texture->SetName(file);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

}  // namespace

CataloguePicture::CataloguePicture() : state_(std::make_shared<State>()) {}

CataloguePicture CataloguePicture::FromFiles(std::string file, std::string thumbnail) {
    CataloguePicture picture;
    // Must come before the next line, which moves `file` away while the fallback still needs it.
    picture.state_->thumbnailFile = thumbnail.empty() ? file : std::move(thumbnail);
    picture.state_->file = std::move(file);
    return picture;
}

CataloguePicture CataloguePicture::FromTexture(std::shared_ptr<engine::Texture2D> texture) {
    CataloguePicture picture;
    picture.state_->fixed = std::move(texture);
    return picture;
}

std::shared_ptr<engine::Texture2D> CataloguePicture::Texture() const {
    if (state_->fixed) return state_->fixed;
    if (auto held = state_->full.lock()) return held;
    auto decoded = Decode(state_->file, state_->fullFailed);
    state_->full = decoded;
    return decoded;
}

std::shared_ptr<engine::Texture2D> CataloguePicture::Thumbnail() const {
    if (state_->fixed) return state_->fixed;
    if (!state_->thumbnail) state_->thumbnail = Decode(state_->thumbnailFile, state_->thumbnailFailed);
    return state_->thumbnail;
}

const std::string& CataloguePicture::file() const {
    return state_->file;
}
const std::string& CataloguePicture::thumbnailFile() const {
    return state_->thumbnailFile;
}

}  // namespace jigsaw
