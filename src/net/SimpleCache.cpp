/*
 * Keeps response texts on disk, one file per key, with an in-memory list of keys and expiries that
 * is mirrored in an index file. The constructor loads the index; SaveCache updates the list, then
 * the entry's file, then the index. ReadCache consults the list first and opens a file only for a
 * key that is listed and not expired. Keys must be 32 hexadecimal digits, which keeps file names
 * well formed.
 */
#include "net/SimpleCache.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/TimeUtil.h"
#include "engine/core/Base64.h"
#include "engine/core/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPath.h"

namespace jigsaw {
namespace {

std::unique_ptr<SimpleCache>& TheInstance() {
    static std::unique_ptr<SimpleCache> instance;
    return instance;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

SimpleCache& SimpleCache::Instance() {
    auto& instance = TheInstance();
    if (instance == nullptr) instance = std::make_unique<SimpleCache>(engine::DataPath::Get() / DIR);
    return *instance;
}

// References obtained from Instance before this call dangle afterwards. The next Instance call
// builds a new cache and reads the index from disk again.
void SimpleCache::ResetInstance() {
    TheInstance().reset();
}

SimpleCache::SimpleCache(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
    // An empty clock means real time; passing one lets a caller control expiry.
    if (!clock_) clock_ = [] { return Foundation::TimeUtil::GetCurrentUnixTimeStamp(); };
    Load();
}

bool SimpleCache::IsValidKey(std::string_view key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), IsHexDigit);
}

// A valid key of 32 characters becomes a name of 44, ending in one "=".
std::string SimpleCache::GetCacheFileName(std::string_view key) {
    return engine::Base64::Encode(key);
}

std::filesystem::path SimpleCache::GetCacheFile(std::string_view key) const {
    // The Base64 of hexadecimal digits is made of letters, digits and "=" only, never a separator.
    if (!IsValidKey(key)) return {};
    return folder_ / GetCacheFileName(key);
}

void SimpleCache::SaveCache(const std::string& key, const std::string& data) {
    SaveCache(key, data, DEFAULT_CACHE_TIME);
}

void SimpleCache::SaveCache(const std::string& key, const std::string& data, std::int32_t expired) {
    if (!IsValidKey(key)) {
        engine::Debug::LogWarning("Refused a cache key that is no digest: " + key);
        return;
    }
    if (cacheFileDic_.size() > MAX_CACHE_FILE) EvictOne();

    // Erasing and appending moves a renewed key to the end of the list, which matters when
    // EvictOne breaks ties by position.
    if (auto found = Find(key); found != cacheFileDic_.end()) cacheFileDic_.erase(found);
    // Added in 64 bits, then clamped: a clock of 2147483000 plus 1000 seconds would overflow 32
    // bits and is stored as 2147483647.
    const std::int64_t expiry = static_cast<std::int64_t>(clock_()) + expired;
    cacheFileDic_.push_back({key, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                      expiry, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()))});

    const std::filesystem::path file = GetCacheFile(key);
    std::error_code error;
    if (data.empty()) {
        // An older text must not come back under the new expiry.
        std::filesystem::remove(file, error);
    } else {
        std::filesystem::create_directories(folder_, error);
        // The added line end is the mark ReadCache checks to recognise a complete entry.
        if (!engine::AtomicFile::Write(file, data + "\n")) {
            engine::Debug::LogWarning("Could not write the cache entry " + file.string());
        }
    }
    // Written last, after the list and the entry's file have been dealt with. A failed entry write
    // is only logged, so the index is still updated.
    WriteIndex();
}

std::optional<std::string> SimpleCache::ReadCache(const std::string& key) {
    // An expired entry is reported as absent but not removed here; its file stays until the key is
    // saved again, cleared or evicted.
    if (isCacheExpiredOrNotExit(key)) {
        engine::Debug::Log("Cache is expired or not exit!");
        return std::nullopt;
    }
    std::optional<std::string> text = engine::AtomicFile::Read(GetCacheFile(key));
    // Every entry ends with the line end it was written with; one without it was not written by us.
    if (text && (text->empty() || text->back() != '\n')) {
        engine::Debug::LogWarning("A damaged cache entry is ignored: " + GetCacheFile(key).string());
        ClearCache(key);
        return std::nullopt;
    }
    return text;
}

bool SimpleCache::isCacheExpiredOrNotExit(const std::string& key) const {
    auto found = Find(key);
    // The expiry second itself still counts as valid: an entry with expiry 100 is served at 100
    // and refused at 101.
    return found == cacheFileDic_.end() || found->expiry < clock_();
}

bool SimpleCache::ClearCache(const std::string& key) {
    if (auto found = Find(key); found != cacheFileDic_.end()) cacheFileDic_.erase(found);
    const std::filesystem::path file = GetCacheFile(key);
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
    return true;
}

// A missing index is a normal first start and stays silent, whereas an undecodable one is logged.
// Both leave the list empty.
void SimpleCache::Load() {
    cacheFileDic_.clear();
    const std::optional<std::string> bytes = engine::AtomicFile::Read(folder_ / CACHE_FILE_DIC);
    if (!bytes) return;
    std::optional<std::vector<CacheIndexEntry>> entries = CacheIndexCodec::Decode(*bytes);
    if (!entries) {
        engine::Debug::LogWarning("The response cache index is damaged; starting with an empty cache");
        return;
    }
    for (CacheIndexEntry& entry : *entries) {
        if (!IsValidKey(entry.key)) continue;
        // For a repeated key the last expiry wins but the first position is kept, so the list
        // holds each key once, as Find and the erasing code assume.
        if (auto found = Find(entry.key); found != cacheFileDic_.end()) {
            found->expiry = entry.expiry;
        } else {
            cacheFileDic_.push_back(std::move(entry));
        }
    }
}

// Needs a non-empty list, since the result of the search is dereferenced; SaveCache ensures this
// by its size check. With expiries 50, 40, 40 the second entry goes.
void SimpleCache::EvictOne() {
    // The earliest expiry goes; of equal ones, the one stored first.
    auto earliest = std::min_element(cacheFileDic_.begin(), cacheFileDic_.end(),
                                     [](const auto& a, const auto& b) { return a.expiry < b.expiry; });
    // The path is computed before the erase, which destroys the key it is made from.
    const std::filesystem::path file = GetCacheFile(earliest->key);
    cacheFileDic_.erase(earliest);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// Rewrites the whole list each time.
void SimpleCache::WriteIndex() const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (!engine::AtomicFile::Write(folder_ / CACHE_FILE_DIC, CacheIndexCodec::Encode(cacheFileDic_))) {
        engine::Debug::LogWarning("Could not write the response cache index");
    }
}

// A linear search that answers end() for an unknown key. Adding or erasing entries can invalidate
// the iterator, so use it before changing the list.
std::vector<CacheIndexEntry>::iterator SimpleCache::Find(std::string_view key) {
    return std::find_if(cacheFileDic_.begin(), cacheFileDic_.end(),
                        [&](const auto& e) { return e.key == key; });
}

std::vector<CacheIndexEntry>::const_iterator SimpleCache::Find(std::string_view key) const {
    return std::find_if(cacheFileDic_.begin(), cacheFileDic_.end(),
                        [&](const auto& e) { return e.key == key; });
}

}  // namespace jigsaw
