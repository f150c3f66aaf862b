/*
 * Computes SHA-256 through OpenSSL, either in one call over bytes in memory or piece by piece over
 * a file, and writes it as lower-case hex. Any failure gives an empty string, so callers must test
 * for that before using the result as a name.
 */
#include "pictures/PictureFingerprint.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <vector>

namespace jigsaw {

namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// High half first: the byte 0xa7 becomes "a7". OwnPictureFiles accepts and decodes lower-case
// digits only, so the case matters.
std::string Hex(const unsigned char* digest, unsigned int length) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

}  // namespace

std::string PictureFingerprint::Of(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    return Hex(digest, length);
}

// In pieces: a photo can be a few hundred megabytes, and only its digest is needed.
std::string PictureFingerprint::OfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return {};
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const std::streamsize got = in.gcount();
        // The last read usually comes up short and sets the fail state, yet its bytes count; they
        // are hashed before the loop tests the stream.
        if (got > 0 && EVP_DigestUpdate(context.get(), chunk.data(), static_cast<std::size_t>(got)) != 1)
            return {};
    }
    // Reaching the end is normal; only bad() marks a real read error, whose partial digest must
    // not name a picture.
    if (in.bad()) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return {};
    return Hex(digest, length);
}

}  // namespace jigsaw
