#pragma once
// The process-wide file cache of API response texts, under the data folder's "HttpCache": one file
// per entry named by the Base64 of its key, and the index "dic" holding every key's expiry time.
// Keys are MD5 digests (32 hexadecimal digits); any other key is refused, so that no entry file
// can be named outside the folder. A damaged index or entry counts as no cache.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/CacheIndexCodec.h"

namespace jigsaw {

class SimpleCache {
public:
    /// Seconds an entry lives unless told otherwise (30 days).
    static constexpr std::int32_t DEFAULT_CACHE_TIME = 2592000;
    static constexpr std::string_view DIR = "HttpCache";
    static constexpr std::string_view CACHE_FILE_DIC = "dic";
    /// Past this many entries, each save first evicts the one that expires first.
    static constexpr std::size_t MAX_CACHE_FILE = 1000;

    /// Device Unix seconds.
    using Clock = std::function<std::int32_t()>;

    /// The cache of the data folder, made (and its index read) on first use.
    static SimpleCache& Instance();
    /// Forgets the instance, so that the next use reads the data folder then in force.
    static void ResetInstance();

    /// A cache kept in `folder`, reading its index now. `clock` defaults to the device clock.
    explicit SimpleCache(std::filesystem::path folder, Clock clock = {});

    /// Whether `key` is a cache key: exactly 32 hexadecimal digits.
    static bool IsValidKey(std::string_view key);
    /// Base64 of the key's bytes.
    static std::string GetCacheFileName(std::string_view key);
    /// The key's entry file; empty for a refused key.
    std::filesystem::path GetCacheFile(std::string_view key) const;

    void SaveCache(const std::string& key, const std::string& data);
    /// Stores `data` for `expired` seconds from now. A refused key stores nothing.
    void SaveCache(const std::string& key, const std::string& data, std::int32_t expired);
    /// The stored text (with its line end), or none when missing, expired or damaged.
    std::optional<std::string> ReadCache(const std::string& key);
    /// No entry for the key, or it expired before this second.
    bool isCacheExpiredOrNotExit(const std::string& key) const;
    /// Forgets the entry and deletes its file; the index is rewritten by the next save.
    bool ClearCache(const std::string& key);

    /// Key → expiry (Unix seconds), in the order the keys were stored.
    const std::vector<CacheIndexEntry>& cacheFileDic() const { return cacheFileDic_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    void Load();
    void EvictOne();
    void WriteIndex() const;
    std::vector<CacheIndexEntry>::iterator Find(std::string_view key);
    std::vector<CacheIndexEntry>::const_iterator Find(std::string_view key) const;

    std::filesystem::path folder_;
    Clock clock_;
    std::vector<CacheIndexEntry> cacheFileDic_;
};

}  // namespace jigsaw
