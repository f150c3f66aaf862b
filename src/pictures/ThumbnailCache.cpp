/*
 * Makes thumbnails on a worker thread and hands them to the frame thread. Get queues a picture in
 * waiting_, Work takes it and runs Make, the result goes into made_, and Poll turns it into a
 * texture that later calls of Get find in held_. The mutex guards waiting_ and made_ alone; held_,
 * heldOrder_ and asked_ are touched without it and must stay on the frame thread. Without calls to
 * Poll no thumbnail ever appears.
 */
#include "pictures/ThumbnailCache.h"

#include <algorithm>
#include <system_error>

#include "engine/render/ImageDecoder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPath.h"
#include "pictures/PictureFingerprint.h"
#include "pictures/SquarePicture.h"

namespace jigsaw {

namespace {

// A changed file gets a new thumbnail: its place, size and time of change name the cached one.
std::string CacheKey(const PictureFile& file) {
    // The line breaks keep the fields apart: size 12 with time 3 must not read the same as size 1
    // with time 23.
    return PictureFingerprint::Of(file.path.string() + '\n' + std::to_string(file.bytes) + '\n' +
                                  std::to_string(file.modified));
}

}  // namespace

// The thread starts here and uses the mutex, the queue and folder_ at once, so worker_ has to stay
// the last member declared. That also makes it the first destroyed, and a jthread joins then,
// while the other members still exist.
ThumbnailCache::ThumbnailCache() : folder_(Folder()), worker_([this](std::stop_token stop) { Work(stop); }) {}

ThumbnailCache::~ThumbnailCache() {
    worker_.request_stop();
    wake_.notify_all();
}

std::filesystem::path ThumbnailCache::Folder() {
    return engine::DataPath::Get() / kFolderName;
}

const ThumbnailCache::Entry* ThumbnailCache::Get(const PictureFile& file) {
    const std::string key = file.path.string();
    // The entry stays at this address while others are added, but a later Poll may evict it, so
    // the pointer should not be kept across frames.
    if (auto it = held_.find(key); it != held_.end()) return &it->second;
    // The mark stays until Poll or Cancel removes it, so a picture the worker has already taken is
    // not queued a second time.
    if (asked_.emplace(key, true).second) {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(file);
    } else {
        // Asked again (scrolled back): it goes to the front of the queue.
        std::lock_guard<std::mutex> lock(mutex_);
        // The worker takes from the back: with A, B, C waiting, asking for A again gives B, C, A,
        // and A is next. A picture not found is being made or awaits Poll.
        auto it = std::find(waiting_.begin(), waiting_.end(), file);
        if (it != waiting_.end()) {
            waiting_.erase(it);
            waiting_.push_back(file);
        }
    }
    wake_.notify_one();
    return nullptr;
}

void ThumbnailCache::Cancel(const PictureFile& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find(waiting_.begin(), waiting_.end(), file);
    if (it == waiting_.end()) return;
    waiting_.erase(it);
    // Lets a later Get queue the picture again. One already begun returns above with its mark
    // kept, so it cannot be made twice at once.
    asked_.erase(file.path.string());
}

bool ThumbnailCache::Poll() {
    std::vector<Made> made;
    {
        // The lock is held just for the swap, so the worker need not wait while textures are
        // created.
        std::lock_guard<std::mutex> lock(mutex_);
        made.swap(made_);
    }
    for (Made& m : made) {
        Entry entry;
        entry.fingerprint = std::move(m.fingerprint);
        // A failure is held like a success, which keeps an unreadable picture from being tried
        // again every frame.
        entry.failed = !m.image;
        if (m.image) {
            entry.texture = std::make_shared<engine::Texture2D>(std::move(*m.image));
            entry.texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        }
        asked_.erase(m.path.string());
        Hold(m.path, std::move(entry));
    }
    return !made.empty();
}

void ThumbnailCache::Hold(const std::filesystem::path& path, Entry entry) {
    const std::string key = path.string();
    held_[key] = std::move(entry);
    heldOrder_.push_back(key);
    // Eviction goes by order of arrival, not by last use: the 241st thumbnail pushes out the
    // first, which Get then has to ask for again.
    while (heldOrder_.size() > kHeld) {
        held_.erase(heldOrder_.front());
        heldOrder_.pop_front();
    }
}

void ThumbnailCache::Work(std::stop_token stop) {
    while (!stop.stop_requested()) {
        PictureFile next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // False means that a stop was requested with nothing waiting. If pictures are still
            // queued, the loop condition ends the work instead.
            if (!wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
            next = std::move(waiting_.back());
            waiting_.pop_back();
        }
        Made made;
        made.path = next.path;
        // Runs without the lock, so Get and Cancel are not held up by a decode.
        made.image = Make(next, folder_, made.fingerprint);
        std::lock_guard<std::mutex> lock(mutex_);
        made_.push_back(std::move(made));
    }
}

std::optional<engine::Image> ThumbnailCache::Make(const PictureFile& file,
                                                  const std::filesystem::path& folder,
                                                  std::string& fingerprint) {
    const std::string key = CacheKey(file);
    const std::filesystem::path picture = folder / (key + ".png");
    const std::filesystem::path named = folder / (key + ".id");
    engine::ImageDecoder* decoder = engine::ImageDecoder::Current();
    if (decoder == nullptr) return std::nullopt;
    // The id file is written after the picture. If it is missing or of the wrong length, or the
    // picture beside it does not decode, both are made afresh.
    if (std::optional<std::string> known = engine::AtomicFile::Read(named); known && known->size() == 64) {
        std::string ignored;
        if (std::optional<engine::Image> cached = decoder->Decode(picture.string(), 0, 0, ignored)) {
            fingerprint = *known;
            return cached;
        }
    }
    std::string error;
    std::optional<engine::Image> whole = decoder->Decode(file.path.string(), 0, 0, error);
    fingerprint = PictureFingerprint::OfFile(file.path);
    if (!whole || whole->empty() || fingerprint.empty()) return std::nullopt;
    SquarePicture::LayOnPaper(*whole);
    engine::Image small = SquarePicture::CentreSquare(*whole, kSide);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A cache that cannot be written costs the next visit a decode, nothing more.
    if (SquarePicture::Write(small, picture)) engine::AtomicFile::Write(named, fingerprint);
    return small;
}

}  // namespace jigsaw
