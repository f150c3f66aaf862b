// Pointer routing: which element takes a tap, what fade groups let through, where a tap ends and
// a drag begins, where drags go, and the enter/exit and "over an element" answers.
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

/// Records the notifications it receives as "Kind" strings.
class Probe : public MonoBehaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // The log is borrowed, not owned, and must outlive the probe. Several probes may write to the
    // same log under different labels, which lets a test check the order of notifications across
    // elements.
    explicit Probe(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData& data) override {
        Note("BeginDrag");
        // Kept so that a test can tell the delta of the step that crossed the threshold from the
        // whole distance since the press.
        beginDelta = data.delta;
    }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    Vector2 beginDelta;

private:
    // Entries have the form "label:Kind". Count compares them whole, and the enter and exit test
    // filters them by their endings, so a change of format affects both.
    void Note(const char* kind) { log_->push_back(label_ + ":" + kind); }
    std::vector<std::string>* log_;
    std::string label_;
};

using Log = std::vector<std::string>;

// Each comparison adds 0 or 1, and only an exact match of label and kind counts.
int Count(const Log& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
}

using EventSystemTest = UiScene;

TEST_F(EventSystemTest, ATapLandsOnTheTopmostElementOnly) {
    struct Case {
        const char* what;
        bool upperInteractable;
        bool upperRaycastTarget;
        int lowerClicks, upperClicks;
    };
    // The second case separates covering from clicking: a button that is switched off still stops
    // the tap, and only clearing raycastTarget lets it through.
    const Case cases[] = {
        {"both live: the upper one takes it", true, true, 0, 1},
        {"upper switched off: it still covers the lower one", false, true, 0, 0},
        {"upper ignores touches: the lower one takes it", true, false, 1, 0},
    };
    for (const Case& c : cases) {
        int lower = 0, upper = 0;
        Button* lowerButton = MakeButton("Lower", {400, 400}, {0, 0}, lower);
        Button* upperButton = MakeButton("Upper", {400, 400}, {100, 100}, upper);
        upperButton->SetInteractable(c.upperInteractable);
        upperButton->GetComponent<ui::Image>()->raycastTarget = c.upperRaycastTarget;
        // The upper button spans -100 to 300 on both axes, so a quarter of the way in is (0, 0),
        // the centre of the lower one.
        Tap(ScreenOf(upperButton->rectTransform(), {0.25f, 0.25f}));  // where both overlap
        EXPECT_EQ(lower, c.lowerClicks) << c.what;
        EXPECT_EQ(upper, c.upperClicks) << c.what;
        // Where only the lower one is, it always takes the tap.
        Tap(ScreenOf(lowerButton->rectTransform(), {0.1f, 0.1f}));
        // The counter carries on from the first tap, hence the added one. The point is at -160 on
        // both axes, outside the upper button, which starts at -100.
        EXPECT_EQ(lower, c.lowerClicks + 1) << c.what;
        // Both buttons are removed at once, as leftovers would cover those of the next case.
        Object::DestroyImmediate(lowerButton->gameObject());
        Object::DestroyImmediate(upperButton->gameObject());
    }
}

// Two canvases that tie on camera, layer, distance and order are drawn in the order they were
// enabled; touches follow the same order, whatever the number of graphics in either.
TEST_F(EventSystemTest, OfTwoTiedCanvasesTheOneEnabledLaterTakesTheTap) {
    int lower = 0, upper = 0;
    // Fifty full-screen images give the first canvas far more graphics than the second. If touches
    // were ordered by a count within each canvas, the lower button would wrongly win.
    for (int i = 0; i < 50; ++i) Node("Filler", {1080, 1920})->gameObject()->AddComponent<ui::Image>();
    Button* lowerButton = MakeButton("Lower", {600, 600}, {0, 0}, lower);
    GameObject* later = GameObject::Create("Later");
    later->SetLayer(kUiLayer);
    later->AddComponent<RectTransform>();
    later->AddComponent<CanvasScaler>();
    // The same camera and layer as the fixture's canvas produce the tie, so only the order of
    // enabling is left to decide.
    later->AddComponent<Canvas>()->SetWorldCamera(camera);
    Button* upperButton = MakeButton("Upper", {600, 600}, {0, 0}, upper, later->transform());
    Tap(ScreenOf(lowerButton->rectTransform()));
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    // Enabled again, the first canvas is drawn last and takes the next tap.
    canvas->SetEnabled(false);
    // Switching the canvas off and on moves it behind the other in the order of enabling. The
    // upper count staying at 1 below shows that the tap changed hands and was not delivered to
    // both.
    canvas->SetEnabled(true);
    Tap(ScreenOf(upperButton->rectTransform()));
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

TEST_F(EventSystemTest, FadeGroupsDecideWhatTouchesReach) {
    struct Case {
        const char* what;
        bool interactable;
        bool blocksRaycasts;
        int lowerClicks, upperClicks;
    };
    const Case cases[] = {
        {"a plain group changes nothing", true, true, 0, 1},
        {"blocks-touches off lets the tap through", true, false, 1, 0},
        {"not interactable: the upper one covers but does not click", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        int lower = 0, upper = 0;
        Button* lowerButton = MakeButton("Lower", {500, 500}, {0, 0}, lower);
        // The group node has no graphic of its own, so a tap can only meet the button inside it.
        // It is created after the lower button and therefore lies on top.
        RectTransform* group = Node("Group", {500, 500});
        auto* fade = group->gameObject()->AddComponent<CanvasGroup>();
        fade->interactable = c.interactable;
        fade->blocksRaycasts = c.blocksRaycasts;
        // The button sits one level below the group: the group's rules reach down the tree.
        Button* upperButton = MakeButton("Upper", {500, 500}, {0, 0}, upper, group);
        Tap(ScreenOf(upperButton->rectTransform()));
        EXPECT_EQ(lower, c.lowerClicks) << c.what;
        EXPECT_EQ(upper, c.upperClicks) << c.what;
        Object::DestroyImmediate(lowerButton->gameObject());
        // Destroying the group takes the upper button with it, so that one needs no call of its
        // own.
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(EventSystemTest, GroupAlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    RectTransform* outer = Node("Outer", {100, 100});
    RectTransform* inner = Node("Inner", {100, 100}, {}, outer);
    RectTransform* leaf = Node("Leaf", {100, 100}, {}, inner);
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    // The leaf has no group itself, so the answer comes from its ancestors: 0.5 * 0.4 = 0.2. Once
    // the inner group ignores its parents, only its own 0.4 remains.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(leaf).alpha, 0.2f);
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(leaf).alpha, 0.4f);
    outerGroup->interactable = false;
    EXPECT_TRUE(CanvasGroup::EffectOn(leaf).interactable) << "ignoring parents ignores their switches too";
    innerGroup->ignoreParentGroups = false;
    // The inner group is still interactable itself. One group switched off on the way up is enough
    // to turn off the leaf once parents count again.
    EXPECT_FALSE(CanvasGroup::EffectOn(leaf).interactable);
}

TEST_F(EventSystemTest, TheDragThresholdSeparatesATapFromADrag) {
    struct Case {
        float distance;
        bool drags;
    };
    // The threshold is 10 screen pixels from the press.
    const Case cases[] = {{0, false}, {6, false}, {9.5f, false}, {10.5f, true}, {60, true}};
    for (const Case& c : cases) {
        Log log;
        RectTransform* rect = Node("Target", {600, 600});
        rect->gameObject()->AddComponent<ui::Image>();
        rect->gameObject()->AddComponent<Probe>(&log, "t");
        const Vector2 start = ScreenOf(rect);
        Drag(start, start + Vector2(c.distance, 0), 3);
        const std::string what = "moved " + std::to_string(c.distance);
        EXPECT_EQ(Count(log, "t:Click"), c.drags ? 0 : 1) << what;
        EXPECT_EQ(Count(log, "t:BeginDrag"), c.drags ? 1 : 0) << what;
        EXPECT_EQ(Count(log, "t:EndDrag"), c.drags ? 1 : 0) << what;
        EXPECT_EQ(Count(log, "t:Down"), 1) << what;
        EXPECT_EQ(Count(log, "t:Up"), 1) << what;
        Object::DestroyImmediate(rect->gameObject());
    }
}

TEST_F(EventSystemTest, DragNotificationsCarryThePointerDeltaAndComeInOrder) {
    Log log;
    RectTransform* rect = Node("Target", {600, 600});
    rect->gameObject()->AddComponent<ui::Image>();
    auto* probe = rect->gameObject()->AddComponent<Probe>(&log, "t");
    const Vector2 start = ScreenOf(rect);
    Down(start);
    // Four pixels stay under the threshold, so this step leaves no entry in the log.
    MoveTo(start + Vector2(4, 0));
    MoveTo(start + Vector2(16, 3));  // past the threshold in this step
    MoveTo(start + Vector2(30, 3));
    Up(start + Vector2(30, 3));
    // The delta belongs to the crossing step alone: (16, 3) - (4, 0) = (12, 3). Measured from the
    // press it would be (16, 3).
    EXPECT_NEAR(probe->beginDelta.x, 12, 1e-3f);
    EXPECT_NEAR(probe->beginDelta.y, 3, 1e-3f);
    // Enter, down, begin-drag, a drag for each step from the threshold on, up, end-drag, exit.
    const Log expected = {"t:Enter", "t:Down", "t:BeginDrag", "t:Drag",
                          "t:Drag",  "t:Up",   "t:EndDrag",   "t:Exit"};
    // Two drags are expected, for the moves to 16 and 30. Lifting the finger at the last position
    // adds no third, and the exit comes last because a lifted finger is no longer over anything.
    EXPECT_EQ(log, expected);
}

TEST_F(EventSystemTest, ADragOnAChildThatDoesNotHandleItScrollsTheViewAbove) {
    RectTransform* view = Node("View", {800, 800});
    view->gameObject()->AddComponent<ui::Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Node("Content", {800, 2000}, {0, 0}, view);
    content->SetPivot({0.5f, 1});
    // Pivot and anchors at the top make an anchored y of 0 the start of the list, and scrolling
    // down the list raises that y. The content is 2000 high in an 800 high view, so there is room
    // to move.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->horizontal = false;
    int clicks = 0;
    Button* button = MakeButton("Item", {600, 200}, {0, -300}, clicks, content);
    button->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Frames(2);

    const Vector2 at = ScreenOf(button->rectTransform());
    const float before = content->anchoredPosition().y;
    Drag(at, at + Vector2(0, 200), 5);
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    // Asking for just over 50 of the 200 pixels keeps the check independent of how much of the
    // movement the threshold uses up.
    EXPECT_GT(content->anchoredPosition().y, before + 50) << "the content followed the finger up";

    // The content may coast after the drag. It has to come to rest first, or the comparison after
    // the tap would pick up that movement.
    Frames(120);
    const float rest = content->anchoredPosition().y;
    // The position is asked for again because the button moved along with the content.
    Tap(ScreenOf(button->rectTransform()));
    EXPECT_EQ(clicks, 1) << "a tap on the item still clicks it";
    EXPECT_NEAR(content->anchoredPosition().y, rest, 1e-3f);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheTreeAndFingersReportWhatTheyAreOver) {
    Log log;
    RectTransform* panel = Node("Panel", {800, 800});
    panel->gameObject()->AddComponent<ui::Image>();
    panel->gameObject()->AddComponent<Probe>(&log, "panel");
    RectTransform* item = Node("Item", {200, 200}, {200, 200}, panel);
    item->gameObject()->AddComponent<ui::Image>();
    item->gameObject()->AddComponent<Probe>(&log, "item");

    // A tenth of the way in is (-320, -320) from the panel's centre, well clear of the item, which
    // covers 100 to 300 on both axes.
    const Vector2 onPanel = ScreenOf(panel, {0.1f, 0.1f});
    const Vector2 onItem = ScreenOf(item);
    const Vector2 outside = {2, 2};
    Down(onPanel);
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(1)) << "no second finger";
    MoveTo(onItem);
    MoveTo(onPanel);
    MoveTo(outside);
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
    Up(outside);
    // Moving onto the child does not leave the parent; leaving the parent leaves both.
    Log seen;
    for (const auto& entry : log) {
        // These moves are long enough to start a drag, so drag entries are left out and only the
        // hover and press notifications are compared.
        if (entry.ends_with("Enter") || entry.ends_with("Exit") || entry.ends_with("Down") ||
            entry.ends_with(":Up")) {
            seen.push_back(entry);
        }
    }
    // No "panel:Exit" comes before "item:Enter", since the panel is the item's parent. The panel
    // also gets the up although the finger is lifted outside it, because the press began there.
    const Log expected = {"panel:Enter", "panel:Down", "item:Enter", "item:Exit", "panel:Exit", "panel:Up"};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
}

TEST_F(EventSystemTest, TheMouseReportsWhereItIsAlsoWhileAButtonIsHeld) {
    RectTransform* panel = Node("Panel", {400, 400});
    panel->gameObject()->AddComponent<ui::Image>();
    const Vector2 on = ScreenOf(panel);
    const Vector2 off{3, 3};
    struct Step {
        Vector2 at;
        bool held;
        bool over;
    };
    // The last three steps press on the panel, leave it with the button held, and return with the
    // button released, so hovering is checked in both button states.
    const Step steps[] = {
        {on, false, true}, {off, false, false}, {on, true, true}, {off, true, false}, {on, false, true}};
    bool wasHeld = false;
    for (const Step& step : steps) {
        // The event is queued and runs later, during the frame. Capturing by value gives it its
        // own copies of the step and of `wasHeld`, which is changed right after this.
        backend.pending.push_back([=] {
            Input::OnMouseMove(step.at);
            // A button event is sent only when the state changes, so a step that keeps the button
            // held is a plain move.
            if (step.held != wasHeld) Input::OnMouseButton(0, step.held);
        });
        wasHeld = step.held;
        Frames(1);
        EXPECT_EQ(eventSystem->IsPointerOverGameObject(), step.over)
            << (step.held ? "held" : "hovering") << " at " << step.at;
    }
}

TEST_F(EventSystemTest, AnElementDestroyedUnderAHeldFingerIsLetGoSafely) {
    Log log;
    RectTransform* rect = Node("Target", {600, 600});
    rect->gameObject()->AddComponent<ui::Image>();
    rect->gameObject()->AddComponent<Probe>(&log, "t");
    const Vector2 at = ScreenOf(rect);
    Down(at);
    Object::Destroy(rect->gameObject());
    Frames(1);  // gone at the end of this frame, with the finger still down
    // 40 pixels is far beyond the threshold of 10, so this move would start a drag if the pressed
    // element were still there.
    MoveTo(at + Vector2(40, 0));
    Up(at + Vector2(40, 0));
    EXPECT_EQ(Count(log, "t:BeginDrag"), 0);
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

/// Asks in its own Update, which runs before the event system's, whether the finger is on the interface.
class Asker : public MonoBehaviour {
public:
    std::vector<bool> answers;

protected:
    void Update() override {
        EventSystem* es = EventSystem::current();
        // One answer is recorded for each frame with a touch, so the index in `answers` matches
        // the order of the gestures in the test.
        if (es != nullptr && Input::touchCount() > 0)
            answers.push_back(es->IsPointerOverGameObject(Input::GetTouch(0).fingerId));
    }
};

TEST_F(EventSystemTest, AnUpdateThatRunsFirstStillGetsThisFramesAnswer) {
    // The fixture's event system is replaced by one created after the asker, so that the asker's
    // Update comes first. The fixture's pointer is reassigned as well, since the old object is
    // gone.
    Object::DestroyImmediate(eventSystem->gameObject());
    auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
    eventSystem = GameObject::Create("LaterEventSystem")->AddComponent<EventSystem>();
    RectTransform* rect = Node("Target", {300, 300});
    rect->gameObject()->AddComponent<ui::Image>();
    Frames(1);
    Down(ScreenOf(rect));
    MoveTo({2, 2});
    Up({2, 2});
    // Press, move and lift take a frame each, and the touch is still listed in the frame that
    // lifts it. The third answer is counted but its value is not checked.
    ASSERT_EQ(asker->answers.size(), 3u);
    EXPECT_TRUE(asker->answers[0]) << "the press on the element, in the frame it happened";
    EXPECT_FALSE(asker->answers[1]) << "moved off it";
}

TEST_F(EventSystemTest, ASecondEventSystemDoesNotDeliverTapsTwice) {
    int clicks = 0;
    Button* button = MakeButton("Button", {300, 300}, {0, 0}, clicks);
    auto* second = GameObject::Create("SecondEventSystem")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second) << "the last one enabled is in charge";
    Tap(ScreenOf(button->rectTransform()));
    // Both event systems are enabled here, so a count of 2 would mean that each had handled the
    // same tap.
    EXPECT_EQ(clicks, 1);
    second->SetEnabled(false);
    // With the second one off, the earlier one takes charge again, and the next tap must still
    // arrive exactly once.
    EXPECT_EQ(EventSystem::current(), eventSystem);
    Tap(ScreenOf(button->rectTransform()));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace uitest
