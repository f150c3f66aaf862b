#pragma once
// Names a picture by its content: the SHA-256 of its file's bytes, so that the same photo found
// again under another name or in another folder is known as the same picture.
#include <filesystem>
#include <string>
#include <string_view>

namespace jigsaw {

class PictureFingerprint {
public:
    /// The digest of `bytes` as 64 lower-case hex digits.
    static std::string Of(std::string_view bytes);
    /// The digest of the file's bytes, read in pieces; empty when it cannot be read.
    static std::string OfFile(const std::filesystem::path& file);
};

}  // namespace jigsaw
