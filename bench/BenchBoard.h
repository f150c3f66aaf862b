#pragma once
// The puzzle screen alone at 540 x 960 on the headless display (SDL's software renderer), with an
// n x n puzzle of a generated picture cut on the first frame: what the puzzle benchmarks share.
#include <memory>

#include "content/puzzle/BoardScene.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/math/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/LevelData.h"

namespace bench {

inline std::shared_ptr<engine::Texture2D> BoardPicture(int side = 512) {
    engine::Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 256 / side), static_cast<std::uint8_t>(y * 256 / side),
                       140, 255});
    return std::make_shared<engine::Texture2D>(std::move(image));
}

// The platform side of a frame without drawing: the display's input, no rendering.
struct InputOnly final : engine::FrameBackend {
    explicit InputOnly(engine::HeadlessDisplay& d) : display(d) {}
    engine::FrameEvents PollEvents() override { return display.PollEvents(); }
    void Render() override {}
    void Present() override {}
    engine::HeadlessDisplay& display;
};

struct Board {
    explicit Board(int n) : display(540, 960), loop(display) {
        engine::Time::Reset(1.0f / 60.0f);
        engine::Random::InitState(7);
        scene = jigsaw::BoardScene::Build();
        scene.puzzle->image = BoardPicture();
        scene.puzzle->levelData = std::make_shared<jigsaw::LevelData>(1, 1, n, false);
        loop.Step();  // the first frame cuts the puzzle
    }
    ~Board() {
        engine::TweenManager::Main().KillAll();
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
    }
    engine::HeadlessDisplay display;
    engine::FrameLoop loop;
    jigsaw::BoardScene scene;
};

}  // namespace bench
