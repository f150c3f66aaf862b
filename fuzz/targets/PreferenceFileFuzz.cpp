// The preference file's text: any bytes either read as a table or are refused, and a table that
// reads writes back to text that reads as the same table.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/storage/PrefsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto read = engine::PrefsTable::FromJsonText(fuzz::Text(data, size));
    if (!read) return 0;
    const std::string written = read->ToJsonText();
    const auto again = engine::PrefsTable::FromJsonText(written);
    fuzz::Check(again.has_value(), "a written preference file reads back");
    fuzz::Check(again->ToJsonText() == written, "a read-back table writes the same text");
    return 0;
}
