// Once-per-process objects and the application's pause, resume and quit notifications.
#include <filesystem>

#include "SpineScene.h"
#include "core/DontDestroyLoader.h"
#include "core/EventDispatcherExtension.h"
#include "engine/core/Debug.h"
#include "engine/scene/Prefab.h"
#include "storage/GameProgressManager.h"

namespace spinetest {
namespace {

using Core::Events::AppEvent;
using Core::Events::AppEventType;

class ApplicationLifeTest : public SpineScene {
protected:
    std::filesystem::path SaveFile() const { return jigsaw::GameProgressManager::FilePath(); }
    // Counts how often the given event is heard during one broadcast. GAME_SCREEN_LEAVE makes the
    // flag true, a pause; a different type makes it false, a resume. The listener holds a
    // reference to the local count, so it must be removed before this returns.
    int Heard(AppEventType type) {
        int count = 0;
        auto listener = Core::Events::EventListener::Of(this, [&count](AppEvent&) { ++count; });
        Core::Reg::EventDispatcher().AddEventListener(type, listener);
        Lifecycle::BroadcastApplicationPause(type == AppEventType::GAME_SCREEN_LEAVE);
        Core::Reg::EventDispatcher().RemoveEventListener(type, listener);
        return count;
    }
};

TEST_F(ApplicationLifeTest, PausingSavesThePlayedPuzzlesAndResumingDoesNot) {
    // The controller's first frame loaded the (empty) store; nothing was written yet.
    ASSERT_FALSE(std::filesystem::exists(SaveFile()));
    // Resume is tried first, while no save exists, so the file's absence afterwards shows that
    // resuming wrote nothing.
    EXPECT_EQ(Heard(AppEventType::GAME_SCREEN_BACK), 1) << "resume announces the screen coming back";
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "resuming saves nothing";
    EXPECT_EQ(Heard(AppEventType::GAME_SCREEN_LEAVE), 1) << "pause announces the screen leaving";
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "pausing saves";

    // The pause above left a file behind; without deleting it, the check after quitting would pass
    // on the old one.
    std::filesystem::remove(SaveFile());
    Lifecycle::BroadcastApplicationQuit();
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "quitting saves";
}

TEST_F(ApplicationLifeTest, TheStartComponentIsItsClassesInstanceAndSilencesTheLog) {
    EXPECT_EQ(jigsaw::ApplicationStart::Instance(), start);
    EXPECT_FALSE(Debug::logEnabled());
}

class PersistentObjectsTest : public ::testing::Test {
protected:
    // The flag is static and outlives the scenes, so it is reset before and after each test; left
    // true, the loader would make no copies.
    void SetUp() override { jigsaw::DontDestroyLoader::isLoaded = false; }
    void TearDown() override {
        Lifecycle::ProcessDestroyQueue();
        SceneManager::UnloadAll();
        jigsaw::DontDestroyLoader::isLoaded = false;
    }
    static int Persistent(const std::string& name) {
        int n = 0;
        for (GameObject* go : SceneManager::GetPersistentScene().GetRootGameObjects())
            n += go->name() == name;
        return n;
    }
};

TEST_F(PersistentObjectsTest, ASecondLoadOfTheFirstSceneMakesNoSecondSet) {
    // The factory gives its object another name than the template, so finding Keeper shows that
    // the copy took the template's name.
    auto keeper = std::make_shared<Prefab>("Keeper", [] { return GameObject::Create("Keeper (made)"); });
    SceneManager::RegisterScene("LoaderScene", [keeper] {
        auto* loader = GameObject::Create("Loader")->AddComponent<jigsaw::DontDestroyLoader>();
        loader->templateObjects = {keeper, nullptr};  // an empty entry is skipped
    });
    SceneManager::LoadScene("LoaderScene");
    SceneManager::ApplyPendingLoad();
    EXPECT_TRUE(jigsaw::DontDestroyLoader::isLoaded);
    EXPECT_EQ(Persistent("Keeper"), 1) << "the copy carries exactly the template's name";
    // This load builds a second loader, but isLoaded is already true and the persistent scene kept
    // the first Keeper, so the count stays at 1.
    SceneManager::LoadScene("LoaderScene");
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(Persistent("Keeper"), 1);
}

}  // namespace
}  // namespace spinetest
