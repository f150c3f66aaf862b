// Command-line front of the media generator: `jigsaw-mediagen --out DIR [--threads N] [--only NAME]`.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "mediagen/core/MediaSet.h"

int main(int argc, char** argv) {
    mediagen::MediaOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A flag given last, with no value after it, matches no branch and ends in the usage
        // message instead of reading past argv. A value is taken as it stands, even when it begins
        // with dashes.
        bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue)
            options.out = argv[++i];
        else if (arg == "--threads" && hasValue)
            options.threads = std::atoi(argv[++i]);
        else if (arg == "--only" && hasValue)
            options.only = argv[++i];
        else if (arg == "--size" && hasValue)
            options.pictureSize = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: %s --out DIR [--threads N] [--only NAME] [--size PIXELS]\n",
                         argv[0]);
            return 2;
        }
    }
    if (options.out.empty()) {
        std::fprintf(stderr, "%s: --out DIR is required\n", argv[0]);
        return 2;
    }
    // steady_clock does not jump when the system time is changed, so the printed duration stays
    // true.
    auto start = std::chrono::steady_clock::now();
    // Exit status 1 means generation threw; 2 is kept for a bad command line, so a script can tell
    // the two apart.
    try {
        mediagen::GenerateMedia(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "media generation failed: %s\n", e.what());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("media generated into %s in %.1f s\n", options.out.c_str(), seconds);
    return 0;
}
