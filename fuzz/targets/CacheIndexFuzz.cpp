// The response cache's index file as the cache reads it: any bytes either read as entries or are
// refused; entries that read write back to bytes that read as the same entries, and every key the
// cache accepts names a file inside its folder.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "net/CacheIndexCodec.h"
#include "net/SimpleCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto entries = jigsaw::CacheIndexCodec::Decode(fuzz::Text(data, size));
    if (!entries) return 0;
    const std::string written = jigsaw::CacheIndexCodec::Encode(*entries);
    fuzz::Check(jigsaw::CacheIndexCodec::Decode(written) == entries, "a written index reads back the same");
    for (const jigsaw::CacheIndexEntry& entry : *entries) {
        if (!jigsaw::SimpleCache::IsValidKey(entry.key)) continue;
        const std::string name = jigsaw::SimpleCache::GetCacheFileName(entry.key);
        fuzz::Check(name.find('/') == std::string::npos && name != "." && name != "..",
                    "an accepted key names a file inside the cache folder");
    }
    return 0;
}
