/*
 * Builds the asset folder by turning each picture, sound and skin into an independent job, running
 * the jobs on a small thread pool, and then writing three JSON lists beside them. The lists come
 * from the same tables and file-name functions as the jobs, which keeps paths in the JSON and on
 * disk in step. The first job that throws stops the run, and the lists are then not written.
 */
#include "MediaSet.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "../skins/Skins.h"
#include "../sound/Sounds.h"
#include "Catalogue.h"
#include "ImageIO.h"

namespace mediagen {

namespace {

using Job = std::function<void()>;

// Runs the jobs on a pool and returns only when every worker has finished. With threads at 0 or
// below the count follows the hardware, held to 1..4; the lower bound matters because
// hardware_concurrency may report 0.
void RunAll(const std::vector<Job>& jobs, int threads) {
    // The build shares the machine with compilers and tests: a few workers are plenty.
    if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        // Each worker claims the next index atomically, so no job runs twice and a long job does
        // not hold up the others.
        for (size_t i; (i = next++) < jobs.size();) {
            try {
                jobs[i]();
            } catch (...) {
                // An exception leaving a thread would end the process, so it is kept for the
                // caller. Several workers can fail at once; the lock lets only the first failure
                // be stored.
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                // Moves the counter past the end so that no new jobs are handed out; jobs already
                // running still finish.
                next = jobs.size();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    // Must come before the rethrow: the workers use this function's locals by reference, and
    // destroying a joinable thread ends the program.
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::string tmp = file.string() + ".part";
    {
        // The inner scope closes the stream before the rename, so the file is complete when it
        // gets its final name.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(tmp, file);
}

}  // namespace

// Uses ordered_json so that keys come out in insertion order rather than sorted, which keeps the
// text stable and readable. It lists the entire catalogue without looking at which files exist.
std::string ManifestJson(int pictureSize, int thumbnailSize) {
    nlohmann::ordered_json doc;
    doc["pictureSize"] = pictureSize;
    doc["thumbnailSize"] = thumbnailSize;
    nlohmann::ordered_json categories = nlohmann::ordered_json::array();
    for (const Category& cat : Catalogue()) {
        nlohmann::ordered_json pics = nlohmann::ordered_json::array();
        for (int id = 0; id < cat.count; ++id)
            pics.push_back({{"id", id},
                            {"file", PictureFile(cat, id, false)},
                            {"thumbnail", PictureFile(cat, id, true)}});
        categories.push_back({{"name", cat.name}, {"value", cat.value}, {"pictures", pics}});
    }
    doc["categories"] = categories;
    return doc.dump(2) + "\n";
}

std::string SkinsJson() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Skin& skin : Skins())
        list.push_back({{"name", skin.name},
                        {"title", skin.title},
                        {"texture", SkinTextureFile(skin)},
                        {"icon", SkinIconFile(skin)}});
    return nlohmann::ordered_json{{"skins", list}}.dump(2) + "\n";
}

std::string SoundsJson() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SoundClip& clip : SoundClips())
        list.push_back({{"id", clip.id}, {"file", clip.file}, {"volume", clip.volume}, {"loop", clip.loop}});
    return nlohmann::ordered_json{{"sounds", list}}.dump(2) + "\n";
}

void GenerateMedia(const MediaOptions& options) {
    std::vector<Job> jobs;
    // Searches for the name inside the option, not the other way round: "Nature,skins" selects
    // both, while "Nat" selects nothing. The match is case-sensitive.
    auto wanted = [&](const std::string& name) {
        return options.only.empty() || options.only.find(name) != std::string::npos;
    };
    // Pictures are by far the most work; queue them first so the pool stays busy to the end.
    for (const Category& cat : Catalogue()) {
        if (!wanted(cat.name)) continue;
        for (int id = 0; id < cat.count; ++id) {
            // The category is captured by reference, which holds because the catalogue is a static
            // list that outlives the jobs; id changes with the loop and must be copied. The
            // options stay valid since the pool is joined before this function returns.
            jobs.push_back([&options, &cat, id] {
                Canvas canvas(options.pictureSize, options.pictureSize);
                RenderPicture(canvas, cat, id);
                // Gives each picture its own dither seed as long as a category has fewer than 1000
                // pictures: Nature (value 1) with id 3 gets 11003, and Mystery (-2) with id 0 gets
                // 8000.
                uint64_t dither = static_cast<uint64_t>(cat.value + 10) * 1000 + id;
                SaveJpeg(canvas, options.out / PictureFile(cat, id, false), 90, dither);
                // With the defaults this is 1024 / 256 = 4. A thumbnail size above the picture
                // size would divide to 0, so the factor is held at 1 and the thumbnail keeps the
                // picture's size.
                int factor = std::max(1, options.pictureSize / options.thumbnailSize);
                SaveJpeg(canvas.Downsample(factor), options.out / PictureFile(cat, id, true), 88, dither);
            });
        }
    }
    if (wanted("sounds"))
        for (const std::string& file : SoundFiles())
            jobs.push_back([&options, file] { SynthesizeSound(file).Save(options.out / file); });
    if (wanted("skins"))
        for (size_t i = 0; i < Skins().size(); ++i)
            jobs.push_back([&options, i] {
                const Skin& skin = Skins()[i];
                Canvas texture(options.skinSize, options.skinSize);
                RenderSkin(texture, static_cast<int>(i));
                SavePng(texture, options.out / SkinTextureFile(skin), 77 + i);
                std::vector<float> alpha;
                Canvas icon = RenderSkinIcon(static_cast<int>(i), options.skinIconSize, alpha);
                SavePngRgba(icon, alpha, options.out / SkinIconFile(skin), 91 + i);
            });
    // Rethrows a job's failure, so the lists below are written only after every queued job has
    // succeeded.
    RunAll(jobs, options.threads);
    // The lists describe the full set even when the options limited which media were generated.
    WriteText(options.out / "catalogue.json", ManifestJson(options.pictureSize, options.thumbnailSize));
    WriteText(options.out / "skins.json", SkinsJson());
    WriteText(options.out / "sounds.json", SoundsJson());
}

}  // namespace mediagen
