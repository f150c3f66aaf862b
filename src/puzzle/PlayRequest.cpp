/*
 * Turns command-line arguments into a request to play a picture, and tests the picture file. Parse
 * makes one pass, taking its own options and handing the others back; the first bad option ends
 * the pass with an error text and no request. Parse does not look at the disk: CheckImageFile does
 * that separately and returns any problem as text.
 */
#include "puzzle/PlayRequest.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace jigsaw {

PlayRequestParse PlayRequest::Parse(std::span<const std::string_view> args) {
    PlayRequestParse parsed;
    PlayRequest request;
    bool play = false;
    bool options = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--play") {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
                parsed.error = "--play needs a picture file (PNG or JPEG)";
                return parsed;
            }
            // Moving i on keeps the file name from being read as an argument of its own.
            request.image = std::string(args[++i]);
            play = true;
        } else if (arg == "--pieces") {
            options = true;
            const std::string_view value = i + 1 < args.size() ? args[i + 1] : std::string_view{};
            int n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character that is no digit: "8x" gives 8 but leaves
            // end short of the value, so it is refused.
            if (value.empty() || ec != std::errc{} || end != value.data() + value.size() || n < kMinPieces ||
                n > kMaxPieces) {
                parsed.error = "--pieces needs a whole number from " + std::to_string(kMinPieces) + " to " +
                               std::to_string(kMaxPieces) + " (pieces along each side)";
                return parsed;
            }
            request.pieces = n;
            ++i;
        } else if (arg == "--rotate") {
            options = true;
            request.rotate = true;
        } else {
            parsed.rest.push_back(arg);
        }
    }
    // Decided after the loop because --pieces and --rotate may come before --play.
    if (!play) {
        if (options) parsed.error = "--pieces and --rotate go with --play IMAGE";
        return parsed;
    }
    request.cutChosen = options;
    parsed.request = std::move(request);
    return parsed;
}

std::string PlayRequest::CheckImageFile(const std::string& image) {
    std::error_code ec;
    // With the error_code overload a failed lookup does not throw; its status then counts as not
    // existing.
    const std::filesystem::file_status status = std::filesystem::status(image, ec);
    if (!std::filesystem::exists(status)) return "cannot open picture \"" + image + "\": no such file";
    if (!std::filesystem::is_regular_file(status)) return "cannot open picture \"" + image + "\": not a file";
    std::ifstream probe(image, std::ios::binary);
    if (!probe) return "cannot open picture \"" + image + "\": permission denied";
    return {};
}

}  // namespace jigsaw
