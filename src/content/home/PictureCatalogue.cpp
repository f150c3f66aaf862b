#include "content/home/PictureCatalogue.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/media/AssetFile.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/render/ImageHeader.h"
#include "engine/scene/GameObject.h"

namespace jigsaw::content {

namespace {

// The picture file when it is one of the folder's files and its header promises a picture within
// the limits; checked up front (a few bytes a file) so that the lists never offer a puzzle that
// cannot be shown.
std::optional<std::filesystem::path> UsablePicture(const std::filesystem::path& folder,
                                                   const std::string& file) {
    auto path = AssetFile::Resolve(folder, file, "picture catalogue");
    if (!path) return std::nullopt;
    if (const std::string problem = engine::ImageHeader::ReadFile(*path).Problem(); !problem.empty()) {
        engine::Debug::LogWarning("picture catalogue: \"" + file + "\" skipped: " + problem);
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::vector<PictureLoader::PictureStruct> PictureCatalogue::FromManifest(
    const PictureManifest& manifest, const std::filesystem::path& assetFolder) {
    std::vector<PictureLoader::PictureStruct> pics;
    for (const PictureCategoryEntry& entry : manifest.categories()) {
        const auto category = PictureCategoryFromValue(entry.value);
        if (!category) {
            engine::Debug::LogWarning("picture catalogue: no category has the value " +
                                      std::to_string(entry.value) + " (" + entry.name + ")");
            continue;
        }
        // Stable, so that of two pictures with one id the first listed is kept.
        std::vector<PictureEntry> pictures = entry.pictures;
        std::stable_sort(pictures.begin(), pictures.end(),
                         [](const PictureEntry& a, const PictureEntry& b) { return a.id < b.id; });
        PictureLoader::PictureStruct made;
        made.category = *category;
        for (const PictureEntry& picture : pictures) {
            const int next = static_cast<int>(made.textures.size());
            if (picture.id < next) continue;
            if (picture.id > next) {
                engine::Debug::LogWarning("picture catalogue: " + entry.name + " has no picture " +
                                          std::to_string(next) + "; the pictures from there on are left out");
                break;
            }
            const auto file = UsablePicture(assetFolder, picture.file);
            const auto thumbnail = UsablePicture(assetFolder, picture.thumbnail);
            if (!file || !thumbnail) continue;
            made.textures.push_back(CataloguePicture::FromFiles(file->string(), thumbnail->string()));
        }
        pics.push_back(std::move(made));
    }
    return pics;
}

PictureLoader* PictureCatalogue::Build() {
    engine::GameObject* go = engine::GameObject::Create("PictureLoader");
    // Filled before it wakes, as a scene editor's values are: it builds its map when it wakes.
    go->SetActive(false);
    auto* loader = go->AddComponent<PictureLoader>();
    loader->pics = FromManifest(PictureManifest::LoadDefault(), engine::AssetPath::Get());
    go->SetActive(true);
    return loader;
}

}  // namespace jigsaw::content
