#pragma once
// A tween of one value: read through a getter when it starts, eased towards the end value and written
// through a setter every step. T needs only T + T and T * float (float, Vector2, Vector3, Color...).
#include <functional>
#include <utility>

#include "engine/tween/TweenOptions.h"

namespace engine {

template <typename T>
class Tweener final : public TweenOptions<Tweener<T>> {
    using Base = TweenOptions<Tweener<T>>;

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// Made by Tweens::To and the shortcuts; out-quad is the default ease.
    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Base(EaseCurve(Ease::OutQuad), duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          endValue_(endValue) {}

    /// The end value is an offset from the start value instead of an absolute value.
    typename Base::Pointer SetRelative(bool relative = true) {
        relative_ = relative;
        return this->Me();
    }
    /// Start from `value` instead of the current one; the value is set at once.
    typename Base::Pointer From(T value) {
        from_ = value;
        hasFrom_ = true;
        if (setter_) setter_(value);
        return this->Me();
    }

    T startValue() const { return start_; }
    T endValue() const { return relative_ ? start_ + endValue_ : endValue_; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : getter_();
        end_ = endValue();
    }

    void Render(double, double active, bool, bool) override {
        const auto point = this->LoopAt(active);
        const bool backwards = this->IsPlayingBackwards(point.loop);
        float progress;
        if (this->duration_ > 0) {
            const double local = backwards ? this->duration_ - point.position : point.position;
            progress = static_cast<float>(local / this->duration_);
        } else {
            progress = backwards ? 0.0f : 1.0f;
        }
        float eased = this->ease_.Evaluate(progress);
        // Each incremental loop carries on from where the previous one ended.
        if (this->loopType_ == LoopType::Incremental) eased += static_cast<float>(point.loop);
        // Weighing both ends (rather than adding a difference) lands exactly on each of them.
        setter_(start_ * (1.0f - eased) + end_ * eased);
    }

    void ReleaseResources() override {
        Base::ReleaseResources();
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    Getter getter_;
    Setter setter_;
    T endValue_;
    T from_{};
    T start_{};
    T end_{};
    bool relative_ = false;
    bool hasFrom_ = false;
};

}  // namespace engine
