#pragma once
// One section of a multipart form body: a named field, or a file when it has a file name.
#include <string>

namespace engine {

struct MultipartFormSection {
    std::string name;
    /// The section's bytes.
    std::string data;
    /// Empty: a plain field; else the section is sent as a file of that name.
    std::string fileName;
    /// Empty: the transport's default for the kind of section.
    std::string contentType;
};

}  // namespace engine
