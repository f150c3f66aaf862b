/*
 * Finds a picture's format and size from its first bytes, so that it can be refused before
 * decoding. Read picks the PNG, JPEG or SVG reader by the leading bytes, and ReadBytes and
 * ReadFile feed into it. The readers do not throw for a bad picture: they return a header whose
 * damage text says what is wrong. Problem reports that text first, then checks the size from
 * DecodedSize against the limits; an empty answer means the picture passes.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// Bounds the text kept in memory while looking for the root element; an SVG whose root tag has not
// ended by then is refused.
constexpr std::size_t kSvgScanBytes = 256 * 1024;
// Far past any limit, and small enough that products of two never overflow.
constexpr double kSizeCeiling = 1e12;

// Each byte is widened to unsigned before shifting, as a high first byte would not fit a signed
// int. The bytes 00 00 02 80 give 640.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

ImageHeader Damaged(ImageFormat format, std::string why) {
    ImageHeader header;
    header.format = format;
    header.damage = std::move(why);
    return header;
}

ImageHeader ReadPng(std::istream& in) {
    // Signature (already read), then the IHDR chunk: length 13, "IHDR", width, height.
    std::array<unsigned char, 16> chunk{};
    // The sixteen bytes hold the length at 0, the chunk name at 4, the width at 8 and the height
    // at 12.
    in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());
    if (in.gcount() != static_cast<std::streamsize>(chunk.size()))
        return Damaged(ImageFormat::Png, "truncated PNG header");
    if (BigEndian32(chunk.data()) != 13 || std::string_view(reinterpret_cast<char*>(&chunk[4]), 4) != "IHDR")
        return Damaged(ImageFormat::Png, "PNG without an IHDR header");
    ImageHeader header;
    header.format = ImageFormat::Png;
    header.width = BigEndian32(&chunk[8]);
    header.height = BigEndian32(&chunk[12]);
    return header;
}

bool IsFrameMarker(int marker) {
    // SOF0-3, 5-7, 9-11, 13-15: baseline, extended, progressive, lossless, hierarchical and their
    // arithmetic-coded forms. C4, C8 and CC are other tables that share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageHeader ReadJpeg(std::istream& in) {
    // After SOI: segments "FF marker [length payload]" until the frame header. Bytes between
    // segments are skipped, as the decoder itself tolerates them.
    for (;;) {
        // Moves to the next 0xFF and then past the whole run of them, since a marker may be
        // preceded by several fill bytes.
        int byte = in.get();
        while (byte != EOF && byte != 0xFF) byte = in.get();
        while (byte == 0xFF) byte = in.get();
        if (byte == EOF) return Damaged(ImageFormat::Jpeg, "truncated JPEG: no frame header");
        const int marker = byte;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no payload
        // At the end of the image or the start of scan data no frame header can follow, so the
        // search stops.
        if (marker == 0xD9 || marker == 0xDA)
            return Damaged(ImageFormat::Jpeg, "JPEG without a frame header");
        std::array<unsigned char, 2> lengthBytes{};
        in.read(reinterpret_cast<char*>(lengthBytes.data()), 2);
        if (in.gcount() != 2) return Damaged(ImageFormat::Jpeg, "truncated JPEG: no frame header");
        const int length = (lengthBytes[0] << 8) | lengthBytes[1];
        // The length counts its own two bytes, so a smaller value is impossible and would make the
        // skip below negative.
        if (length < 2) return Damaged(ImageFormat::Jpeg, "damaged JPEG segment");
        if (IsFrameMarker(marker)) {
            std::array<unsigned char, 5> frame{};  // precision, height, width
            in.read(reinterpret_cast<char*>(frame.data()), frame.size());
            if (length < 2 + 5 || in.gcount() != static_cast<std::streamsize>(frame.size()))
                return Damaged(ImageFormat::Jpeg, "truncated JPEG frame header");
            ImageHeader header;
            header.format = ImageFormat::Jpeg;
            // Height comes before width here, high byte first: 04 38 is 1080.
            header.height = (frame[1] << 8) | frame[2];
            header.width = (frame[3] << 8) | frame[4];
            return header;
        }
        // Skipping past the end of the file is caught by the next get, which returns EOF and ends
        // the loop.
        in.ignore(length - 2);
    }
}

// A length as the SVG rasteriser reads it, in pixels at 96 per inch; 0 when absent, relative
// (percent) or not a positive number.
double SvgLength(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || !std::isfinite(value) || value <= 0) return 0;
    // Whatever follows the number is the unit. In "2em" the "e" starts no valid exponent, so the
    // number ends at 2 and the result is 32 pixels.
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
    // Font-relative units use fixed sizes, because no font is known here.
    static constexpr std::pair<std::string_view, double> kUnits[] = {
        {"", 1},           {"px", 1},  {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4},
        {"cm", 96 / 2.54}, {"in", 96}, {"em", 16},        {"ex", 8},
    };
    for (const auto& [name, scale] : kUnits)
        if (unit == name) return std::min(value * scale, kSizeCeiling);
    // An unlisted unit, such as the percent sign in "100%", counts as no length, and ReadSvg falls
    // back to the view box.
    return 0;
}

// The width and height of a view box "min-x min-y width height" (commas or spaces between).
std::pair<double, double> SvgViewBox(std::string_view text) {
    std::array<double, 4> numbers{};
    std::size_t found = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (found < numbers.size()) {
        while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
        if (p < end && *p == '+') ++p;
        const auto [next, ec] = std::from_chars(p, end, numbers[found]);
        // All four numbers must be readable: "0 0 24 12" gives 24 and 12, while "0 0 24" gives no
        // size at all.
        if (ec != std::errc()) return {0, 0};
        p = next;
        ++found;
    }
    // from_chars also accepts "inf" and "nan", so these are turned into 0 here along with negative
    // sides.
    auto usable = [](double v) { return std::isfinite(v) && v > 0 ? std::min(v, kSizeCeiling) : 0.0; };
    return {usable(numbers[2]), usable(numbers[3])};
}

// The value of attribute `name` inside the start tag `tag`, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so "width" is not found inside "stroke-width".
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t p = at + name.size();
        // Moves on before any check, so each continue resumes behind this match and the loop
        // cannot stall.
        at = p;
        if (!startsWord) continue;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        // The value ends at the same kind of quote that opened it; the other kind may appear
        // inside.
        const std::size_t close = tag.find(tag[p], p + 1);
        if (close == std::string_view::npos) return {};
        return tag.substr(p + 1, close - p - 1);
    }
    return {};
}

// Whole pixels covering a length, forgiving the last bits of a unit conversion (2.54cm is 96 px).
std::int64_t RoundUp(double length) {
    // 96.0000001 stays 96, while 96.2 becomes 97. kSizeCeiling keeps the lengths passed in well
    // within 64 bits.
    return static_cast<std::int64_t>(std::ceil(length - 1e-6));
}

ImageHeader ReadSvg(std::string_view text) {
    const ImageHeader foreign = Damaged(ImageFormat::Unknown, "not a PNG, JPEG or SVG picture");
    // A UTF-8 byte order mark may stand before the first tag.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '<') return foreign;
    std::size_t at = 0;
    for (;;) {
        // Looks past an XML declaration or doctype for the root. The character after the name is
        // checked so that a longer name beginning with "svg" does not match.
        at = text.find("<svg", at);
        if (at == std::string_view::npos) return foreign;
        const std::size_t after = at + 4;
        if (after < text.size() && (std::isspace(static_cast<unsigned char>(text[after])) ||
                                    text[after] == '>' || text[after] == '/'))
            break;
        at = after;
    }
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return Damaged(ImageFormat::Svg, "SVG root element not closed");
    const std::string_view tag = text.substr(at, close - at);
    const auto [boxWidth, boxHeight] = SvgViewBox(Attribute(tag, "viewBox"));
    double width = SvgLength(Attribute(tag, "width"));
    double height = SvgLength(Attribute(tag, "height"));
    // Each side falls back by itself: width="100%" with a height of 50 and a view box 24 wide
    // gives 24 x 50. A side still at 0 is settled in DecodedSize.
    if (width <= 0) width = boxWidth;
    if (height <= 0) height = boxHeight;
    ImageHeader header;
    header.format = ImageFormat::Svg;
    header.width = RoundUp(width);
    header.height = RoundUp(height);
    return header;
}

}  // namespace

ImageHeader ImageHeader::Read(std::istream& in) {
    std::array<unsigned char, 8> magic{};
    in.read(reinterpret_cast<char*>(magic.data()), magic.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    static constexpr std::array<unsigned char, 8> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == kPng.size() && magic == kPng) return ReadPng(in);
    if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
        // The third byte opens the first segment's marker.
        in.clear();
        // Eight bytes were taken, but ReadJpeg starts right after the two-byte SOI, so the stream
        // must be seekable. Without the clear, a file shorter than eight bytes would still carry
        // the failure of that read, and the seek would fail.
        in.seekg(2);
        if (!in) return Damaged(ImageFormat::Jpeg, "truncated JPEG");
        return ReadJpeg(in);
    }
    // The bytes already read become the start of the text, so this path needs no seek.
    std::string text(reinterpret_cast<const char*>(magic.data()), got);
    std::array<char, 4096> chunk{};
    while (text.size() < kSvgScanBytes && in) {
        in.read(chunk.data(),
                static_cast<std::streamsize>(std::min(chunk.size(), kSvgScanBytes - text.size())));
        // The last read usually comes up short and ends the loop, but gcount still gives the bytes
        // it did deliver.
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return ReadSvg(text);
}

ImageHeader ImageHeader::ReadBytes(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    return Read(in);
}

ImageHeader ImageHeader::ReadFile(const std::filesystem::path& file) {
    // With an error code the check returns false for a missing file instead of throwing.
    std::error_code ec;
    // A device or a pipe could be endless or block the game; only plain files are pictures.
    if (!std::filesystem::is_regular_file(file, ec))
        return Damaged(ImageFormat::Unknown, "not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Damaged(ImageFormat::Unknown, "cannot be opened");
    return Read(in);
}

void ImageHeader::DecodedSize(int boxWidth, int boxHeight, std::int64_t& outWidth,
                              std::int64_t& outHeight) const {
    outWidth = width;
    outHeight = height;
    if (format != ImageFormat::Svg) return;
    // A drawing with one known side is taken as square; with neither, it gets the default side.
    std::int64_t ownWidth = width > 0 ? width : height;
    std::int64_t ownHeight = height > 0 ? height : width;
    if (ownWidth <= 0) ownWidth = ownHeight = kDefaultSvgSide;
    // The rasteriser scales the drawing to fit the box, keeping its proportions.
    if (boxWidth > 0 && boxHeight > 0) {
        // With both sides given the whole box counts as the size, whatever the drawing's
        // proportions.
        outWidth = boxWidth;
        outHeight = boxHeight;
    } else if (boxWidth > 0) {
        outWidth = boxWidth;
        // A 300 x 200 drawing fitted to width 100 comes to 66.67 and is rounded up to 67; a very
        // flat one keeps at least one row.
        outHeight = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(std::ceil(static_cast<double>(ownHeight) * boxWidth / ownWidth)));
    } else if (boxHeight > 0) {
        outHeight = boxHeight;
        outWidth = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(std::ceil(static_cast<double>(ownWidth) * boxHeight / ownHeight)));
    } else {
        outWidth = ownWidth;
        outHeight = ownHeight;
    }
}

std::string ImageHeader::Problem(int boxWidth, int boxHeight) const {
    // A damaged header has no usable size, so its reason goes out before any size check.
    if (!damage.empty()) return damage;
    std::int64_t w = 0;
    std::int64_t h = 0;
    DecodedSize(boxWidth, boxHeight, w, h);
    if (w <= 0 || h <= 0)
        return "picture without pixels (" + std::to_string(w) + " x " + std::to_string(h) + ")";
    // The sides are tested first, so the product is formed only when both are within kMaxSide.
    if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
        return "picture too large: " + std::to_string(w) + " x " + std::to_string(h) + " pixels (at most " +
               std::to_string(kMaxSide) + " a side and " + std::to_string(kMaxPixels / (1024 * 1024)) +
               " megapixels)";
    }
    return {};
}

}  // namespace engine
