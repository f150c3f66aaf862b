/*
 * Sends the same request as ApiSynctime through BaseAPI, with flags that keep the response cache
 * unread and unwritten.
 */
#include "net/ApiHomeContent.h"

#include "net/ApiSynctime.h"

namespace jigsaw {

ApiHomeContent::ApiHomeContent(engine::GameObject* owner) : BaseAPI(owner) {
    IsSaveCache = false;
    ForceRequest = true;
}

void ApiHomeContent::Request() {
    SendRequest(ApiSynctime::ConfigBuilder());
}

void ApiHomeContent::ParseJson(const std::string& json) {
    (void)json;
}

}  // namespace jigsaw
