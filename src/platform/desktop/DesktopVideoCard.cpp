#include "platform/desktop/DesktopVideoCard.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jigsaw {

namespace {

float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void DesktopVideoCard::Start() {
    Show();
}

void DesktopVideoCard::Update() {
    if (closed_) return;
    // The picture pans and the countdown runs while the card is up.
    engine::FrameDemand::Request();
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (!rewarded_ && elapsed_ >= seconds) {
        rewarded_ = true;
        if (onRewarded) onRewarded();
    }
    Show();
}

void DesktopVideoCard::Show() {
    const float progress = seconds > 0 ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
    // The picture keeps drifting a little after the countdown, as a video's last shot would.
    Pan(std::clamp(elapsed_ / (seconds * 1.5f), 0.0f, 1.0f));
    if (progressFill != nullptr) progressFill->SetAnchorMax({progress, 1});
    const int left = SecondsLeft();
    if (countdownText != nullptr && left != shownSeconds_) countdownText->SetText(std::to_string(left));
    shownSeconds_ = left;
    if (countdown != nullptr) countdown->SetActive(!rewarded_);
    if (skipButton != nullptr) skipButton->SetActive(!rewarded_);
    if (closeButton != nullptr) closeButton->SetActive(rewarded_);
    if (caption != nullptr) caption->SetText(rewarded_ ? kRewardedCaption : kWatchingCaption);
}

void DesktopVideoCard::Pan(float progress) {
    if (picture == nullptr || picture->texture() == nullptr) return;
    const auto* area = dynamic_cast<const engine::ui::RectTransform*>(picture->transform());
    if (area == nullptr) return;
    const engine::Rect shown = area->rect();
    const float pictureAspect =
        static_cast<float>(picture->texture()->width()) / static_cast<float>(picture->texture()->height());
    if (shown.height <= 0 || pictureAspect <= 0) return;
    // Cover the card: the window into the picture has the card's shape and fits inside it.
    const float cardAspect = shown.width / shown.height;
    float width = kPictureView;
    float height = kPictureView;
    if (cardAspect < pictureAspect) {
        width = kPictureView * cardAspect / pictureAspect;
    } else {
        height = kPictureView * pictureAspect / cardAspect;
    }
    // From the lower left to the upper right of what lies outside the window.
    const float t = SmoothStep(progress);
    picture->uvRect = engine::Rect((1 - width) * t, (1 - height) * t, width, height);
}

int DesktopVideoCard::SecondsLeft() const {
    return static_cast<int>(std::ceil(std::max(0.0f, seconds - elapsed_)));
}

void DesktopVideoCard::Close() {
    if (closed_) return;
    closed_ = true;
    std::function<void(bool)> closed = std::move(onClosed);
    engine::Object::Destroy(gameObject());
    if (closed) closed(rewarded_);
}

}  // namespace jigsaw
