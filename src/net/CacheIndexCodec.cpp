/*
 * Turns the cache index into bytes and back. Encode appends node by node to a string through the
 * Put helpers, while Decode walks a Reader forward over the same layout and hands the "caches"
 * member to ReadCaches. Every read reports failure instead of throwing, and the first failure
 * makes Decode give up the whole index, so a caller never gets a partial list.
 */
#include "net/CacheIndexCodec.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace jigsaw {
namespace {

constexpr std::uint8_t kObjectNode = 2;
constexpr std::uint8_t kNumberNode = 4;
constexpr std::string_view kCaches = "caches";
// Members other than "caches" are skipped; nesting beyond this is not an index we wrote.
constexpr int kMaxDepth = 16;

// PutInt32, PutNumber and their readers copy raw memory, so only a little-endian machine yields
// the file's byte order.
static_assert(std::endian::native == std::endian::little, "the index is written in the machine's byte order");

void PutInt32(std::string& out, std::uint32_t value) {
    char bytes[4];
    std::memcpy(bytes, &value, 4);
    out.append(bytes, 4);
}

// Writes seven bits of the length per byte, low bits first, with the top bit set while more
// follow. A length of 300 leaves 44 in the first byte, stored as 0xAC, then 2 as 0x02. The
// do-while makes an empty string still write its single 0 byte.
void PutString(std::string& out, std::string_view text) {
    std::uint64_t length = text.size();
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (length != 0);
    out.append(text);
}

void PutNumber(std::string& out, double value) {
    out.push_back(static_cast<char>(kNumberNode));
    char bytes[8];
    std::memcpy(bytes, &value, 8);
    out.append(bytes, 8);
}

// A cursor over bytes it does not own. pos_ never passes the end, so the subtraction size minus
// pos_ in the checks cannot wrap around, as adding a huge length to pos_ could.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ == bytes_.size(); }

    bool Byte(std::uint8_t& value) {
        if (pos_ >= bytes_.size()) return false;
        value = static_cast<std::uint8_t>(bytes_[pos_++]);
        return true;
    }

    bool Int32(std::int32_t& value) {
        if (bytes_.size() - pos_ < 4) return false;
        std::memcpy(&value, bytes_.data() + pos_, 4);
        pos_ += 4;
        return true;
    }

    bool Double(double& value) {
        if (bytes_.size() - pos_ < 8) return false;
        std::memcpy(&value, bytes_.data() + pos_, 8);
        pos_ += 8;
        return true;
    }

    // The returned text is a view into the reader's input, so it must be copied to outlive those
    // bytes. The bytes 0xAC 0x02 give 44 | (2 << 7) = 300.
    bool String(std::string_view& text) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte = 0;
            // A 32-bit length takes at most five bytes.
            if (shift > 28 || !Byte(byte)) return false;
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) break;
        }
        if (bytes_.size() - pos_ < length) return false;
        text = bytes_.substr(pos_, length);
        pos_ += length;
        return true;
    }

    /// A node of any kind we write, read past without keeping it.
    bool SkipNode(int depth) {
        std::uint8_t kind = 0;
        if (!Byte(kind)) return false;
        if (kind == kNumberNode) {
            double ignored = 0;
            return Double(ignored);
        }
        // The limit bounds the recursion on damaged input. Decode starts at depth 1, so objects
        // are accepted down to depth 15; a number one level deeper still passes, being handled
        // above.
        if (kind != kObjectNode || depth >= kMaxDepth) return false;
        std::int32_t count = 0;
        if (!Int32(count) || count < 0) return false;
        for (std::int32_t i = 0; i < count; ++i) {
            std::string_view key;
            if (!String(key) || !SkipNode(depth + 1)) return false;
        }
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

bool ReadCaches(Reader& reader, std::vector<CacheIndexEntry>& entries) {
    std::uint8_t kind = 0;
    std::int32_t count = 0;
    if (!reader.Byte(kind) || kind != kObjectNode || !reader.Int32(count) || count < 0) return false;
    // Should "caches" occur twice, the later one replaces the earlier.
    entries.clear();
    // The count is not trusted for reserving memory: a count larger than the data simply fails at
    // the first missing entry.
    for (std::int32_t i = 0; i < count; ++i) {
        std::string_view key;
        std::uint8_t child = 0;
        double expiry = 0;
        if (!reader.String(key) || !reader.Byte(child) || child != kNumberNode || !reader.Double(expiry)) {
            return false;
        }
        // Read back as a whole number of seconds; anything a 32-bit count cannot hold is damage.
        if (!std::isfinite(expiry) || expiry < std::numeric_limits<std::int32_t>::min() ||
            expiry > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        entries.push_back({std::string(key), static_cast<std::int32_t>(expiry)});
    }
    return true;
}

}  // namespace

std::string CacheIndexCodec::Encode(const std::vector<CacheIndexEntry>& entries) {
    std::string out;
    out.push_back(static_cast<char>(kObjectNode));
    // The outer object has one member, "caches". With no entries the result is 17 bytes, and each
    // entry with a 32-character key adds 42: 1 + 32 for the key, 1 + 8 for the number.
    PutInt32(out, 1);
    PutString(out, kCaches);
    out.push_back(static_cast<char>(kObjectNode));
    PutInt32(out, static_cast<std::uint32_t>(entries.size()));
    for (const CacheIndexEntry& entry : entries) {
        PutString(out, entry.key);
        PutNumber(out, entry.expiry);
    }
    return out;
}

std::optional<std::vector<CacheIndexEntry>> CacheIndexCodec::Decode(std::string_view bytes) {
    Reader reader(bytes);
    std::uint8_t kind = 0;
    std::int32_t count = 0;
    if (!reader.Byte(kind) || kind != kObjectNode || !reader.Int32(count) || count < 0) return std::nullopt;
    std::vector<CacheIndexEntry> entries;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string_view name;
        if (!reader.String(name)) return std::nullopt;
        const bool read = name == kCaches ? ReadCaches(reader, entries) : reader.SkipNode(1);
        if (!read) return std::nullopt;
    }
    if (!reader.AtEnd()) return std::nullopt;
    return entries;
}

}  // namespace jigsaw
