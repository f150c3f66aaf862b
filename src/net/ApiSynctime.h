#pragma once
// Asks the API server for its time: GET "config/tssca", never cached.
#include "net/BaseAPI.h"

namespace jigsaw {

class ApiSynctime : public BaseAPI {
public:
    explicit ApiSynctime(engine::GameObject* owner);

    void Request();

    /// The request both server-configuration calls send: GET <base URL>/config/tssca as JSON.
    static HttpClientBuilder ConfigBuilder();
};

}  // namespace jigsaw
