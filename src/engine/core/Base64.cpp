#include "engine/core/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace engine {

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX / 4 * 3))
        return {};  // beyond what OpenSSL takes in one call
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // EVP_DecodeBlock tolerates surrounding blanks and answers padding as zero bytes; be strict
    // about the length and count the padding off ourselves.
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    if (text.empty()) return std::string();
    size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (text[i] == '=') return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0 || static_cast<size_t>(written) != bytes.size()) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine
