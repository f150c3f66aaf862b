/*
 * Looks up packaged text assets by name without extension, and unpacks text whose UTF-16 bytes are
 * themselves UTF-8 data. The unpacking decodes the input to code points, trims them, lays them out
 * as little-endian UTF-16, drops a short prefix and decodes what remains. The helpers share no
 * state and replace malformed input instead of failing.
 */
#include "storage/FileUtils.h"

#include <string_view>

#include "engine/core/AssetPath.h"

namespace jigsaw {
namespace {

constexpr std::string_view kTextAssetExtensions[] = {".txt",  ".json", ".bytes", ".csv", ".xml",
                                                     ".html", ".htm",  ".yaml",  ".fnt"};

constexpr char32_t kReplacement = 0xFFFD;

bool InRange(unsigned char c, unsigned lo, unsigned hi) {
    return c >= lo && c <= hi;
}

// UTF-8 to code points. Each maximal run of a malformed sequence becomes one U+FFFD, the way the
// platform's own decoders count them, so "\xE2\x82" is one replacement and "\xFF\xFF" two.
std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        int length = 0;
        unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        char32_t cp = 0;
        // C0 and C1 could only begin overlong two-byte forms, so they fall to the last branch with
        // stray continuation bytes and F5 to FF.
        if (InRange(lead, 0xC2, 0xDF)) {
            length = 2;
            cp = lead & 0x1F;
        } else if (InRange(lead, 0xE0, 0xEF)) {
            length = 3;
            cp = lead & 0x0F;
            if (lead == 0xE0) lo = 0xA0;  // no overlong forms
            if (lead == 0xED) hi = 0x9F;  // no surrogates
        } else if (InRange(lead, 0xF0, 0xF4)) {
            length = 4;
            cp = lead & 0x07;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < length; ++k, ++j) {
            // The 0 stands in past the end of the input, so a truncated sequence is never read out
            // of bounds.
            const unsigned char c = j < bytes.size() ? static_cast<unsigned char>(bytes[j]) : 0;
            if (j >= bytes.size() || !InRange(c, k == 1 ? lo : 0x80, k == 1 ? hi : 0xBF)) {
                complete = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        out += complete ? cp : kReplacement;
        // After a failure j is at the byte that did not fit, which is then decoded as a new lead:
        // E2 41 gives U+FFFD followed by 'A'. Since j starts at i + 1, the loop moves forward even
        // when the second byte is wrong.
        i = j;
    }
    return out;
}

// Expects code points up to U+10FFFF without surrogates, which is what DecodeUtf8 produces;
// nothing is checked here. U+20AC becomes E2 82 AC.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string Utf16LittleEndian(std::u32string_view text) {
    std::string out;
    auto unit = [&out](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (char32_t cp : text) {
        if (cp < 0x10000) {
            unit(cp);
        } else {
            // Code points above U+FFFF need a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // giving D83D and DE00, written as 3D D8 00 DE.
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// The white space a trim removes: the Unicode space separators, line and paragraph separators, and
// the control characters tab to carriage return and next line.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

bool FileUtils::FileExists(const std::string& path) {
    // The name comes from the caller; it must stay inside the packaged assets whatever it holds.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    // Normalizing has already folded inner "..", so "a/../b" is "b" and a path that climbs out
    // must begin with "..". A root name is tested separately because on Windows "C:x" has one
    // without being absolute. A name ending in a slash has no filename to extend.
    if (path.empty() || relative.is_absolute() || relative.has_root_name() || relative.empty() ||
        *relative.begin() == ".." || !relative.has_filename())
        return false;
    const std::filesystem::path base = engine::AssetPath::Get() / relative;
    std::error_code ec;
    for (std::string_view extension : kTextAssetExtensions) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces, so "level.1" is tried as "level.1.txt".
        candidate += extension;
        // The error_code form does not throw; a candidate that cannot be examined counts as
        // absent.
        if (std::filesystem::is_regular_file(candidate, ec)) return true;
    }
    return false;
}

std::string FileUtils::GetReContent(const std::string& text) {
    std::u32string chars = DecodeUtf8(text);
    std::size_t first = 0, last = chars.size();
    while (first < last && IsWhiteSpace(chars[first])) ++first;
    while (last > first && IsWhiteSpace(chars[last - 1])) --last;
    // Trimming worked on whole code points, so multi-byte spaces such as U+3000 are removed too.
    // Text of nothing but white space leaves no bytes.
    const std::string bytes = Utf16LittleEndian(std::u32string_view(chars).substr(first, last - first));
    if (bytes.empty()) return {};
    // Non-empty output holds at least two bytes, so the skip stays within it. U+4101 gives 01 41
    // and yields "A"; "AB" gives 41 00 42 00 and yields "B" followed by a NUL.
    const std::size_t skip = bytes[0] == 1 ? 1 : 2;
    return EncodeUtf8(DecodeUtf8(std::string_view(bytes).substr(skip)));
}

}  // namespace jigsaw
