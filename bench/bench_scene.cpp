// The scene's per-frame costs with a board of 1,024 pieces: one frame of the lifecycle passes over
// 1,024 live scripts, and reading every piece's world matrix (what drawing them needs).
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::GameObject;

class PieceScript : public engine::MonoBehaviour {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

// board (half turn about y, scaled) > container > 1,024 pieces, as the puzzle's scene holds them.
engine::Transform* BuildBoard(bool withScripts) {
    GameObject* board = GameObject::Create("board");
    board->transform()->SetLocalEulerAngles({0, 180, 0});
    board->transform()->SetLocalScale({9, 9, 1});
    GameObject* container = GameObject::Create("container", board->transform());
    for (int i = 0; i < 1024; ++i) {
        GameObject* piece = GameObject::Create("piece", container->transform());
        piece->transform()->SetLocalPosition(
            {static_cast<float>(i % 32) / 32, static_cast<float>(i / 32) / 32, 0});
        piece->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i % 4) * 90});
        if (withScripts) piece->AddComponent<PieceScript>();
    }
    return container->transform();
}

void BM_LifecycleFrameWith1024Scripts(benchmark::State& state) {
    BuildBoard(true);
    engine::Lifecycle::RunStarts();
    for (auto _ : state) {
        engine::Lifecycle::RunStarts();
        engine::Lifecycle::RunUpdates();
        engine::Lifecycle::RunLateUpdates();
        engine::Lifecycle::ProcessDestroyQueue();
    }
    engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_LifecycleFrameWith1024Scripts);

void BM_WorldMatricesOf1024Pieces(benchmark::State& state) {
    engine::Transform* container = BuildBoard(false);
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < container->childCount(); ++i) {
            sum += container->GetChild(i)->localToWorldMatrix().MultiplyPoint({0, 0, 0}).x;
        }
        benchmark::DoNotOptimize(sum);
    }
    engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_WorldMatricesOf1024Pieces);

}  // namespace
