/*
 * Runs List on a worker thread and publishes its result once, complete. The worker stores the list
 * under the mutex and then raises the done flag; Found looks at the flag first and copies the list
 * out, so a caller polling each frame sees either nothing or the full result.
 */
#include "pictures/PictureFolderScan.h"

#include <algorithm>
#include <cctype>

#include "engine/render/ImageHeader.h"

namespace jigsaw {

namespace {

bool HasPictureExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // "IMG.JPG" matches as ".jpg". The characters pass as unsigned char because tolower is
    // undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// A name that says picture is not enough: a renamed text file, a photo cut short or one too large
// to open would only fail once chosen.
bool IsPlayablePicture(const std::filesystem::path& file) {
    const engine::ImageHeader header = engine::ImageHeader::ReadFile(file);
    return (header.format == engine::ImageFormat::Png || header.format == engine::ImageFormat::Jpeg) &&
           header.Problem().empty();
}

}  // namespace

// The worker uses the mutex, the list and the flag, so worker_ must stay the last member: it
// starts after they are built and is joined before they are destroyed.
PictureFolderScan::PictureFolderScan(std::vector<std::filesystem::path> folders)
    : worker_([this, folders = std::move(folders)](std::stop_token stop) {
          std::vector<PictureFile> found = List(folders, stop);
          {
              std::lock_guard<std::mutex> lock(mutex_);
              found_ = std::move(found);
          }
          // The release pairs with the acquire in Done: whoever sees true also sees the stored
          // list.
          done_.store(true, std::memory_order_release);
      }) {}

PictureFolderScan::~PictureFolderScan() {
    // Only asks for the stop; the jthread's own destructor then waits for the worker to end.
    worker_.request_stop();
}

std::vector<PictureFile> PictureFolderScan::Found() const {
    if (!Done()) return {};
    std::lock_guard<std::mutex> lock(mutex_);
    return found_;
}

std::vector<PictureFile> PictureFolderScan::List(const std::vector<std::filesystem::path>& folders,
                                                 std::stop_token stop) {
    std::vector<PictureFile> found;
    for (const std::filesystem::path& folder : folders) {
        // An error in opening or stepping through a folder ends that folder only, and the next one
        // is tried. Errors about a single file go to fileError, so they cannot end the loop.
        std::error_code ec;
        for (std::filesystem::directory_iterator
                 it(folder, std::filesystem::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end && !stop.stop_requested(); it.increment(ec)) {
            const std::filesystem::directory_entry& entry = *it;
            std::error_code fileError;
            if (!entry.is_regular_file(fileError) || !HasPictureExtension(entry.path())) continue;
            if (!IsPlayablePicture(entry.path())) continue;
            PictureFile file;
            file.path = entry.path();
            file.name = entry.path().filename().string();
            file.bytes = entry.file_size(fileError);
            file.modified =
                static_cast<std::int64_t>(entry.last_write_time(fileError).time_since_epoch().count());
            found.push_back(std::move(file));
        }
    }
    // unique, below, drops only neighbours with equal paths, so it relies on this sort to bring
    // repeats together.
    std::sort(found.begin(), found.end(), [](const PictureFile& a, const PictureFile& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    // A folder named twice (or as a link to another) lists its pictures once.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace jigsaw
