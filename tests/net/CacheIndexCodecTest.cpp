// The cache index file's binary node form: a known map gives exactly the bytes of the golden file
// (written by hand from the format), reads back to the same map, and every kind of damage reads as
// no index rather than a wrong one.
#include "net/CacheIndexCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using jigsaw::CacheIndexCodec;
using jigsaw::CacheIndexEntry;

// Encodes and decodes cache index entries, each a key with its expiry, and compares the bytes with
// a golden file and with strings put together by hand. A map node is the byte 2, a four-byte count
// with the low byte first, and then its members, each a length-prefixed name followed by a value
// node; a number node is the byte 4 and a double. Decode returns an empty list for an index
// without entries but nullopt for damaged bytes, and the tests keep these two results apart.
const std::vector<CacheIndexEntry> kKnownMap = {
    {"0123456789abcdef0123456789abcdef", 1700000000},
    {"ffffffffffffffffffffffffffffffff", 1700003600},
    {"00000000000000000000000000000000", -5},
};

std::string Golden() {
    return testing_support::TempFolder::Read(std::filesystem::path(JIGSAW_NET_GOLDEN_DIR) / "dic");
}

// Copies the double's bytes as they lie in memory, to follow the kind byte 4 in the hand-built
// nodes.
std::string Double(double value) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

TEST(CacheIndexCodecTest, AKnownMapIsWrittenAsTheGoldenBytes) {
    const std::string golden = Golden();
    // The size follows from the format: 17 bytes up to the first entry, then three entries of 1
    // length byte, 32 key bytes, 1 kind byte and 8 bytes of double, 17 + 3 * 42 = 143.
    ASSERT_EQ(golden.size(), 143u);
    EXPECT_EQ(CacheIndexCodec::Encode(kKnownMap), golden);
    EXPECT_EQ(CacheIndexCodec::Decode(golden), kKnownMap);
}

TEST(CacheIndexCodecTest, AnEmptyMapAndLongKeys) {
    const std::string empty = CacheIndexCodec::Encode({});
    // The explicit length 17 is needed because the literal contains zero bytes. "caches" stands in
    // a literal of its own, since the hex escape before it would otherwise take in the letters
    // "ca" as digits.
    EXPECT_EQ(empty, std::string("\x02\x01\x00\x00\x00\x06"
                                 "caches"
                                 "\x02\x00\x00\x00\x00",
                                 17));
    EXPECT_EQ(CacheIndexCodec::Decode(empty), std::vector<CacheIndexEntry>{});

    // A length past 127 takes two bytes, low seven bits first.
    const std::vector<CacheIndexEntry> longKey = {{std::string(300, 'k'), 7}};
    const std::string bytes = CacheIndexCodec::Encode(longKey);
    // The key's length follows the 17 header bytes. 300 is 2 * 128 + 44, so the first byte is 44
    // with the high bit set, 0xAC, and the second is 2.
    EXPECT_EQ(bytes.substr(17, 2), std::string("\xAC\x02", 2));
    EXPECT_EQ(CacheIndexCodec::Decode(bytes), longKey);
}

TEST(CacheIndexCodecTest, OtherMembersAreSkippedAndAMissingCachesMemberIsAnEmptyIndex) {
    // {"other": {"x": 1}, "caches": {"k": 2}}
    const std::string withOther = std::string("\x02\x02\x00\x00\x00", 5) + "\x05other" +
                                  std::string("\x02\x01\x00\x00\x00", 5) + "\x01x" + "\x04" + Double(1) +
                                  "\x06"
                                  "caches" +
                                  std::string("\x02\x01\x00\x00\x00", 5) + "\x01k" + "\x04" + Double(2.9);
    // The nested map under "other" must be passed over completely for the reader to land on
    // "caches". The expiry 2.9 is cut to 2, not rounded.
    EXPECT_EQ(CacheIndexCodec::Decode(withOther), (std::vector<CacheIndexEntry>{{"k", 2}}));
    const std::string noCaches = std::string("\x02\x01\x00\x00\x00", 5) + "\x01n" + "\x04" + Double(1);
    EXPECT_EQ(CacheIndexCodec::Decode(noCaches), std::vector<CacheIndexEntry>{});
}

TEST(CacheIndexCodecTest, DamagedBytesAreNoIndex) {
    const std::string golden = Golden();
    // A root map whose single member is named "caches"; the cases below append the value node to
    // it, damaged in different ways.
    const std::string header = std::string("\x02\x01\x00\x00\x00\x06", 6) + "caches";
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty file", ""},
        {"truncated in the middle of an expiry", golden.substr(0, golden.size() - 3)},
        {"truncated after the count", golden.substr(0, 14)},
        {"a byte too many", golden + "x"},
        {"root is a number", "\x04" + Double(1)},
        {"unknown node kind", header + std::string("\x02\x01\x00\x00\x00\x01k\x03\x01v", 10)},
        {"caches is a number", header + "\x04" + Double(1)},
        {"negative count", std::string("\x02\xff\xff\xff\xff", 5)},
        {"huge count, few bytes", header + std::string("\x02\xff\xff\xff\x7f", 5)},
        {"string longer than the file", header + std::string("\x02\x01\x00\x00\x00\x7fk", 7)},
        {"endless length prefix",
         header + std::string("\x02\x01\x00\x00\x00\xff\xff\xff\xff\xff\xff\x01", 12)},
        {"expiry is not a number", header + std::string("\x02\x01\x00\x00\x00\x01k\x04", 8) +
                                       Double(std::numeric_limits<double>::quiet_NaN())},
        {"expiry past 32 bits", header + std::string("\x02\x01\x00\x00\x00\x01k\x04", 8) + Double(1e12)},
    };
    // Nesting deeper than any index we write.
    std::string deep;
    // Each turn adds a map with one member "n" whose value is the next map, so with the outer "o"
    // there are 101 maps inside one another.
    for (int i = 0; i < 100; ++i) deep += std::string("\x02\x01\x00\x00\x00\x01n", 7);
    cases.push_back({"deep nesting", std::string("\x02\x01\x00\x00\x00\x01o", 7) + deep});
    for (const Case& c : cases) EXPECT_EQ(CacheIndexCodec::Decode(c.bytes), std::nullopt) << c.what;
}

}  // namespace
