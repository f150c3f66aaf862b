/*
 * Looks up text textures by a byte key made of the style and the text, and rasterises on a miss.
 * Each lookup stamps the entry with the current frame, and EndFrame advances that frame and sweeps
 * out idle entries.
 */
#include "engine/render/TextCache.h"

namespace engine {

namespace {
void AppendBytes(std::string& out, const void* data, size_t size) {
    out.append(static_cast<const char*>(data), size);
}
}  // namespace

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

std::string TextCache::Key(std::string_view text, const TextStyle& style) {
    // Field by field, so that padding bytes never make two equal styles differ.
    std::string key;
    key.reserve(text.size() + 40);
    AppendBytes(key, &style.fontSize, sizeof style.fontSize);
    key.push_back(style.bold ? 'b' : 'n');
    key.push_back(static_cast<char>(style.alignment));
    AppendBytes(key, &style.wrapWidth, sizeof style.wrapWidth);
    AppendBytes(key, &style.outlineWidth, sizeof style.outlineWidth);
    AppendBytes(key, &style.color, sizeof style.color);
    AppendBytes(key, &style.outlineColor, sizeof style.outlineColor);
    AppendBytes(key, &style.lineSpacing, sizeof style.lineSpacing);
    // The text goes last: the fields before it have fixed sizes, so different styles or texts
    // cannot run together into the same key.
    key.append(text);
    return key;
}

std::shared_ptr<Texture2D> TextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    std::string key = Key(text, style);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture;
    }
    TextRasterizer* rasterizer = TextRasterizer::Current();
    if (!rasterizer) return nullptr;
    Image image = rasterizer->Render(text, style);
    ++rasterizeCount_;
    // Failures are not stored, so the next request for the same text tries again.
    if (image.empty()) return nullptr;
    auto texture = std::make_shared<Texture2D>(std::move(image));
    texture->SetWrapMode(TextureWrapMode::Clamp);
    entries_.emplace(std::move(key), Entry{texture, frame_});
    return texture;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;  // sweeping every frame would walk the table for nothing
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With 120 idle frames, an entry last used in frame 5 qualifies from frame 126 and goes at
        // the sweep in frame 150.
        const bool idle = frame_ - it->second.lastUsedFrame > static_cast<std::uint64_t>(maxIdleFrames_);
        // A count of 1 means only the cache holds the texture. A holder that keeps its pointer
        // without asking again lets the stamp grow old, yet its entry must stay so that others can
        // share it.
        if (idle && it->second.texture.use_count() == 1) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    entries_.clear();
}

}  // namespace engine
