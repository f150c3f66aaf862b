#pragma once
// Describes one request to the API server: base URL, path segments, query parameters and headers
// (both kept in the order they were added), the body and the method. Every setter answers the
// builder so calls chain; Build makes the URL.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/net/MultipartFormSection.h"
#include "net/HttpMethod.h"

namespace jigsaw {

class HttpClientBuilder {
public:
    /// Entries in the order they were added: (name, value's text form).
    using OrderedMap = std::vector<std::pair<std::string, std::string>>;

    std::string baseUrl;
    std::vector<std::string> paths;
    OrderedMap parameters;
    OrderedMap headers;
    std::string body;
    std::vector<engine::MultipartFormSection> multiPartBodyData;
    std::string uploadBytes;
    HttpMethod httpMethod = HttpMethod::Get;
    std::string contentType = "application/json";

    /// The API server's base URL (the registry's domain setting).
    HttpClientBuilder();
    explicit HttpClientBuilder(std::string baseUrl);

    HttpClientBuilder& Path(std::string path);
    /// Throws std::invalid_argument when `key` is already a parameter.
    template <typename T>
    HttpClientBuilder& Param(std::string key, const T& value) {
        return AddParam(std::move(key), TextOf(value));
    }
    HttpClientBuilder& Body(std::string body);
    HttpClientBuilder& Bytes(std::string bytes);
    HttpClientBuilder& Method(HttpMethod method);
    /// Empty: no "Content-Type" header is sent.
    HttpClientBuilder& ContentType(std::string contentType);
    /// Throws std::invalid_argument when `field` is already a header.
    template <typename T>
    HttpClientBuilder& Header(std::string field, const T& value) {
        return AddHeader(std::move(field), TextOf(value));
    }
    HttpClientBuilder& MultiPartBody(engine::MultipartFormSection section);

    /// Base URL, "/" and each path segment, then "?" and the parameters joined by "&", nothing
    /// escaped. With `isIgnoreVid` the "vid" parameter is left out (the "?" stays), which makes
    /// the request's cache identity.
    std::string Build(bool isIgnoreVid) const;

    /// The text form of a value: text as it is, flags as "True"/"False", numbers in decimal.
    template <typename T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else {
            return std::string(std::string_view(value));
        }
    }

private:
    HttpClientBuilder& AddParam(std::string key, std::string value);
    HttpClientBuilder& AddHeader(std::string field, std::string value);
};

}  // namespace jigsaw
