#pragma once
// Asks the API server for the home screen's content. What that content holds is not settled yet,
// so nothing reads the answer.
#include <string>

#include "net/BaseAPI.h"

namespace jigsaw {

class ApiHomeContent : public BaseAPI {
public:
    explicit ApiHomeContent(engine::GameObject* owner);

    void Request();
    /// Reads the content; there is nothing to read yet.
    void ParseJson(const std::string& json);
};

}  // namespace jigsaw
