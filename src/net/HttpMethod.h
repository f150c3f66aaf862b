#pragma once
// The HTTP methods the game's API requests use.
#include <cstdint>

namespace jigsaw {

enum class HttpMethod : std::int32_t { Get = 0, Post = 1, Put = 2 };

}  // namespace jigsaw
