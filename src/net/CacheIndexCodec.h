#pragma once
// The response cache's index file: the object {"caches": {key: expiry, ...}} in the JSON reader's
// binary node form, little-endian. An object node is byte 2, a 32-bit entry count and per entry a
// key string and a child node; a number node is byte 4 and a 64-bit IEEE double; a string is its
// byte length as a 7-bit variable-length integer (low bits first) followed by its UTF-8 bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jigsaw {

struct CacheIndexEntry {
    std::string key;
    /// Unix seconds.
    std::int32_t expiry = 0;

    bool operator==(const CacheIndexEntry&) const = default;
};

class CacheIndexCodec {
public:
    /// The index bytes, entries in the given order.
    static std::string Encode(const std::vector<CacheIndexEntry>& entries);
    /// The entries of the "caches" member in file order (none when the member is missing);
    /// nullopt when the bytes are not a whole, well-formed index (truncated, unknown node kinds,
    /// an expiry that is no 32-bit number, bytes after the end).
    static std::optional<std::vector<CacheIndexEntry>> Decode(std::string_view bytes);
};

}  // namespace jigsaw
