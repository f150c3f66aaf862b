/*
 * Runs the life of a dialog: Show pushes it on a stack shared by all dialogs and starts its
 * appearance; Close plays the closing step, after which FinishClose takes it off the stack, runs
 * the callbacks and destroys its object. The stack holds weak references, so a dialog destroyed
 * elsewhere leaves a dead entry behind. Actions given to AppendCloseCallBack wait until the stack
 * is empty. isAnimationTranslate marks an opening in progress and is cleared when the animation
 * completes or when there is no frame to animate.
 */
#include "dialogs/Dialog.h"

#include <algorithm>

#include "dialogs/ScreenHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ShortcutTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "services/Timer.h"

namespace jigsaw {

using engine::Ease;
using engine::Tweens;
using engine::Vector3;
using engine::WeakRef;
using engine::ui::CanvasGroup;

std::vector<WeakRef<Dialog>>& Dialog::dialogs() {
    static std::vector<WeakRef<Dialog>> stack;
    return stack;
}

engine::Event<>& Dialog::dialogCloseCallBack() {
    static engine::Event<> callbacks;
    return callbacks;
}

Dialog::Dialog(const Dialog& other)
    : MonoBehaviour(other), background(other.background), frameImage(other.frameImage) {}

void Dialog::OnCloned(const engine::CloneMap& map) {
    background = map.Map(background);
    frameImage = map.Map(frameImage);
}

void Dialog::Awake() {
    ScreenHelper::HighlyAdapted(this);
}

void Dialog::OnDestroy() {
    // Animations hold this dialog's nodes; they end with it.
    if (mainTween) mainTween->Kill();
    Tweens::Kill(this);
}

void Dialog::Show() {
    isAnimationTranslate = true;
    Show(nullptr);
}

void Dialog::Show(Action onComplete) {
    Show(std::move(onComplete), 0);
}

void Dialog::Show(Action onComplete, float delay) {
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) {
        const auto& cameras = engine::Camera::allCameras();
        // The interface camera is the second camera: the board's camera draws first.
        if (cameras.size() > 1) canvas->SetWorldCamera(cameras[1]);
        canvas->SetSortingLayerName("UI");
    }
    dialogs().emplace_back(this);
    OpenSound();
    if (engine::ui::Image* bg = background.get()) {
        // Modal: the dim layer takes every touch meant for what lies below, whatever the template.
        bg->raycastTarget = true;
        bg->gameObject()->SetActive(true);
    }
    ShowAppearance();
    if (delay > 0) {
        // Owned by the dialog: a dialog closed before the delay is over runs nothing.
        if (onComplete) Timer::Schedule(delay, std::move(onComplete), *this);
    } else if (onComplete) {
        // Without a delay this runs straight away, while the opening animation may still be
        // playing; it does not signal that the dialog has finished opening.
        onComplete();
    }
}

void Dialog::ShowAppearance() {
    ShowAppearance(Ease::OutQuart, 0);
}

// Both parameters are ignored; the curve and the durations are fixed below.
void Dialog::ShowAppearance(Ease, float) {
    engine::Transform* frame = frameImage.get();
    if (frame == nullptr) {
        isAnimationTranslate = false;
        return;
    }
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = frame->GetComponent<CanvasGroup>();
        if (group != nullptr) group->SetAlpha(0);
    }
    frame->SetLocalScale({0, 0, 1});
    if (mainTween) mainTween->Kill();
    mainTween = Tweens::NewSequence();
    // Despite its name, SetShowDelay changes nothing here: it returns the seconds to wait before
    // the frame starts to grow.
    mainTween->AppendInterval(SetShowDelay());
    mainTween->Append(engine::ShortcutTweens::Scale(frame, Vector3::one(), 0.5f)->SetEase(Ease::OutBack));
    // Joined to the scale, so both start together after the interval; the fade is over at 0.15
    // seconds while the scale runs on to 0.5.
    if (group != nullptr) mainTween->Join(engine::ui::UITweens::Fade(group, 1, 0.15f));
    WeakRef<Dialog> self(this);
    // Real time: a paused game (time scale 0) still opens its dialogs.
    mainTween->SetUpdate(true)->SetTarget(this)->OnComplete([self] {
        if (self) self->isAnimationTranslate = false;
    });
}

void Dialog::FadeAppearance() {
    engine::Transform* frame = frameImage.get();
    if (frame == nullptr) {
        isAnimationTranslate = false;
        return;
    }
    CanvasGroup* group = frame->GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = frame->gameObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(0);
    }
    if (mainTween) mainTween->Kill();
    mainTween = Tweens::NewSequence();
    mainTween->Append(engine::ui::UITweens::Fade(group, 1, 0.5f)->SetEase(Ease::OutQuart));
    WeakRef<Dialog> self(this);
    // The target is what lets Tweens::Kill(this) in OnDestroy find this sequence.
    mainTween->SetUpdate(true)->SetTarget(this)->OnComplete([self] {
        if (self) self->isAnimationTranslate = false;
    });
}

float Dialog::SetShowDelay() {
    return 0;
}

void Dialog::OpenSound() {
    (void)isOpenSoundOn();
}

void Dialog::CloseSound() {
    (void)isCloseSoundOn();
}

void Dialog::FadeIn() {
    if (engine::ui::Image* bg = background.get()) engine::ui::UITweens::Fade(bg, 0.75f, 0.75f);
}

void Dialog::Close() {
    Close(nullptr, true);
}

void Dialog::Close(bool isCloseAnim) {
    Close(nullptr, isCloseAnim);
}

void Dialog::Close(Action onComplete, bool isCloseAnim) {
    if (isCloseAnim) {
        WeakRef<Dialog> self(this);
        // The weak reference is needed because the animation may end after the dialog has been
        // destroyed.
        PlayCloseAnim([self, onComplete = std::move(onComplete)] {
            if (Dialog* dialog = self.get()) {
                dialog->FinishClose(onComplete);
                return;
            }
            // The dialog went while its animation played: the stack and the callbacks still settle.
            if (onComplete) onComplete();
            InvokeCloseCallBack();
        });
    } else {
        FinishClose(onComplete);
    }
    CloseSound();
}

void Dialog::FinishClose(const Action& onComplete) {
    auto& stack = dialogs();
    // A dialog may already be off the stack, as when TryCloseDialog popped it. Without this check
    // the loop would then find no match and empty the stack of unrelated dialogs. With A, B, C
    // stacked, closing B removes C and B and leaves A.
    const bool held =
        std::any_of(stack.begin(), stack.end(), [this](const WeakRef<Dialog>& d) { return d == this; });
    // Entries above this one leave the stack with it; they are not closed.
    while (held && !stack.empty()) {
        const bool wasThis = stack.back() == this;
        stack.pop_back();
        if (wasThis) break;
    }
    // Runs before the shared callbacks: if it shows another dialog, the stack is no longer empty
    // and they go on waiting.
    if (onComplete) onComplete();
    InvokeCloseCallBack();
    engine::Object::Destroy(gameObject());
}

bool Dialog::HandleBackEvent() {
    return false;
}

void Dialog::PlayCloseAnim(Action onComplete) {
    PlayCloseAnim(std::move(onComplete), Ease::OutQuart, 0);
}

void Dialog::PlayCloseAnim(Action onComplete, Ease, float) {
    // The base has no animation, so closing completes inside the Close call. A dialog that does
    // animate must run onComplete at the end, or it is neither destroyed nor are its callbacks
    // run.
    if (onComplete) onComplete();
}

void Dialog::InvokeCloseCallBack() {
    auto& stack = dialogs();
    while (!stack.empty() && stack.back().get() == nullptr) stack.pop_back();
    if (!stack.empty()) return;
    // Taken out before running, so that a callback may add another for a later close.
    engine::Event<> pending = std::move(dialogCloseCallBack());
    // Puts a fresh event in place rather than relying on what the move left behind.
    dialogCloseCallBack() = engine::Event<>();
    pending.Invoke();
}

// Returns true when a dialog took the back event, whether it handled the event itself and stayed
// open or was closed; false means no dialog was there to take it.
bool Dialog::TryCloseDialog() {
    auto& stack = dialogs();
    while (!stack.empty() && stack.back().get() == nullptr) stack.pop_back();
    if (stack.empty()) return false;
    Dialog* top = stack.back().get();
    if (!top->HandleBackEvent()) {
        // Taken off before closing, so that another back event during a close animation reaches
        // the dialog below.
        stack.pop_back();
        top->Close();
    }
    return true;
}

// Runs the action at once when the stack is empty, otherwise stores it for the moment the stack
// empties. An empty action is ignored.
void Dialog::AppendCloseCallBack(Action callBack) {
    if (!dialogs().empty()) {
        if (callBack) dialogCloseCallBack().Add(std::move(callBack));
        return;
    }
    if (callBack) callBack();
}

// Matches any part of the object's name: "ListDialog" would find both "CategoryListDialog" and
// "DailyListDialog".
bool Dialog::CheckDialogShowing(std::string_view dialogName) {
    for (const auto& entry : dialogs()) {
        if (const Dialog* d = entry.get();
            d != nullptr && d->gameObject()->name().find(dialogName) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool Dialog::HasDialogShowing() {
    return !dialogs().empty();
}

void Dialog::CloseDialog(std::string_view dialogName) {
    // Collected first because Close removes entries from the stack, which would break a loop
    // running over it. The references are checked again below, since closing one match may destroy
    // another.
    std::vector<WeakRef<Dialog>> matching;
    for (const auto& entry : dialogs()) {
        if (const Dialog* d = entry.get();
            d != nullptr && d->gameObject()->name().find(dialogName) != std::string::npos) {
            matching.push_back(entry);
        }
    }
    for (const auto& entry : matching) {
        if (Dialog* d = entry.get()) d->Close();
    }
}

void Dialog::ClearAllDialogs() {
    // Only forgets the entries: the dialogs are not closed, and waiting close callbacks are not
    // run.
    dialogs().clear();
}

void Dialog::CloseAllDialogs(bool isAnim) {
    auto& stack = dialogs();
    while (!stack.empty() && stack.back().get() != nullptr) {
        Dialog* top = stack.back().get();
        // May already have popped the entry, which is why the next step compares before popping;
        // an unconditional pop would drop the following dialog without closing it.
        top->Close(isAnim);
        // A dialog whose close animation is still running keeps its entry; take it off here so
        // that the walk moves on instead of closing it again forever.
        if (!stack.empty() && stack.back() == top) stack.pop_back();
    }
    stack.clear();
}

}  // namespace jigsaw
