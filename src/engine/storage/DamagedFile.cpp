/*
 * Keeps damaged files under a free, time-stamped name beside the original and reports the result
 * through StorageNotice. Load reads through ReadOrReport, then follows the decoder's verdict:
 * MoveAside when nothing was usable, CopyAside when part was, ReportUnsaved when the file must
 * stay as it is. Both aside routes get their target from FreeAsideName, and no state is kept here
 * between calls.
 */
#include "engine/storage/DamagedFile.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageNotice.h"

namespace engine {
namespace {

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // The stamp takes 16 characters plus the terminator, so it fits the buffer.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name no earlier damaged file has: two within one second must not replace one another.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    const std::string base = path.string() + ".damaged-" + UtcStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link also counts as a taken name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n)
        target = base + "-" + std::to_string(n);
    return target;
}

std::string Because(const std::string& why) {
    return why.empty() ? "" : " (" + why + ")";
}

}  // namespace

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& path,
                                                            const std::string& why) {
    std::error_code ec;
    // A missing file ends here without a notice, as nothing was lost.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    const std::filesystem::path target = FreeAsideName(path);
    // The target is in the same folder, so this only changes the name; a symbolic link is moved
    // itself, not its target.
    std::filesystem::rename(path, target, ec);
    if (ec) {
        StorageNotice::Report(StorageNotice::Problem::SaveFailed, path.string(),
                              "could not keep the damaged file " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    StorageNotice::Report(StorageNotice::Problem::SetAside, path.string(),
                          path.string() + " could not be read" + Because(why) + "; it was kept as " +
                              target.string() + " and started afresh");
    return target;
}

std::optional<std::filesystem::path> DamagedFile::CopyAside(const std::filesystem::path& path,
                                                            std::string_view bytes, const std::string& why) {
    const std::filesystem::path target = FreeAsideName(path);
    // Mode 0600 makes the copy owner-only, whatever permissions the original has.
    if (!AtomicFile::Write(target, bytes, 0600)) {
        StorageNotice::Report(
            StorageNotice::Problem::SaveFailed, path.string(),
            "could not keep a copy of the damaged file " + path.string() + ": " + AtomicFile::LastError());
        return std::nullopt;
    }
    StorageNotice::Report(StorageNotice::Problem::SetAside, path.string(),
                          path.string() + " was partly damaged" + Because(why) + "; a copy was kept as " +
                              target.string() + " and the rest was read");
    return target;
}

// Only sends the notice: holding back later saves of the path is up to the caller.
void DamagedFile::ReportUnsaved(const std::filesystem::path& path, const std::string& why) {
    StorageNotice::Report(StorageNotice::Problem::Unsaved, path.string(),
                          "cannot read " + path.string() + Because(why) +
                              "; it is left as it is, and what it holds is not saved in this run");
}

AtomicFile::Stored DamagedFile::ReadOrReport(const std::filesystem::path& path, bool followLinks) {
    AtomicFile::Stored stored = AtomicFile::ReadStored(path, followLinks);
    // Absent passes silently; Load turns it into an empty result.
    if (stored.status == AtomicFile::Stored::Status::Unreadable) ReportUnsaved(path, stored.error);
    return stored;
}

}  // namespace engine
