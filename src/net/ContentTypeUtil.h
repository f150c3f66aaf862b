#pragma once
// MIME types of picture files by their extension, for uploads.
#include <map>
#include <string>
#include <string_view>

namespace jigsaw {

class ContentTypeUtil {
public:
    /// Extension without its dot (lower case) → MIME type.
    static const std::map<std::string, std::string, std::less<>>& MimeTypes();
    /// The MIME type of the file's extension (letter case ignored); "" for a path without an
    /// extension and for an extension the table does not know.
    static std::string GetFileContentType(std::string_view path);
};

}  // namespace jigsaw
