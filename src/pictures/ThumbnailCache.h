#pragma once
// Small square copies of the browser's pictures, made on a worker thread only for the rows the
// player sees, the row asked for last first, and kept in the data folder so that the next visit
// decodes a 256-pixel file instead of a whole photo. Each comes with the picture's fingerprint,
// which tells whether the game keeps the picture already.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "pictures/PictureFile.h"

namespace jigsaw {

class ThumbnailCache {
public:
    static constexpr int kSide = 256;
    /// Thumbnails held in memory; older ones are read again from the cache folder.
    static constexpr std::size_t kHeld = 240;
    static constexpr const char* kFolderName = "Thumbnails";

    /// A thumbnail made: its texture (none when the picture cannot be read) and fingerprint.
    struct Entry {
        std::shared_ptr<engine::Texture2D> texture;
        std::string fingerprint;
        bool failed = false;
    };

    ThumbnailCache();
    /// Drops what is waiting and ends the worker once the picture it reads is done.
    ~ThumbnailCache();
    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    /// The thumbnail of `file` when made; otherwise none, and it is asked for (ahead of earlier
    /// requests).
    const Entry* Get(const PictureFile& file);
    /// No longer wanted (its row scrolled away) unless the worker has begun it.
    void Cancel(const PictureFile& file);
    /// Turns what the worker finished into textures; answers whether any arrived. Frame thread.
    bool Poll();

    /// The cache folder, inside the data folder.
    static std::filesystem::path Folder();
    /// Reads the thumbnail and fingerprint of `file` from the cache `folder`, or makes them from
    /// the picture and keeps them there. Any thread; none when the picture cannot be read.
    static std::optional<engine::Image> Make(const PictureFile& file, const std::filesystem::path& folder,
                                             std::string& fingerprint);

private:
    struct Made {
        std::filesystem::path path;
        std::optional<engine::Image> image;
        std::string fingerprint;
    };
    void Work(std::stop_token stop);
    void Hold(const std::filesystem::path& path, Entry entry);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<PictureFile> waiting_;
    std::vector<Made> made_;
    // Frame thread only.
    std::unordered_map<std::string, Entry> held_;
    std::list<std::string> heldOrder_;
    std::unordered_map<std::string, bool> asked_;
    const std::filesystem::path folder_;
    std::jthread worker_;
};

}  // namespace jigsaw
