/*
 * Collects the parts of a request and joins them into a URL on demand. Path, parameter, header and
 * form section calls add to what is there, while the body, bytes, method and content type setters
 * replace the earlier value. Build changes nothing, so it can be called repeatedly, once for
 * sending and once for a cache identity.
 */
#include "net/HttpClientBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "core/Reg.h"

namespace jigsaw {
namespace {

// Scans the list because it is kept in insertion order, not sorted. Names compare exactly, so
// "vid" and "Vid" are two entries. The check comes before the insertion, so a throw leaves the
// list unchanged.
void AddUnique(HttpClientBuilder::OrderedMap& map, std::string key, std::string value, const char* what) {
    if (std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; })) {
        throw std::invalid_argument(std::string("An item with the same key has already been added to the ") +
                                    what + ": " + key);
    }
    map.emplace_back(std::move(key), std::move(value));
}

}  // namespace

HttpClientBuilder::HttpClientBuilder() : HttpClientBuilder(Core::Reg::Domain()) {}

HttpClientBuilder::HttpClientBuilder(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

HttpClientBuilder& HttpClientBuilder::Path(std::string path) {
    paths.push_back(std::move(path));
    return *this;
}

HttpClientBuilder& HttpClientBuilder::AddParam(std::string key, std::string value) {
    AddUnique(parameters, std::move(key), std::move(value), "parameters");
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Body(std::string text) {
    body = std::move(text);
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Bytes(std::string bytes) {
    uploadBytes = std::move(bytes);
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Method(HttpMethod method) {
    httpMethod = method;
    return *this;
}

HttpClientBuilder& HttpClientBuilder::ContentType(std::string type) {
    contentType = std::move(type);
    return *this;
}

HttpClientBuilder& HttpClientBuilder::AddHeader(std::string field, std::string value) {
    AddUnique(headers, std::move(field), std::move(value), "headers");
    return *this;
}

HttpClientBuilder& HttpClientBuilder::MultiPartBody(engine::MultipartFormSection section) {
    multiPartBodyData.push_back(std::move(section));
    return *this;
}

// With base B, path "a" and parameters x=1, vid=7, y=2 this gives B/a?x=1&vid=7&y=2, or
// B/a?x=1&y=2 when "vid" is ignored. The order of adding shows in the result, so the same
// parameters added in another order make a different URL.
std::string HttpClientBuilder::Build(bool isIgnoreVid) const {
    std::string url = baseUrl;
    for (const std::string& path : paths) {
        url += '/';
        url += path;
    }
    if (parameters.empty()) return url;
    url += '?';
    // Tracks whether a parameter has been written, not the position, so a skipped "vid" in front
    // leaves no stray "&".
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (isIgnoreVid && key == "vid") continue;
        if (!first) url += '&';
        first = false;
        url += key;
        url += '=';
        url += value;
    }
    return url;
}

}  // namespace jigsaw
