/*
 * Looks up a picture's MIME type by cutting the extension off its path, lowering its case and
 * searching a fixed table built on first use.
 */
#include "net/ContentTypeUtil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace jigsaw {

const std::map<std::string, std::string, std::less<>>& ContentTypeUtil::MimeTypes() {
    static const std::map<std::string, std::string, std::less<>> types = {
        {"jpe", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"jpg", "image/jpeg"},
        {"png", "image/png"},
    };
    return types;
}

std::string ContentTypeUtil::GetFileContentType(std::string_view path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // "photo" yields an empty extension and "photo." yields just ".", so both stop here.
    if (extension.size() < 2) return "";
    extension.erase(0, 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto found = MimeTypes().find(extension);
    return found == MimeTypes().end() ? "" : found->second;
}

}  // namespace jigsaw
