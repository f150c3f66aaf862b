/*
 * Shows queued messages one at a time. Show starts the chain only when it is idle; each sequence
 * then ends by calling ShowNext again, which takes the next message or hides the group once the
 * queue is empty.
 */
#include "services/Toast.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace jigsaw {

// The queue, the sequence and the showing flag are not copied, so a clone starts idle and never
// holds the original's running sequence.
Toast::Toast(const Toast& other) : MonoSingleton(other), group(other.group), label(other.label) {}

void Toast::OnCloned(const engine::CloneMap& map) {
    group = map.Map(group);
    label = map.Map(label);
}

void Toast::OnDestroy() {
    if (sequence_) sequence_->Kill();
}

void Toast::Show(const std::string& message) {
    waiting_.push_back(message);
    if (!showing_) ShowNext();
}

void Toast::ShowNext() {
    engine::ui::CanvasGroup* fade = group.get();
    if (waiting_.empty() || fade == nullptr) {
        showing_ = false;
        if (fade != nullptr) fade->gameObject()->SetActive(false);
        return;
    }
    showing_ = true;
    if (engine::ui::Text* text = label.get()) text->SetText(waiting_.front());
    waiting_.pop_front();
    fade->gameObject()->SetActive(true);
    fade->SetAlpha(0);
    sequence_ = engine::Tweens::NewSequence();
    sequence_->Append(engine::ui::UITweens::Fade(fade, 1, kFadeSeconds));
    sequence_->AppendInterval(kShowSeconds);
    sequence_->Append(engine::ui::UITweens::Fade(fade, 0, kFadeSeconds));
    // The sequence can outlive the toast, so its callback holds a weak reference.
    engine::WeakRef<Toast> self(this);
    sequence_->AppendCallback([self] {
        if (self) self->ShowNext();
    });
    // Paused games and slowed time must not keep a message up for good.
    sequence_->SetUpdate(true);
    sequence_->SetTarget(this);
}

}  // namespace jigsaw
