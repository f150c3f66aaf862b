// The press effect driven by real pointer events through the event system: the scale it tweens to
// and back, dragging off and on, the click sound, non-interactable buttons, and destruction.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/scene/Object.h"
#include "engine/storage/DataPath.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiScene.h"
#include "services/AudioController.h"
#include "services/ButtonDownEffect.h"
#include "storage/GameOptions.h"
#include "storage/GameStores.h"
#include "support/TempFolder.h"

namespace {

using namespace uitest;
using jigsaw::ButtonDownEffect;

// Each test gets its own data folder, a recording device and a controller that knows one sound.
// Pointer calls go through the scene's event system, and results are read from the button's scale,
// the `taps` counter and the device's record.
class ButtonDownEffectTest : public UiScene {
protected:
    // The order matters: the data path is set before the stores are forgotten, so options are read
    // again from the new folder, and the device is current before the controller's sources exist.
    void SetUp() override {
        UiScene::SetUp();
        DataPath::Set(folder.path());
        jigsaw::GameStores::ForgetAll();
        AudioListener::Reset();
        AudioDevice::SetCurrent(&device);
        MakeController();
    }
    // The scene goes first, while the device is still current. The path is cleared last, after the
    // stores have let go of what they read from the folder.
    void TearDown() override {
        UiScene::TearDown();
        AudioDevice::SetCurrent(nullptr);
        AudioListener::Reset();
        jigsaw::GameStores::ForgetAll();
        DataPath::Set({});
    }

    // The sound is looked up as "btn_click", but its clip is named "click", and that clip name is
    // what the device's record shows.
    void MakeController() {
        Lifecycle::Hold hold;
        GameObject* root = GameObject::Create("AudioController");
        auto source = [root](const char* name) {
            return GameObject::Create(name, root->transform())->AddComponent<AudioSource>();
        };
        auto* controller = root->AddComponent<jigsaw::AudioController>();
        controller->backgroundMusic = source("BackgroundMusic");
        controller->soundEffect = source("SoundEffect");
        controller->specialEffect = source("SpecialEffect");
        controller->soundInfos = {{"btn_click", AudioClip::Create("click", 100, 1, 1000), 0.8f}};
    }

    /// Click sounds started since the last call.
    int Clicks() {
        // Take empties the record, so other lines are dropped as well and a second call straight
        // after returns 0.
        std::vector<std::string> lines = device.Take();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("click@") != std::string::npos;
        }));
    }

    // Plain pointers into the scene, valid only until the button or its effect is destroyed.
    struct Made {
        Button* button;
        ButtonDownEffect* effect;
        RectTransform* rect;
    };
    /// A 300 x 200 button at the canvas centre, resting at `rest`, with an effect set up by `tune`
    /// before it wakes (as a scene sets the per-button values).
    Made MakeEffectButton(Vector3 rest = Vector3::one(), bool zoomIn = false, bool playSound = true) {
        Button* button = MakeButton("Button", {300, 200}, {}, taps);
        button->transform()->SetLocalScale(rest);
        ButtonDownEffect* effect = nullptr;
        {
            // Held, so that the per-button values are in place before Awake reads them.
            Lifecycle::Hold hold;
            effect = button->gameObject()->AddComponent<ButtonDownEffect>();
            effect->isZoomIn = zoomIn;
            effect->isPlaySound = playSound;
        }
        // Turns off the button's own press scaling. Left on, it would mix with the effect's and
        // the expected scales would not hold.
        button->pressedScale = 1;
        return {button, effect, button->rectTransform()};
    }

    /// Long enough for a 0.1 s tween to finish.
    void Settle() { Frames(12); }

    static void ExpectScale(const Transform* t, Vector3 expected) {
        Vector3 s = t->localScale();
        EXPECT_NEAR(s.x, expected.x, 1e-4f);
        EXPECT_NEAR(s.y, expected.y, 1e-4f);
        EXPECT_NEAR(s.z, expected.z, 1e-4f);
    }

    testing_support::TempFolder folder;
    audiotest::RecordingAudioDevice device;
    int taps = 0;
};

TEST_F(ButtonDownEffectTest, PressScalesFromTheRestScaleAndReleaseRestores) {
    struct Case {
        const char* name;
        Vector3 rest;
        bool zoomIn;
        Vector3 pressed;
    };
    // The pressed scale is the rest scale times 0.9, or times 1.5 when enlarging, axis by axis:
    // {2, 0.5, 1} shrinks to {1.8, 0.45, 0.9}. The uneven rows would catch an effect that set a
    // fixed scale instead.
    const Case cases[] = {
        {"shrink from 1", {1, 1, 1}, false, {0.9f, 0.9f, 0.9f}},
        {"shrink from an uneven rest scale", {2, 0.5f, 1}, false, {1.8f, 0.45f, 0.9f}},
        {"enlarge", {1, 1, 1}, true, {1.5f, 1.5f, 1.5f}},
        {"enlarge from an uneven rest scale", {0.5f, 2, 1}, true, {0.75f, 3, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Made m = MakeEffectButton(c.rest, c.zoomIn);
        Vector2 at = ScreenOf(m.rect);
        Down(at);
        EXPECT_TRUE(m.effect->isDownButton);
        Settle();
        ExpectScale(m.rect, c.pressed);
        Up(at);
        EXPECT_FALSE(m.effect->isDownButton);
        Settle();
        ExpectScale(m.rect, c.rest);
        Object::Destroy(m.button->gameObject());
        // Destroy only queues the object. Emptying the queue here keeps the old button from
        // sitting under the pointer in the next case.
        Lifecycle::ProcessDestroyQueue();
    }
}

TEST_F(ButtonDownEffectTest, TheScaleMovesOverATenthOfASecondInRealTime) {
    Made m = MakeEffectButton();
    Time::SetTimeScale(0);  // a paused game: the buttons still answer
    Down(ScreenOf(m.rect));
    // No frame is run between the press and this reading, so the bounds rely on Down itself having
    // moved the tween on.
    float halfway = m.rect->localScale().x;
    EXPECT_LT(halfway, 1.0f) << "the press has begun to shrink the button";
    EXPECT_GT(halfway, 0.9f) << "a tween, not a jump";
    Settle();
    ExpectScale(m.rect, {0.9f, 0.9f, 0.9f});
    // The time scale is global, so it is put back by hand. The checks above are non-fatal, so this
    // line is reached even when one fails.
    Time::SetTimeScale(1);
}

TEST_F(ButtonDownEffectTest, DraggingOffAndBackOnRestoresThenShrinksAgain) {
    Made m = MakeEffectButton();
    Vector2 inside = ScreenOf(m.rect);
    Vector2 outside = ScreenOf(m.rect, {0.5f, 3.0f});
    Down(inside);
    Settle();
    ExpectScale(m.rect, {0.9f, 0.9f, 0.9f});
    MoveTo(outside);
    Settle();
    ExpectScale(m.rect, Vector3::one());
    // The flag has to survive leaving the button, since it is what lets the return below shrink it
    // again.
    EXPECT_TRUE(m.effect->isDownButton) << "still held, only off the button";
    MoveTo(inside);
    Settle();
    ExpectScale(m.rect, {0.9f, 0.9f, 0.9f});
    Up(inside);
    Settle();
    ExpectScale(m.rect, Vector3::one());
    EXPECT_FALSE(m.effect->isDownButton);
}

TEST_F(ButtonDownEffectTest, HoveringWithoutAPressDoesNotAnimate) {
    Made m = MakeEffectButton();
    PointerEventData data;
    // The handlers are called directly, with no press before them. Entering must not shrink the
    // button while `isDownButton` is false.
    m.effect->OnPointerEnter(data);
    Settle();
    ExpectScale(m.rect, Vector3::one());
    m.effect->OnPointerExit(data);
    Settle();
    ExpectScale(m.rect, Vector3::one());
}

TEST_F(ButtonDownEffectTest, RepeatedPressesNeverDriftFromTheRestScale) {
    Made m = MakeEffectButton({1.2f, 1.2f, 1});
    Vector2 at = ScreenOf(m.rect);
    for (int i = 0; i < 5; ++i) {
        // Released before the shrink finishes, then pressed again before the restore finishes.
        Down(at);
        // Two frames are too few for the 0.1 s tween, so each press starts from a scale in
        // between. Were that taken as the rest scale, the error would build up: a press at 1.15
        // would aim for 1.035 instead of 1.08.
        Frames(2);
        Up(at);
        Frames(2);
    }
    Down(at);
    Settle();
    ExpectScale(m.rect, {1.08f, 1.08f, 0.9f});
    Up(at);
    Settle();
    ExpectScale(m.rect, {1.2f, 1.2f, 1});
    // Five quick presses in the loop and the one after it.
    EXPECT_EQ(taps, 6);
    EXPECT_EQ(Clicks(), 6) << "every click plays the sound";
}

TEST_F(ButtonDownEffectTest, ClickSoundFollowsTheSwitchAndOnlyClicks) {
    struct Case {
        const char* name;
        bool playSound;
        bool offButton;  // released away from the button: no click
        int clicks;
    };
    const Case cases[] = {
        {"click", true, false, 1},
        {"sound off for this button", false, false, 0},
        {"released off the button", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Made m = MakeEffectButton(Vector3::one(), false, c.playSound);
        // Throws away anything recorded so far, so that the count below covers this case alone.
        Clicks();
        Down(ScreenOf(m.rect));
        Vector2 release = c.offButton ? ScreenOf(m.rect, {0.5f, 3.0f}) : ScreenOf(m.rect);
        // The pointer moves off before the release, as in a real drag, so the button sees it
        // leave.
        if (c.offButton) MoveTo(release);
        Up(release);
        EXPECT_EQ(Clicks(), c.clicks);
        Object::Destroy(m.button->gameObject());
        Lifecycle::ProcessDestroyQueue();
    }
}

TEST_F(ButtonDownEffectTest, ANonInteractableButtonDoesNotAnimate) {
    Made m = MakeEffectButton();
    m.button->SetInteractable(false);
    Vector2 at = ScreenOf(m.rect);
    Down(at);
    Settle();
    ExpectScale(m.rect, Vector3::one());
    EXPECT_FALSE(m.effect->isDownButton);
    Up(at);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonDownEffectTest, EnlargingBringsTheButtonAboveItsSiblings) {
    Made m = MakeEffectButton(Vector3::one(), true);
    int other = 0;
    MakeButton("Later", {100, 100}, {400, 0}, other);
    // Makes sure the test can prove something: "Later" was made second and must be last before the
    // press. It spans 350 to 450 across while the pressed button ends at 150, so it cannot take
    // the press.
    ASSERT_NE(m.rect->GetSiblingIndex(), m.rect->parent()->childCount() - 1);
    Down(ScreenOf(m.rect));
    EXPECT_EQ(m.rect->GetSiblingIndex(), m.rect->parent()->childCount() - 1);
}

TEST_F(ButtonDownEffectTest, DestroyingTheEffectMidPressStopsItAndKeepsTheButtonsOwnHandlers) {
    Made m = MakeEffectButton();
    Vector2 at = ScreenOf(m.rect);
    Down(at);
    Frames(2);
    // Removes the component alone. The button and its transform stay, so a tween left running
    // would still show in the scale.
    Object::Destroy(m.effect);
    Frames();  // destruction waits for the end of the frame
    Vector3 frozen = m.rect->localScale();
    // Above 0.9 means the shrink had not finished. A finished one would hold still anyway and the
    // comparison below would prove nothing.
    ASSERT_GT(frozen.x, 0.9f) << "caught mid-tween";
    Frames(12);
    ExpectScale(m.rect, frozen);
    Up(at);
    EXPECT_EQ(taps, 1) << "the button's own click handler stays";
    EXPECT_EQ(Clicks(), 0) << "the effect's click sound went with it";
}

TEST_F(ButtonDownEffectTest, DestroyingTheButtonMidPressIsSafe) {
    Made m = MakeEffectButton();
    Down(ScreenOf(m.rect));
    Frames(2);
    Object::Destroy(m.button->gameObject());
    Frames(12);  // the tween must not touch the destroyed transform
    // The count covers every tween, so zero means the press tween was ended and not just left
    // without a target.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(ButtonDownEffectTest, AnEffectWithoutAButtonIgnoresPointers) {
    RectTransform* rect = Node("Plain", {300, 200});
    // Added without a hold, so it wakes at once and finds no button on the object. Its pointer
    // handler must then return before it sets the flag or starts a tween.
    auto* effect = rect->gameObject()->AddComponent<ButtonDownEffect>();
    EXPECT_EQ(effect->selfButton.get(), nullptr);
    PointerEventData data;
    effect->OnPointerDown(data);
    Settle();
    ExpectScale(rect, Vector3::one());
    EXPECT_FALSE(effect->isDownButton);
}

}  // namespace
