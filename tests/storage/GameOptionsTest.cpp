/*
 * Tests the four player switches: music, sound effects, vibration and notifications. GameOptions
 * reads them once when it is built and answers from its own copy. A change goes to CGamePrefs,
 * KVStorage or the platform host, depending on the switch. A recording host takes the platform
 * calls, and Start() plays the next launch by dropping the stores in memory and building new
 * options.
 */
#include "storage/GameOptions.h"

#include <gtest/gtest.h>

#include "core/Reg.h"
#include "platform/ActiveHost.h"
#include "platform/AndroidAPI.h"
#include "storage/CGamePrefs.h"
#include "storage/KVStorage.h"
#include "support/DataFolderFixture.h"
#include "support/RecordingHost.h"

namespace {

using jigsaw::AndroidAPI;
using jigsaw::CGamePrefs;
using jigsaw::GameOptions;
using jigsaw::KVStorage;

const std::string kNotificationClass =
    Core::Reg::GetJavaClassName(AndroidAPI::kHostClassNames[AndroidAPI::NotificationManager]);

class GameOptionsTest : public testing_support::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        // The recording host is put in place before the API is initialised, so the calls under
        // test end up in the recorder.
        jigsaw::ActiveHost::Set(host);
        api.Initialize();
    }
    void TearDown() override {
        // The active host is shared state that outlives the fixture, so the desktop one is put
        // back for later tests.
        jigsaw::ActiveHost::UseDesktopHost();
        DataFolderFixture::TearDown();
    }
    // The options as the next start of the game reads them.
    GameOptions Start() {
        // Anything not yet saved is lost here, which is why tests save or flush before calling
        // Start().
        ForgetStores();
        return GameOptions(api);
    }

    std::shared_ptr<testing_support::RecordingHost> host = std::make_shared<testing_support::RecordingHost>();
    AndroidAPI api;
};

TEST_F(GameOptionsTest, AFreshInstallationHasMusicSoundAndVibrationOn) {
    GameOptions options = Start();
    EXPECT_TRUE(options.IsMusicOn());
    EXPECT_TRUE(options.IsSoundEffectsOn());
    EXPECT_TRUE(options.IsVibrateOn());
    EXPECT_TRUE(options.IsNotificationOn());  // the host gave no answer: its default
    // Building the options and asking for the switch cost one host call together, so the answer is
    // kept and not fetched again.
    EXPECT_EQ(host->CallsOf("isNotificationOn").size(), 1u);
}

TEST_F(GameOptionsTest, ReadsEachSwitchFromItsOwnKey) {
    struct Case {
        int bgm;       // "game_bgm_on"
        int music;     // "game_music_on", the sound-effects switch
        bool vibrate;  // "vibrate_switch"
        const char* notificationAnswer;
        bool musicOn, soundOn, notificationOn;
    } cases[] = {
        {0, 1, false, "false", false, true, false},
        {1, 0, true, "true", true, false, true},
        {2, -1, true, "garbage", false, false, true},  // only 1 is on; an unreadable answer is the default
    };
    // The first two rows give music and sound effects opposite values, so options that mixed up
    // the two similar key names would fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bgm << "/" << c.music);
        CGamePrefs::SetInt("game_bgm_on", c.bgm);
        CGamePrefs::SetInt("game_music_on", c.music);
        CGamePrefs::Save();
        KVStorage::SetBool("vibrate_switch", c.vibrate);
        KVStorage::Flush();
        host->Answer(kNotificationClass, "isNotificationOn", c.notificationAnswer);

        GameOptions options = Start();
        EXPECT_EQ(options.IsMusicOn(), c.musicOn);
        EXPECT_EQ(options.IsSoundEffectsOn(), c.soundOn);
        EXPECT_EQ(options.IsVibrateOn(), c.vibrate);
        EXPECT_EQ(options.IsNotificationOn(), c.notificationOn);
    }
}

TEST_F(GameOptionsTest, SettingTheCurrentValueWritesNothing) {
    GameOptions options = Start();
    // Start() itself asks the host about notifications. That call is cleared so that the last
    // check sees only what the setters do.
    host->ClearCalls();
    options.SetIsMusicOn(true);
    options.SetIsSoundEffectsOn(true);
    options.SetIsVibrateOn(true);
    options.SetIsNotificationOn(true);
    // Saving here forces out anything that is waiting. The missing file then proves that no setter
    // stored a value, and not merely that the save had yet to come.
    CGamePrefs::Save();
    EXPECT_FALSE(CGamePrefs::HasKey("game_bgm_on"));
    EXPECT_FALSE(CGamePrefs::HasKey("game_music_on"));
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "SecurePrefs.dat"));
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(GameOptionsTest, ChangesAreStoredWhereTheNextStartReadsThem) {
    GameOptions options = Start();
    host->ClearCalls();
    options.SetIsMusicOn(false);
    options.SetIsSoundEffectsOn(false);
    options.SetIsVibrateOn(false);
    options.SetIsNotificationOn(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(CGamePrefs::GetInt("game_bgm_on", -1), 0);
    EXPECT_EQ(CGamePrefs::GetInt("game_music_on", -1), 0);
    // Vibration is flushed at once; the engine store waits for its save at pause or quit.
    EXPECT_TRUE(std::filesystem::exists(folder / "SecurePrefs.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.json"));
    // The host receives the switch as a 32-bit integer, 0 for off, and not as a bool.
    EXPECT_EQ(host->CallsOf("setIsNotificationOn"),
              (std::vector<testing_support::HostCall>{
                  {kNotificationClass, "setIsNotificationOn", {std::int32_t{0}}}}));
    CGamePrefs::Save();

    GameOptions next = Start();
    EXPECT_FALSE(next.IsMusicOn());
    EXPECT_FALSE(next.IsSoundEffectsOn());
    EXPECT_FALSE(next.IsVibrateOn());
    next.SetIsMusicOn(true);
    // These options were loaded with music off, so switching it on is a real change and is
    // written.
    EXPECT_EQ(CGamePrefs::GetInt("game_bgm_on", -1), 1);
}

TEST_F(GameOptionsTest, StoreChangesByOtherCodeAreSeenOnlyAtTheNextStart) {
    GameOptions options = Start();
    CGamePrefs::SetInt("game_music_on", 0);  // as the audio controller does when it stops effects
    EXPECT_TRUE(options.IsSoundEffectsOn());
    CGamePrefs::Save();
    // The first options still hold their own copy. Only a newly built object reads the 0 from the
    // store.
    EXPECT_FALSE(Start().IsSoundEffectsOn());
}

}  // namespace
