#pragma once
// Lists the PNG and JPEG pictures of some folders on a worker thread, so that a folder of thousands
// of photos never holds up a frame: only the folder entries and each file's header are read, never
// a picture's pixels. Subfolders, other files and pictures whose header is broken or beyond the
// picture limits are left out.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "pictures/PictureFile.h"

namespace jigsaw {

class PictureFolderScan {
public:
    /// Starts listing `folders`.
    explicit PictureFolderScan(std::vector<std::filesystem::path> folders);
    /// Stops the listing (waiting for the file being read) and ends the worker.
    ~PictureFolderScan();
    PictureFolderScan(const PictureFolderScan&) = delete;
    PictureFolderScan& operator=(const PictureFolderScan&) = delete;

    /// The listing has ended.
    bool Done() const { return done_.load(std::memory_order_acquire); }
    /// The pictures found once Done, newest first (then by name); empty before.
    std::vector<PictureFile> Found() const;

    /// The listing itself, on the calling thread; stops early when `stop` is requested.
    static std::vector<PictureFile> List(const std::vector<std::filesystem::path>& folders,
                                         std::stop_token stop = {});

private:
    mutable std::mutex mutex_;
    std::vector<PictureFile> found_;
    std::atomic<bool> done_{false};
    std::jthread worker_;
};

}  // namespace jigsaw
