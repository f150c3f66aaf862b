/*
 * Extends the difficulty dialog's setup with a picture catalogue and a host that records calls,
 * then hands each test a registered category list template. Tests act through dialogs and events,
 * then read the outcome back from two places: the recorded host calls, flattened to text, and the
 * list handler's currently bound items. Setup and teardown mirror each other around the base
 * fixture, which is set up first and torn down last.
 */
#pragma once
// The picture lists' tests: the difficulty dialog's scene and store, a small catalogue of named
// in-memory pictures, a recording host, and the real list templates.
#include <string>
#include <vector>

#include "DifficultyFixture.h"
#include "content/dialogs/CategoryListDialogTemplate.h"
#include "core/EventDispatcherExtension.h"
#include "dialogs/ImageListItem.h"
#include "dialogs/PictureLoader.h"
#include "dialogs/RecyclableListHandler.h"
#include "platform/ActiveHost.h"
#include "support/RecordingHost.h"

namespace dialogtest {

using jigsaw::CataloguePicture;
using jigsaw::EPictureCategory;
using jigsaw::ImageListItem;
using jigsaw::LevelRecord;
using jigsaw::PictureLoader;

class PictureListFixture : public DifficultyFixture {
protected:
    static constexpr int kNaturePictures = 40;

    void SetUp() override {
        DifficultyFixture::SetUp();
        // The recording host is already in place when the platform API initialises on the next
        // line.
        host = testing_support::RecordingHost::Install();
        Core::Reg::PlatformAPI().Initialize();
        GameObject* loaderObject = GameObject::Create("PictureLoader");
        // Kept inactive while pics is filled, so the loader already has its whole catalogue when
        // it is activated below.
        loaderObject->SetActive(false);
        auto* loader = loaderObject->AddComponent<PictureLoader>();
        loader->pics = {
            {EPictureCategory::Daily, Pictures("daily", 31)},
            {EPictureCategory::Nature, Pictures("nature", kNaturePictures)},
            {EPictureCategory::Mystery, Pictures("mystery", 2)},
            {EPictureCategory::Animal, Pictures("animal", 3)},
        };
        loaderObject->SetActive(true);
        jigsaw::content::CategoryListDialogTemplate::Register();
        FreshStore();
        Frames(1);
    }
    void TearDown() override {
        // Takes back the template that SetUp registered, so that it does not stay behind for later
        // tests in the same process.
        Resources::Unregister("Dialogs/CategoryListDialog");
        jigsaw::ActiveHost::UseNoHost();
        DifficultyFixture::TearDown();
    }

    // Names count from zero: Pictures("mystery", 2) gives mystery0 and mystery1. A count of zero
    // gives an empty list.
    static std::vector<CataloguePicture> Pictures(const std::string& prefix, int count) {
        std::vector<CataloguePicture> pictures;
        for (int i = 0; i < count; ++i) {
            auto texture = std::make_shared<Texture2D>(2, 2);
            texture->SetName(prefix + std::to_string(i));
            pictures.push_back(CataloguePicture::FromTexture(texture));
        }
        return pictures;
    }

    /// The real-time reports so far as "category/action/label".
    std::vector<std::string> Reports() const { return Joined("sendRealTimeEvents"); }
    /// The host's calls of `method` so far, each with its text arguments joined by "/".
    std::vector<std::string> Joined(const char* method) const {
        std::vector<std::string> reports;
        for (const auto& call : host->CallsOf(method)) {
            std::string text;
            for (const auto& arg : call.args) {
                if (!text.empty()) text += "/";
                // Throws std::bad_variant_access when an argument is not text, so Joined suits
                // only host methods whose arguments are all strings.
                text += std::get<std::string>(arg);
            }
            reports.push_back(text);
        }
        return reports;
    }

    /// The items bound now, in entry order.
    template <typename Handler>
    static std::vector<ImageListItem*> BoundItems(const Handler& handler) {
        std::vector<ImageListItem*> items;
        for (int i = 0; i < static_cast<int>(handler.dataObjects.size()); ++i) {
            // Entries without an item, or with one of another type, are skipped, so a position in
            // the result can differ from the entry's index.
            if (auto* item = dynamic_cast<ImageListItem*>(handler.ItemAt(i))) items.push_back(item);
        }
        return items;
    }

    /// The difficulty dialog on top of the stack, or none.
    static SelectDifficultyDialog* OpenDifficulty() {
        if (Dialog::dialogs().empty()) return nullptr;
        // Only the topmost entry is looked at: a difficulty dialog covered by another dialog gives
        // nullptr too.
        return dynamic_cast<SelectDifficultyDialog*>(Dialog::dialogs().back().get());
    }

    static void BackHome() {
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      Core::Events::AppEventType::BACK_HOME);
    }

    // Empty until SetUp installs it; Joined and Reports read from it.
    std::shared_ptr<testing_support::RecordingHost> host;
};

}  // namespace dialogtest
