#pragma once
// Whether a JPEG file goes on to its end-of-image marker. The JPEG decoder fills whatever a cut-short
// file lacks with flat grey and calls it a success; a download or copy that stopped half way would
// then become a puzzle of blank pieces, so the decoder asks this first.
#include <string_view>

namespace engine {

class JpegEnd {
public:
    /// True when, walking the segments from the start-of-image marker and through each scan's
    /// coded data, the end-of-image marker is reached. Markers inside segments that come before
    /// the scans (an embedded thumbnail's, say) do not count; bytes after the end are allowed.
    static bool Reached(std::string_view file);
};

}  // namespace engine
