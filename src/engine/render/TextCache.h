#pragma once
// Keeps rasterised texts as textures keyed by text and style, so that text which does not change
// is rasterised once and then costs one textured quad per frame. Entries unused for a while are dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextCache {
public:
    /// The process-wide cache the text renderers share.
    static TextCache& Shared();

    /// The texture of `text` in `style`, rasterised now only when not cached; nullptr for empty
    /// text or when no rasteriser is installed.
    std::shared_ptr<Texture2D> Get(std::string_view text, const TextStyle& style);
    /// Ends a frame: entries that nobody else holds and nobody asked for during the last
    /// `maxIdleFrames` frames are dropped.
    void EndFrame();
    void Clear();

    size_t size() const { return entries_.size(); }
    /// How many times a text had to be rasterised (tests check that static text is done once).
    std::uint64_t rasterizeCount() const { return rasterizeCount_; }
    void SetMaxIdleFrames(int frames) { maxIdleFrames_ = frames; }

private:
    struct Entry {
        std::shared_ptr<Texture2D> texture;
        std::uint64_t lastUsedFrame = 0;
    };
    static std::string Key(std::string_view text, const TextStyle& style);

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterizeCount_ = 0;
    int maxIdleFrames_ = 120;
};

}  // namespace engine
