#pragma once
// The base of every request to the game's API server. A derived request fills a builder and calls
// SendRequest: the answer comes from the response cache when allowed and present, else the request
// goes out through an HttpClient with the host's "Basic-Info" header. A response is unwrapped
// (Base64, the scrambling codec, the JSON envelope with "code" and "msg"), cached when asked, and
// reported through the callbacks. Made with std::make_shared: the request keeps itself alive until
// its client is done.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/WeakRef.h"
#include "net/HttpClient.h"
#include "net/HttpClientBuilder.h"

namespace engine {
class GameObject;
}

namespace jigsaw {

class BaseAPI : public std::enable_shared_from_this<BaseAPI> {
public:
    virtual ~BaseAPI() = default;

    /// The client of the request in flight (empty once it is done).
    engine::WeakRef<HttpClient> httpClient;
    /// The decoded response JSON text (the whole envelope).
    std::function<void(const std::string&)> OnSuccess;
    /// A failure's message and code.
    std::function<void(const std::string&, std::int32_t)> OnError;
    /// A cached response text, as it was received.
    std::function<void(const std::string&)> OnCacheRestore;
    std::function<void()> OnPost;
    bool IsSaveCache = false;
    /// Seconds a cache entry lives; 0 or less: SimpleCache::DEFAULT_CACHE_TIME.
    std::int32_t Expired = 0;
    /// Never answer from the cache.
    bool ForceRequest = false;
    /// Have the client deliver the body as Base64 text.
    bool IsBase64Encoded = false;
    /// Decode the body with ResponseCodec before reading it.
    bool IsEncrypted = false;

    /// The request's cache key: the MD5 digest of its URL without "vid".
    static std::string GetCacheFileName(const HttpClientBuilder& builder);
    /// Removes the request's cache entry; always true.
    static bool ClearCache(const HttpClientBuilder& builder);

    void OnHttpError();
    void OnHttpSuccess();
    void OnHttpPost();
    void HandleCacheRestore(const std::string& cacheData);

protected:
    /// `owner` carries the client component while the request is in flight.
    explicit BaseAPI(engine::GameObject* owner);

    void SendRequest(HttpClientBuilder builder);

private:
    enum class Unwrapped { Passed, Answered, Failed };
    /// The guarded part of unwrapping the body: Passed with `json` set, Answered when an error
    /// callback has been told already, Failed when the failure road must run.
    Unwrapped Unwrap(const std::string& data, std::string& json);

    engine::WeakRef<engine::GameObject> owner_;
    HttpClientBuilder builder_;
};

}  // namespace jigsaw
