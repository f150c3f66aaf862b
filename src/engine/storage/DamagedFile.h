#pragma once
// Reading a file the game keeps for the player, so that starting afresh never overwrites their
// data: a damaged file is kept aside (all of it, or a copy when part of it could be read), and a
// file that cannot be read at all is left where it is and its store is not saved.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/AtomicFile.h"

namespace engine {

class DamagedFile {
public:
    /// What a decoder made of a file's bytes.
    template <typename T>
    struct Decoded {
        enum class Status {
            /// All of it read.
            Clean,
            /// `value` holds what could be read; the rest was left out.
            Damaged,
            /// Nothing could be read.
            Unusable,
            /// Cannot be judged now (its key cannot be read): the file is left alone.
            Blocked,
        };
        std::optional<T> value;
        Status status = Status::Clean;
        /// What was wrong, for the message.
        std::string why;
    };

    /// How a Load ended.
    enum class Outcome {
        Absent,
        Clean,
        /// Partly damaged: a copy was kept aside and what could be read came out.
        Repaired,
        /// Nothing could be read: the file was moved aside.
        Replaced,
        /// The file (or what it needs) could not be read: left in place, reported as unsaved.
        Unreadable,
    };
    template <typename T>
    struct Loaded {
        std::optional<T> value;
        Outcome outcome = Outcome::Absent;
    };

    /// Reads `path` (not following a symbolic link when `followLinks` is false) and decodes it,
    /// keeping damaged files aside and telling the player (StorageNotice) about every problem.
    template <typename T>
    static Loaded<T> Load(const std::filesystem::path& path,
                          const std::function<Decoded<T>(std::string_view)>& decode,
                          bool followLinks = true) {
        const AtomicFile::Stored stored = ReadOrReport(path, followLinks);
        if (stored.status == AtomicFile::Stored::Status::Absent) return {};
        if (stored.status == AtomicFile::Stored::Status::Unreadable)
            return {std::nullopt, Outcome::Unreadable};
        Decoded<T> decoded = decode(stored.bytes);
        switch (decoded.status) {
            case Decoded<T>::Status::Clean:
                return {std::move(decoded.value), Outcome::Clean};
            case Decoded<T>::Status::Damaged:
                CopyAside(path, stored.bytes, decoded.why);
                return {std::move(decoded.value), Outcome::Repaired};
            case Decoded<T>::Status::Blocked:
                ReportUnsaved(path, decoded.why);
                return {std::nullopt, Outcome::Unreadable};
            case Decoded<T>::Status::Unusable:
                break;
        }
        MoveAside(path, decoded.why);
        return {std::nullopt, Outcome::Replaced};
    }

    /// Renames `path` to "<path>.damaged-<UTC time>" (with "-2", "-3"... when that name is taken)
    /// and tells the player. Answers the new path, or nullopt when there was no file or the rename
    /// failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          const std::string& why = "");
    /// Writes `bytes` (the damaged file as it was) to a new "<path>.damaged-<UTC time>" file,
    /// leaving `path` for its store to rewrite, and tells the player. Answers the copy's path.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path,
                                                          std::string_view bytes, const std::string& why);
    /// Tells the player that `path` cannot be read and its store is not saved in this run.
    static void ReportUnsaved(const std::filesystem::path& path, const std::string& why);

private:
    // The file as read; one that is there but cannot be read is reported.
    static AtomicFile::Stored ReadOrReport(const std::filesystem::path& path, bool followLinks);
};

}  // namespace engine
