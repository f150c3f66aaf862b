/*
 * Builds the configuration GET and sends it through BaseAPI; with IsSaveCache off, SendRequest
 * skips the cache lookup and OnHttpSuccess stores nothing.
 */
#include "net/ApiSynctime.h"

namespace jigsaw {

ApiSynctime::ApiSynctime(engine::GameObject* owner) : BaseAPI(owner) {
    IsSaveCache = false;
    ForceRequest = true;
}

void ApiSynctime::Request() {
    SendRequest(ConfigBuilder());
}

HttpClientBuilder ApiSynctime::ConfigBuilder() {
    HttpClientBuilder builder;
    builder.Method(HttpMethod::Get).Path("config/tssca").ContentType("application/json");
    return builder;
}

}  // namespace jigsaw
