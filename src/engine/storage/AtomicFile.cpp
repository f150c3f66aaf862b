#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

thread_local std::string lastError;

bool Fail(const std::string& what) {
    lastError = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; without it a power cut can bring back the old file.
void SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string TempPrefix(const std::filesystem::path& path) {
    return path.filename().string() + ".tmp-";
}

// A save killed half-way leaves its temporary file behind under the dead process's id; without
// this every crash would leave another copy of the data in the player's folder for good. Files of
// processes still running are theirs and are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string prefix = TempPrefix(path);
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        auto [stop, error] = std::from_chars(first, last, pid);
        if (error != std::errc() || stop != last || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string tmp = (path.parent_path() / TempPrefix(path)).string() + std::to_string(::getpid());
    // A leftover from a killed process with the same id would keep its old permissions; start
    // afresh so a secret never lands in a file others can read.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return Fail("cannot create " + tmp);
    // An owner-only file stays owner-only under any umask, and one made narrower stays narrow.
    bool ok =
        (mode & 077) != 0 || ::fchmod(fd, static_cast<mode_t>(mode)) == 0 || Fail("cannot protect " + tmp);
    ok = ok && ((WriteAll(fd, bytes) && ::fsync(fd) == 0) || Fail("cannot write " + path.string()));
    ok = (::close(fd) == 0 || Fail("cannot write " + path.string())) && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0 || Fail("cannot replace " + path.string());
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    SyncFolder(path);
    RemoveStaleTemporaries(path);
    return true;
}

AtomicFile::Stored AtomicFile::ReadStored(const std::filesystem::path& path, bool followLinks) {
    Stored stored;
    auto unreadable = [&](const std::string& why) {
        stored.status = Stored::Status::Unreadable;
        stored.error = why;
        return stored;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        if (errno == ENOENT) return stored;
        if (errno == ELOOP && !followLinks) return unreadable("it is a symbolic link");
        return unreadable(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return unreadable(S_ISDIR(info.st_mode) ? "a folder is in its place" : "it is not a regular file");
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            return unreadable(why);
        }
        if (n == 0) break;
        stored.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    stored.status = Stored::Status::Read;
    return stored;
}

const std::string& AtomicFile::LastError() {
    return lastError;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace engine
