#pragma once
// Picture files that lie about their size or stop short, made in memory for the picture-limit
// tests: real PNG, JPEG and SVG structure, no real pixels.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class HostilePictures {
public:
    /// A well-formed PNG chunk (length, type, data, CRC).
    static std::string PngChunk(const std::string& type, const std::string& data) {
        std::string chunk = BigEndian32(static_cast<std::uint32_t>(data.size())) + type + data;
        const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.data() + 4),
                                static_cast<uInt>(chunk.size() - 4));
        return chunk + BigEndian32(static_cast<std::uint32_t>(crc));
    }

    /// A complete PNG whose header says width x height (8-bit grey) but whose pixel data holds a
    /// single empty row: tens of bytes that ask a careless decoder for width x height of memory.
    static std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
        return Signature() + Ihdr(width, height, 8) + PngChunk("IDAT", Deflate(std::string(2, '\0'))) +
               PngChunk("IEND", "");
    }

    /// A genuine, fully decodable black PNG of width x height at one bit a pixel. Its rows are
    /// deflated a block at a time, so even 30000 x 30000 costs a fraction of a second and ~100 KB.
    static std::string BlackPng(std::uint32_t width, std::uint32_t height) {
        const std::size_t row = 1 + (width + 7) / 8;
        z_stream z{};
        deflateInit(&z, Z_BEST_SPEED);
        const std::string rows(row * 256, '\0');
        std::string out;
        std::vector<unsigned char> buffer(1 << 16);
        for (std::uint32_t done = 0; done < height;) {
            const std::uint32_t n = std::min<std::uint32_t>(256, height - done);
            done += n;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rows.data()));
            z.avail_in = static_cast<uInt>(row * n);
            const int flush = done == height ? Z_FINISH : Z_NO_FLUSH;
            do {
                z.next_out = buffer.data();
                z.avail_out = static_cast<uInt>(buffer.size());
                deflate(&z, flush);
                out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
            } while (z.avail_out == 0);
        }
        deflateEnd(&z);
        return Signature() + Ihdr(width, height, 1) + PngChunk("IDAT", out) + PngChunk("IEND", "");
    }

    /// A JPEG's markers up to and including a frame header of width x height (SOF0 baseline, SOF2
    /// progressive...), after an APP0 segment and `padding` bytes of APP1 (an Exif block).
    static std::string JpegHeader(std::uint16_t width, std::uint16_t height, unsigned char frameMarker = 0xC0,
                                  std::size_t padding = 0) {
        std::string jpeg = "\xFF\xD8";
        jpeg += Segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
        if (padding > 0) jpeg += Segment(0xE1, std::string(padding, 'x'));
        // Precision 8, the size, then one component: id 1, no subsampling, quantisation table 0.
        const std::string frame =
            "\x08" + BigEndian16(height) + BigEndian16(width) + std::string("\x01\x01\x11\x00", 4);
        return jpeg + Segment(frameMarker, frame);
    }

    /// An SVG whose root element carries these attributes, drawing one rectangle.
    static std::string Svg(const std::string& rootAttributes) {
        return "<svg xmlns='http://www.w3.org/2000/svg' " + rootAttributes +
               "><rect width='10' height='10' fill='#ff0000'/></svg>";
    }

    static std::string BigEndian32(std::uint32_t v) {
        return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                static_cast<char>(v)};
    }
    static std::string BigEndian16(std::uint16_t v) {
        return {static_cast<char>(v >> 8), static_cast<char>(v)};
    }

private:
    static std::string Signature() { return "\x89PNG\r\n\x1a\n"; }
    static std::string Ihdr(std::uint32_t width, std::uint32_t height, char bitDepth) {
        return PngChunk("IHDR", BigEndian32(width) + BigEndian32(height) + std::string{bitDepth, 0, 0, 0, 0});
    }
    static std::string Segment(unsigned char marker, const std::string& payload) {
        return std::string{'\xFF', static_cast<char>(marker)} +
               BigEndian16(static_cast<std::uint16_t>(payload.size() + 2)) + payload;
    }
    static std::string Deflate(const std::string& data) {
        uLongf size = compressBound(static_cast<uLong>(data.size()));
        std::string out(size, '\0');
        compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uLong>(data.size()));
        out.resize(size);
        return out;
    }
};

}  // namespace testing_support
