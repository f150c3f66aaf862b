// The progress file as the game reads it: any bytes either read as a set of records or are
// refused, and a set that reads writes back to text that reads as the same set.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "storage/GameProgressData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto read = jigsaw::GameProgressData::FromJson(fuzz::Text(data, size));
    if (!read) return 0;
    const std::string written = read->ToJson();
    const auto again = jigsaw::GameProgressData::FromJson(written);
    fuzz::Check(again.has_value(), "a written progress file reads back");
    fuzz::Check(again->levelList.size() == read->levelList.size(), "every record reads back");
    fuzz::Check(again->ToJson() == written, "a read-back set writes the same text");
    return 0;
}
