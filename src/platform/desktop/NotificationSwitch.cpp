/*
 * Keeps one on/off flag as a file holding "1" or "0", with no copy in memory.
 */
#include "platform/desktop/NotificationSwitch.h"

#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPath.h"

namespace jigsaw {

std::filesystem::path NotificationSwitch::Path() {
    return engine::DataPath::Get() / kFileName;
}

bool NotificationSwitch::IsOn() {
    std::optional<std::string> stored = engine::AtomicFile::Read(Path());
    // Only the exact text "0" means off.
    return !(stored && *stored == "0");
}

bool NotificationSwitch::Set(bool isOn) {
    return engine::AtomicFile::Write(Path(), isOn ? "1" : "0");
}

}  // namespace jigsaw
