#pragma once
// Every tween test starts and ends with an empty main manager and steps it by hand.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

namespace engine::testing {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    /// `frames` frames of `delta` seconds in both scaled and real time.
    static void Step(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) TweenManager::Main().Update(delta, delta);
    }

    /// A linear tween of `value` to `to`, the plainest thing to time.
    static std::shared_ptr<Tweener<float>> Linear(float& value, float to, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            ->SetEase(Ease::Linear);
    }

private:
    static void Reset() {
        Tweens::KillAll();
        TweenManager::Main().Update(0, 0);
    }
};

}  // namespace engine::testing
