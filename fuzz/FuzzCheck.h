#pragma once
// What the fuzz targets share: a failed expectation aborts (the fuzzer's way of reporting), and
// the engine's log stays quiet so that millions of damaged inputs do not flood the output.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Debug.h"

namespace fuzz {

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void QuietLog() {
    static const bool quiet = [] {
        engine::Debug::SetLogEnabled(false);
        return true;
    }();
    (void)quiet;
}

inline std::string_view Text(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
