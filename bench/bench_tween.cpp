// One frame of the tween manager with 1,000 running tweens: plain value tweens and sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

void BM_AdvanceThousandTweens(benchmark::State& state) {
    std::vector<float> values(1000, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        float& value = values[i];
        auto tween = Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                                0.5f + i % 7 * 0.1f)
                         ->SetEase(Ease::OutQuad)
                         ->SetLoops(-1, LoopType::Yoyo);
        // Every tenth runs inside a sequence, as the game's pop-ins and guide loops do.
        if (i % 10 == 0) Tweens::NewSequence()->AppendInterval(0.1f)->Append(tween)->SetLoops(-1);
    }
    engine::TweenManager::Main().Update(1.0f / 60, 1.0f / 60);  // settle the nested ones
    for (auto _ : state) {
        engine::TweenManager::Main().Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    Tweens::KillAll();
    engine::TweenManager::Main().Update(0, 0);
}
BENCHMARK(BM_AdvanceThousandTweens);

}  // namespace
