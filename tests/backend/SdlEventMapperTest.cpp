/*
 * Hand-built SDL events go through SdlEventMapper::Apply, with no window opened, and the tests
 * look at the two places where the effect can land. Pointers, keys and the wheel change the static
 * Input state, while quit, fullscreen, pause, resize and focus come back as flags in an
 * EventOutcome. Tests that span several frames call Input::BeginFrame between events, since that
 * call ages presses and touches. Coordinates are checked against a window with twice as many
 * pixels as points.
 */
#include "engine/backend/SdlEventMapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine {
namespace {

// A 2x high-DPI window: 270 x 480 points drawn into 540 x 960 pixels.
constexpr ScreenMapping kHighDpi{270, 480, 540, 960};

class SdlEventMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Events are sent into a frame that has begun, and later BeginFrame calls in a test mark
        // the following frames.
        Input::BeginFrame();
    }
    void TearDown() override { Input::Reset(); }
    // The outcome is new for each event, so a flag that is set can only come from the event just
    // sent.
    EventOutcome Send(const SDL_Event& e) {
        EventOutcome out;
        SdlEventMapper::Apply(e, kHighDpi, out);
        return out;
    }
    // Positions are in window points. The default mouse id 0 is an ordinary mouse, as opposed to
    // SDL_TOUCH_MOUSEID.
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
    // mouse.
    static SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }
};

TEST_F(SdlEventMapperTest, MousePressBecomesThePrimaryPointerInBottomLeftPixels) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 100, 120));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Points double into pixels, and y turns to count from the bottom.
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 960 - 240, 0));
    // A left press also appears as a touch, so code that reads only touches sees the mouse too.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 720));
}

// SDL can send a mouse event with this id alongside a finger event. Taking both would count one
// finger as two pointers.
TEST_F(SdlEventMapperTest, MouseEchoesOfTouchesAreIgnored) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

// SDL's finger ids can be any number; 555 and 777 become 0 and 1 in order of arrival.
TEST_F(SdlEventMapperTest, TwoFingersBecomeTwoTouchesWithStableIds) {
    Send(FingerEvent(SDL_FINGERDOWN, 555, 0.25f, 0.25f));
    Send(FingerEvent(SDL_FINGERDOWN, 777, 0.75f, 0.5f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // 0.25 of 540 is 135, and 0.25 of 960 is 240 from the top, so 720 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(135, 720));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(405, 480));

    Input::BeginFrame();
    Send(FingerEvent(SDL_FINGERMOTION, 777, 0.5f, 0.5f));
    ASSERT_EQ(Input::touchCount(), 2);
    // The first finger sent nothing in this frame, yet it stays listed, as Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    Input::BeginFrame();
    Send(FingerEvent(SDL_FINGERUP, 555, 0.25f, 0.25f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch is listed for the frame it ended in and dropped here. The other finger moves
    // down to index 0 but keeps its id 1, so a finger has to be followed by fingerId, not by
    // index.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(SdlEventMapperTest, KeysMapByMeaning) {
    // Several SDL keys may share one KeyCode: the Android back button acts as Escape and the
    // keypad's Enter as Return. A key without a counterpart gives None.
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_a, KeyCode::A},
                          {SDLK_z, KeyCode::Z},
                          {SDLK_5, KeyCode::Alpha5},
                          {SDLK_F11, KeyCode::F11},
                          {SDLK_KP_ENTER, KeyCode::Return},
                          {SDLK_CAPSLOCK, KeyCode::None}};
    for (const Case& c : cases) EXPECT_EQ(SdlEventMapper::MapKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST_F(SdlEventMapperTest, KeyRepeatsAreNoNewPresses) {
    Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::BeginFrame();
    // A repeat arrives as another key-down event. The key stays held, but GetKeyDown must not
    // report it, or holding Escape would act again and again.
    Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Send(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(SdlEventMapperTest, LoopEventsAreReportedNotFedToInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Send(quit).quit);
    EXPECT_TRUE(Send(KeyEvent(SDL_KEYDOWN, SDLK_F11)).toggleFullscreen);
    // Only the key-down toggles; if the release did too, one press would switch there and back.
    EXPECT_FALSE(Send(KeyEvent(SDL_KEYUP, SDLK_F11)).toggleFullscreen);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_TRUE(Send(background).paused);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_TRUE(Send(resized).resized);
}

TEST_F(SdlEventMapperTest, WheelFollowsTheFlippedSetting) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise value is filled in, so the fraction has to come from there. The flipped
    // direction turns 1.5 into -1.5.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1.5f));
}

// The release may happen while another window has the focus and never be reported here, which
// would leave the button held.
TEST_F(SdlEventMapperTest, LosingFocusReleasesHeldButtons) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 5, 5));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlEventMapperTest, WindowEventsOfLeavingAndComingBackAreReported) {
    struct Case {
        Uint8 windowEvent;
        bool lost;
        bool gained;
    };
    // Both flags are checked for each event: minimising counts as losing focus, and moving the
    // window sets neither.
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, false},
        {SDL_WINDOWEVENT_MINIMIZED, true, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, true},
        {SDL_WINDOWEVENT_MOVED, false, false},
    };
    for (const Case& c : cases) {
        SDL_Event window{};
        window.type = SDL_WINDOWEVENT;
        window.window.event = c.windowEvent;
        const EventOutcome outcome = Send(window);
        // The cast makes the message show a number; a Uint8 would print as a character.
        EXPECT_EQ(outcome.focusLost, c.lost) << int(c.windowEvent);
        EXPECT_EQ(outcome.focusGained, c.gained) << int(c.windowEvent);
    }
}

}  // namespace
}  // namespace engine
