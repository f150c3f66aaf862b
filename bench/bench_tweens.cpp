// One frame of 1,000 running shortcut tweens on transforms: the board's scatter and tray moves,
// with a share of scale and rotation tweens, each on its own piece under a turned container.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tweens;

void BM_AdvanceThousandTransformTweens(benchmark::State& state) {
    GameObject* board = GameObject::Create("board");
    board->transform()->SetLocalEulerAngles({0, 180, 0});
    board->transform()->SetLocalScale({9, 9, 1});
    for (int i = 0; i < 1000; ++i) {
        engine::Transform* piece = GameObject::Create("piece", board->transform())->transform();
        const float x = static_cast<float>(i % 32) / 32.0f;
        const float y = static_cast<float>(i / 32) / 32.0f;
        switch (i % 4) {
            case 0:
            case 1:
                Tweens::Move(piece, {x, y, 0}, 0.5f + (i % 7) * 0.1f)->SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                Tweens::Scale(piece, 3000.0f, 0.3f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                Tweens::LocalRotate(piece, {0, 0, 90}, 0.2f)->SetLoops(-1, LoopType::Restart);
                break;
        }
    }
    engine::TweenManager::Main().Update(1.0f / 60, 1.0f / 60);  // every tween has started
    for (auto _ : state) {
        engine::TweenManager::Main().Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(board);
    }
    Tweens::KillAll();
    engine::TweenManager::Main().Update(0, 0);
    engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_AdvanceThousandTransformTweens);

}  // namespace
