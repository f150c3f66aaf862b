/*
 * Carries an API request from cache lookup to callback. SendRequest either answers from the cache
 * or starts an HttpClient whose callbacks lead back to the OnHttp methods. A successful reply
 * passes through Unwrap, which decodes it and checks its envelope, before it is cached and given
 * to OnSuccess. The object must already be held by a shared_ptr when a request goes out, because
 * shared_from_this needs one.
 */
#include "net/BaseAPI.h"

#include "core/Reg.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "net/ResponseCodec.h"
#include "net/ResponseEnvelope.h"
#include "net/SimpleCache.h"
#include "services/ZelkorUtil.h"

namespace jigsaw {
namespace {

// Thrown inside the guarded part to take the failure road, like any other failure there.
struct UnwrapFailure {};

}  // namespace

BaseAPI::BaseAPI(engine::GameObject* owner) : owner_(owner) {}

std::string BaseAPI::GetCacheFileName(const HttpClientBuilder& builder) {
    return ZelkorUtil::Md5Sum(builder.Build(true));
}

bool BaseAPI::ClearCache(const HttpClientBuilder& builder) {
    return SimpleCache::Instance().ClearCache(GetCacheFileName(builder));
}

void BaseAPI::SendRequest(HttpClientBuilder builder) {
    // ForceRequest skips only this lookup; with IsSaveCache set, the fresh reply is still saved.
    if (IsSaveCache && !ForceRequest) {
        std::optional<std::string> cached = SimpleCache::Instance().ReadCache(GetCacheFileName(builder));
        if (cached && !cached->empty()) {
            HandleCacheRestore(*cached);
            return;
        }
    }
    std::optional<std::string> header = Core::Reg::PlatformAPI().GetHttpHeader();
    if (header && !header->empty()) builder.Header("Basic-Info", *header);
    // Copied before the builder is moved into the client, since OnHttpSuccess later derives the
    // cache key from it.
    builder_ = builder;

    engine::GameObject* owner = owner_.get();
    if (owner == nullptr) return;  // the object that was to carry the request is gone
    HttpClient* client = HttpClient::Create(owner, std::move(builder));
    httpClient = client;
    // The callbacks hold this request alive for as long as its client lives.
    std::shared_ptr<BaseAPI> self = shared_from_this();
    client->OnError = [self] { self->OnHttpError(); };
    client->OnSuccess = [self] { self->OnHttpSuccess(); };
    client->OnPost = [self] { self->OnHttpPost(); };
    client->IsEncode = IsBase64Encoded;
    client->Request();
}

// The stored text goes out without passing Unwrap, and OnSuccess is not called.
void BaseAPI::HandleCacheRestore(const std::string& cacheData) {
    engine::Debug::Log("CacheRestore>>>>>>>" + cacheData);
    if (OnCacheRestore) OnCacheRestore(cacheData);
}

void BaseAPI::OnHttpPost() {
    if (OnPost) OnPost();
}

void BaseAPI::OnHttpError() {
    const std::string message = httpClient ? httpClient->ErrorMsg : std::string();
    engine::Debug::Log("Error>>>>>>>" + message);
    if (OnError) OnError(message, 0);
}

void BaseAPI::OnHttpSuccess() {
    const std::string data = httpClient ? httpClient->Data : std::string();
    if (data.empty()) {
        if (OnError) OnError("Data is empty!", 0);
        return;
    }
    std::string json;
    const Unwrapped outcome = Unwrap(data, json);
    if (outcome == Unwrapped::Failed) {
        ClearCache(builder_);
        if (OnError) OnError("Parse error", 0);
        Core::Reg::PlatformAPI().ReportRealTimeEvent("api", "parse error", "");
        return;
    }
    // Unwrap has already dealt with the error here, so reporting again would call OnError twice;
    // nothing is cached.
    if (outcome == Unwrapped::Answered) return;
    if (IsSaveCache) {
        if (Expired <= 0) {
            SimpleCache::Instance().SaveCache(GetCacheFileName(builder_), data);
        } else {
            SimpleCache::Instance().SaveCache(GetCacheFileName(builder_), data, Expired);
        }
    }
    if (OnSuccess) OnSuccess(json);
}

// Fills json only for Passed. A server error with code 5, for instance, reaches OnError as 5 and
// returns Answered, whereas Failed leaves the reporting to OnHttpSuccess.
BaseAPI::Unwrapped BaseAPI::Unwrap(const std::string& data, std::string& json) {
    try {
        std::string text = IsEncrypted ? ResponseCodec::eud(data) : data;
        if (text.empty()) {
            // Without a listener nobody would hear of the empty text, so it becomes Failed and
            // OnHttpSuccess clears the cache entry and reports the event.
            if (!OnError) throw UnwrapFailure{};
            OnError("encode fail", 1);
            return Unwrapped::Answered;
        }
        const ResponseEnvelope envelope = ResponseEnvelope::Read(text);
        if (envelope.kind == ResponseEnvelope::Kind::Malformed) return Unwrapped::Failed;
        if (envelope.kind == ResponseEnvelope::Kind::ServerError) {
            if (OnError) OnError(envelope.msg, envelope.code);
            return Unwrapped::Answered;
        }
        json = std::move(text);
        return Unwrapped::Passed;
    } catch (...) {
        // Malformed JSON, an unreadable code, or a failing error callback.
        return Unwrapped::Failed;
    }
}

}  // namespace jigsaw
