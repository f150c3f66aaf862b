// The rules of the dialog stack as sequences of opening and closing, with the stack, the back
// key's answer and the close callbacks checked after every step.
#include <string>
#include <vector>

#include "DialogScene.h"

namespace dialogtest {
namespace {

enum class Op {
    OpenA,
    OpenB,
    OpenStubborn,
    Back,              // the back key: TryCloseDialog
    CloseFirstA,       // Close() on the oldest open DlgA
    CloseByNameA,      // CloseDialog("DlgA")
    CloseAll,          // CloseAllDialogs(false)
    DestroyTopObject,  // something else destroys the top dialog's object
    AppendCallback,
};

// One operation and the state expected right after it. The callback count runs over the whole
// sequence, so it stays at 1 in later steps once a callback has run. The default backAnswer of -1
// equals neither 1 nor 0, so a Back step that leaves it out fails instead of passing unnoticed.
struct Step {
    Op op;
    // Names appear in the form Stack() gives them: a StubbornDialog is expected as "Stub", and "-"
    // stands for an entry whose object has been destroyed.
    std::vector<std::string> stack;  // after the step, bottom first
    int callbacks;                   // close callbacks run so far
    int backAnswer = -1;             // for Back: 1 true, 0 false
};

struct Sequence {
    const char* what;
    std::vector<Step> steps;
};

using S = std::vector<std::string>;

// Matches by prefix, so a suffix behind the template's name does not hide a copy. A root whose
// destruction is already requested counts as gone even while the scene still lists it.
int RootsNamed(const std::string& prefix) {
    int n = 0;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        n += root->name().starts_with(prefix) && !root->destroyRequested();
    }
    return n;
}

class DialogStackTest : public DialogScene {
protected:
    // Plays the steps in order and compares the stack and the callback count after each. The
    // checks are EXPECTs, so a failed step is reported with its index, counted from 0, and the
    // rest of the sequence still runs.
    void Run(const Sequence& sequence) {
        int callbacks = 0;
        // Weak references in opening order: closed dialogs may be gone by a later step, and the
        // first live match is the oldest one, which CloseFirstA relies on.
        std::vector<engine::WeakRef<Dialog>> opened;
        int stepIndex = 0;
        for (const Step& step : sequence.steps) {
            const std::string where = std::string(sequence.what) + ", step " + std::to_string(stepIndex++);
            switch (step.op) {
                case Op::OpenA:
                    opened.emplace_back(DialogUtil::ShowDialog("DlgA"));
                    break;
                case Op::OpenB:
                    opened.emplace_back(DialogUtil::ShowDialog("DlgB"));
                    break;
                case Op::OpenStubborn:
                    opened.emplace_back(DialogUtil::ShowDialog("StubbornDialog"));
                    break;
                case Op::Back: {
                    const bool answer = Dialog::TryCloseDialog();
                    EXPECT_EQ(answer ? 1 : 0, step.backAnswer) << where;
                    break;
                }
                case Op::CloseFirstA:
                    for (const auto& d : opened) {
                        if (d && d->gameObject()->name().starts_with("DlgA")) {
                            d->Close();
                            break;
                        }
                    }
                    break;
                case Op::CloseByNameA:
                    Dialog::CloseDialog("DlgA");
                    break;
                case Op::CloseAll:
                    Dialog::CloseAllDialogs(false);
                    break;
                case Op::DestroyTopObject:
                    // Goes round Close(), so the entry stays in the list and shows as "-". back()
                    // needs an element, so this step has to follow an opening.
                    Object::DestroyImmediate(Dialog::dialogs().back()->gameObject());
                    break;
                case Op::AppendCallback:
                    Dialog::AppendCloseCallBack([&callbacks] { ++callbacks; });
                    break;
            }
            // Compared before the frame below passes: opening, closing and callbacks have to take
            // effect inside the call itself, not a frame later.
            EXPECT_EQ(Stack(), step.stack) << where;
            EXPECT_EQ(callbacks, step.callbacks) << where;
            Frames(1);
        }
        // The sequences share one fixture. A sequence that fails midway may leave dialogs open,
        // and they would otherwise turn up in the stacks of the next one.
        Dialog::ClearAllDialogs();
    }
};

TEST_F(DialogStackTest, OpeningAndClosingSequences) {
    // Each step reads operation, expected stack, callback total, and for Back the expected answer.
    // In the sequence about forgetting, the total stays 0 while DlgA is still open, becomes 1 when
    // the last dialog goes, and is still 1 after DlgA is opened and closed again. With a destroyed
    // entry on top, one Back removes the "-" and closes DlgA beneath it, answering 1.
    const std::vector<Sequence> sequences = {
        {"two dialogs and the back key",
         {{Op::OpenA, {"DlgA"}, 0},
          {Op::OpenB, {"DlgA", "DlgB"}, 0},
          {Op::Back, {"DlgA"}, 0, 1},
          {Op::Back, {}, 0, 1},
          {Op::Back, {}, 0, 0}}},
        {"closing one with another above it takes both off the stack",
         {{Op::OpenA, {"DlgA"}, 0},
          {Op::OpenB, {"DlgA", "DlgB"}, 0},
          {Op::CloseFirstA, {}, 0},
          {Op::Back, {}, 0, 0}}},
        {"a callback with no dialog open runs at once",
         {{Op::AppendCallback, {}, 1}, {Op::OpenA, {"DlgA"}, 1}, {Op::Back, {}, 1, 1}}},
        {"a callback runs once, after the last dialog closes, and is forgotten",
         {{Op::OpenA, {"DlgA"}, 0},
          {Op::OpenB, {"DlgA", "DlgB"}, 0},
          {Op::AppendCallback, {"DlgA", "DlgB"}, 0},
          {Op::Back, {"DlgA"}, 0, 1},
          {Op::Back, {}, 1, 1},
          {Op::OpenA, {"DlgA"}, 1},
          {Op::Back, {}, 1, 1}}},
        {"a destroyed entry is skipped by the back key",
         {{Op::OpenA, {"DlgA"}, 0},
          {Op::OpenB, {"DlgA", "DlgB"}, 0},
          {Op::DestroyTopObject, {"DlgA", "-"}, 0},
          {Op::Back, {}, 0, 1}}},
        {"closing by name closes every match; the walk is not disturbed",
         {{Op::OpenA, {"DlgA"}, 0},
          {Op::OpenB, {"DlgA", "DlgB"}, 0},
          {Op::OpenA, {"DlgA", "DlgB", "DlgA"}, 0},
          {Op::AppendCallback, {"DlgA", "DlgB", "DlgA"}, 0},
          {Op::CloseByNameA, {}, 1}}},
        {"closing all empties the stack and runs the callbacks",
         {{Op::OpenA, {"DlgA"}, 0},
          {Op::OpenB, {"DlgA", "DlgB"}, 0},
          {Op::AppendCallback, {"DlgA", "DlgB"}, 0},
          {Op::CloseAll, {}, 1}}},
        {"a dialog that handles the back key stays open and the key is used",
         {{Op::OpenStubborn, {"Stub"}, 0}, {Op::Back, {"Stub"}, 0, 1}, {Op::CloseAll, {}, 0}}},
    };
    for (const Sequence& sequence : sequences) Run(sequence);
}

TEST_F(DialogStackTest, CheckDialogShowingFollowsTheDialogsLife) {
    EXPECT_FALSE(Dialog::CheckDialogShowing("DlgA"));
    Dialog* a = DialogUtil::ShowDialog("DlgA");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(Dialog::CheckDialogShowing("DlgA"));
    EXPECT_FALSE(Dialog::CheckDialogShowing("DlgB"));
    EXPECT_TRUE(Dialog::HasDialogShowing());
    a->Close();
    EXPECT_FALSE(Dialog::CheckDialogShowing("DlgA"));
    Frames(1);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_EQ(RootsNamed("DlgA"), 0) << "a closed dialog's object is destroyed";
}

TEST_F(DialogStackTest, OpeningByNameRefusesWhatIsNotThere) {
    EXPECT_EQ(DialogUtil::ShowDialog(""), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialog("NoSuchDialog"), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialog("NotADialog"), nullptr);
    Frames(1);
    EXPECT_EQ(RootsNamed("NotADialog"), 0) << "the copy of a template that is no dialog is not left behind";
    // A context of the wrong type makes the opening fail as a whole: null comes back, and the
    // checks below want neither a DlgA object nor a stack entry to remain.
    EXPECT_EQ(DialogUtil::ShowDialogWithContext("DlgA", std::make_shared<NoteContext>("x"), false), nullptr)
        << "a dialog that takes no such context";
    Frames(1);
    EXPECT_EQ(RootsNamed("DlgA"), 0);
    EXPECT_TRUE(Dialog::dialogs().empty());

    auto* note =
        DialogUtil::ShowDialogWithContext("NoteDialog", std::make_shared<NoteContext>("hello"), false);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(note->dialogContext, nullptr);
    EXPECT_EQ(note->dialogContext->text, "hello");
    EXPECT_FALSE(note->dialogContext->From().has_value());
    EXPECT_EQ(Stack(), (S{"Note"}));
}

TEST_F(DialogStackTest, ShowingPointsTheCanvasAtTheInterfaceCameraAndRevealsTheBackground) {
    Dialog* a = DialogUtil::ShowDialog("DlgA");
    ASSERT_NE(a, nullptr);
    auto* canvas = a->GetComponent<Canvas>();
    EXPECT_EQ(canvas->worldCamera(), uiCamera);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_TRUE(a->background->gameObject()->activeSelf());
}

TEST_F(DialogStackTest, AShownBackgroundCatchesTouchesEvenWhenItsTemplateForgotTo) {
    Resources::RegisterPrefab("Dialogs/DlgSeeThrough", [] {
        GameObject* root = BuildDialog<Dialog>("DlgSeeThrough", true);
        root->GetComponent<Dialog>()->background->raycastTarget = false;
        return root;
    });
    Dialog* dialog = DialogUtil::ShowDialog("DlgSeeThrough");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->background->raycastTarget) << "a modal window lets nothing below answer";
    Resources::Unregister("Dialogs/DlgSeeThrough");
}

TEST_F(DialogStackTest, PopInRunsOnRealTimeAndFadeInFillsInTheFrame) {
    Time::SetTimeScale(0);  // a paused game still opens its dialogs
    Dialog* a = DialogUtil::ShowDialog("DlgA");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isAnimationTranslate);
    EXPECT_EQ(a->frameImage->localScale(), Vector3(0, 0, 1));
    auto* group = a->frameImage->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "the frame's fade group starts hidden";
    // At 60 frames a second, 15 frames are 0.25 s: past the 0.15 s fade, which takes 9 frames, but
    // still within the pop-in, so the two can be told apart. The 20 more below make 35 frames,
    // about 0.58 s, by which the pop-in has ended.
    Frames(15);  // a quarter second
    EXPECT_GT(a->frameImage->localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "the fade (0.15 s) is over";
    EXPECT_TRUE(a->isAnimationTranslate);
    Frames(20);
    EXPECT_EQ(a->frameImage->localScale(), Vector3::one());
    EXPECT_FALSE(a->isAnimationTranslate);
    Time::SetTimeScale(1);

    // The fade-in adds a fade group to a frame that has none.
    Dialog* b = DialogUtil::CreateDialog("DlgB");
    ASSERT_NE(b, nullptr);
    b->FadeAppearance();
    auto* added = b->frameImage->GetComponent<CanvasGroup>();
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->alpha(), 0);
    Frames(40);
    EXPECT_FLOAT_EQ(added->alpha(), 1);
}

TEST_F(DialogStackTest, DialogsMatchTheWidthOnPhonesAndTheHeightOnTablets) {
    struct Case {
        int width, height;
        bool pad;
    };
    // Long side by short side, the tablets are 1.33 and 1.6 and the phones 1.78, so the dividing
    // line has to fall between 1.6 and 1.78.
    const Case cases[] = {{1536, 2048, true}, {1200, 1920, true}, {1080, 1920, false}, {720, 1280, false}};
    for (const Case& c : cases) {
        // The answer is cached after the first question. Without this reset, made before the
        // dialog is shown, a case would be judged and scaled by an earlier screen's answer.
        jigsaw::ScreenHelper::isPad.reset();
        Screen::SetResolution(c.width, c.height);
        Dialog* d = DialogUtil::ShowDialog("DlgA");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(jigsaw::ScreenHelper::IsPad(), c.pad) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(d->GetComponent<CanvasScaler>()->matchWidthOrHeight(), c.pad ? 1.0f : 0.0f);
        d->Close();
    }
    // The answer is kept: turning the device does not change it.
    Screen::SetResolution(1920, 1080);
    EXPECT_FALSE(jigsaw::ScreenHelper::IsPad());
}

TEST_F(DialogStackTest, TheShowCallbackRunsAtOnceOrAfterItsDelayWhileTheDialogLives) {
    struct Case {
        float delay;
        bool closeEarly;
        int framesBeforeCheck;
        int expectedRuns;
    };
    // At 60 frames a second the 0.5 s delay is 30 frames, so 20 frames fall short and 40 go past
    // it. The case with 0 frames demands that the callback runs inside Show itself.
    const Case cases[] = {
        {0, false, 0, 1},      // at once, while the pop-in still plays
        {0.5f, false, 20, 0},  // not yet
        {0.5f, false, 40, 1},
        {0.5f, true, 40, 0},  // closed first: the dialog's own timer goes with it
    };
    for (const Case& c : cases) {
        Dialog* d = DialogUtil::CreateDialog("DlgA");
        ASSERT_NE(d, nullptr);
        int runs = 0;
        d->Show([&runs] { ++runs; }, c.delay);
        if (c.closeEarly) d->Close();
        Frames(c.framesBeforeCheck);
        EXPECT_EQ(runs, c.expectedRuns)
            << "delay " << c.delay << " after " << c.framesBeforeCheck << " frames";
        // The second case ends with its timer still pending, and the callback refers to runs,
        // which dies with this iteration. Closing the dialog takes the timer along, so nothing
        // writes to it afterwards.
        Dialog::CloseAllDialogs(false);
        Frames(1);
    }
}

}  // namespace
}  // namespace dialogtest
