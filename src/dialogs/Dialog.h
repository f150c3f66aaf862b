#pragma once
// Base of every modal window. A dialog is a copy of a template, shown on one process-wide stack
// of open dialogs, animated in, and destroyed when closed. The stack lets the back key close the
// topmost dialog and lets openers ask whether a dialog is already open.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace jigsaw {

class Dialog : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    Dialog() = default;

    // Set in the template.
    /// The dimming layer behind the frame; made visible when the dialog is shown.
    engine::WeakRef<engine::ui::Image> background;
    /// The visible frame: the node that is scaled or faded in.
    engine::WeakRef<engine::Transform> frameImage;

    /// The current appearance animation.
    std::shared_ptr<engine::Sequence> mainTween;
    /// Set when Show starts, cleared when an appearance animation completes.
    bool isAnimationTranslate = false;

    virtual void Show();
    virtual void Show(Action onComplete);
    virtual void Show(Action onComplete, float delay);
    virtual void ShowAppearance();
    virtual void ShowAppearance(engine::Ease ease, float overshoot);
    virtual void FadeAppearance();
    /// Seconds of pause before the pop-in.
    virtual float SetShowDelay();
    virtual void OpenSound();
    virtual void CloseSound();
    virtual void Close();
    virtual void Close(bool isCloseAnim);
    virtual void Close(Action onComplete, bool isCloseAnim);
    /// True when the dialog handles the back key itself (then it stays open).
    virtual bool HandleBackEvent();
    virtual void PlayCloseAnim(Action onComplete);
    virtual void PlayCloseAnim(Action onComplete, engine::Ease ease, float overshoot);
    virtual bool isOpenSoundOn() const { return true; }
    virtual bool isCloseSoundOn() const { return true; }
    virtual float BgAlpha() const { return 0.4f; }
    virtual float AppearTime() const { return 0.25f; }

    /// Fades the background to alpha 0.75 over 0.75 seconds.
    void FadeIn();
    /// Drops destroyed entries from the top of the stack; when the stack is then empty, runs and
    /// forgets the close callbacks.
    static void InvokeCloseCallBack();

    // The stack of open dialogs.
    /// Back key: closes the top dialog unless it handles the key; false when none is open.
    static bool TryCloseDialog();
    /// Runs `callBack` once the last open dialog has closed, or at once when none is open.
    static void AppendCloseCallBack(Action callBack);
    /// Whether an open dialog whose object name contains `dialogName` still exists.
    static bool CheckDialogShowing(std::string_view dialogName);
    /// Whether the stack has any entry (destroyed ones count).
    static bool HasDialogShowing();
    /// Closes every open dialog whose object name contains `dialogName`.
    static void CloseDialog(std::string_view dialogName);
    /// Empties the stack without closing anything.
    static void ClearAllDialogs();
    /// Closes the open dialogs from the top down, then empties the stack.
    static void CloseAllDialogs(bool isAnim);

    /// The open dialogs, most recent last; entries read empty once their dialog is destroyed.
    static std::vector<engine::WeakRef<Dialog>>& dialogs();
    /// Callbacks run once when a close leaves the stack empty.
    static engine::Event<>& dialogCloseCallBack();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new Dialog(*this));
    }

protected:
    Dialog(const Dialog& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void FinishClose(const Action& onComplete);
};

}  // namespace jigsaw
