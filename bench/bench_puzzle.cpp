// Building a puzzle, and one frame of dragging with every piece on the board.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "BenchBoard.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/Piece.h"
#include "puzzle/PiecesContainer.h"

namespace {

using bench::Board;
using bench::InputOnly;

// The frame that follows a build in play (slots go, the scatter tweens are let go), untimed.
void SettleUntimed(benchmark::State& state, Board& board) {
    state.PauseTiming();
    board.loop.Step();
    engine::TweenManager::Main().KillAll();
    state.ResumeTiming();
}

// The piece count and the time per piece.
void CountPieces(benchmark::State& state, int n) {
    state.counters["pieces"] = n * n;
    state.counters["per_piece"] =
        benchmark::Counter(static_cast<double>(n * n),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Restart of a puzzle of the same size: every piece object is reused, as when a player replays.
void BM_Restart(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Board board(n);
    for (auto _ : state) {
        board.scene.puzzle->Reset();
        board.scene.puzzle->Restart();
        SettleUntimed(state, board);
    }
    CountPieces(state, n);
}
BENCHMARK(BM_Restart)->Arg(8)->Arg(20)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);

// The peak memory of the process so far (VmHWM), in MB; 0 where the system does not say.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Restart with a new picture of a game's size (1,024 pixels a side) each time: the pieces are
// reused but every one is baked again, as when a player starts another picture at the same cut.
void BM_RestartNewPicture(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Board board(n);
    for (auto _ : state) {
        state.PauseTiming();
        board.scene.puzzle->Reset();
        board.scene.puzzle->image = bench::BoardPicture(1024);
        state.ResumeTiming();
        board.scene.puzzle->Restart();
        SettleUntimed(state, board);
    }
    CountPieces(state, n);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_RestartNewPicture)->Arg(8)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);

// The first build of a size makes every piece object.
void BM_FirstBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Board board(n);
        benchmark::DoNotOptimize(board.scene.container->pieces.size());
    }
}
BENCHMARK(BM_FirstBuild)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of drag input and update, with or without software rendering, while a piece is
// dragged across a board with all 1,024 pieces out of the tray and in view.
void DragFrame(benchmark::State& state, bool draw) {
    Board board(32);
    InputOnly inputOnly(board.display);
    engine::FrameLoop quiet(inputOnly);
    engine::FrameLoop& loop = draw ? board.loop : quiet;
    board.scene.puzzle->OnOutsidePiece();
    for (int i = 0; i < 40; ++i) loop.Step();
    engine::Transform* loose = board.scene.container->transform();
    for (int i = 0; i < loose->childCount(); ++i) {
        const float x = -2.5f + 5.0f * static_cast<float>(i % 32) / 32.0f;
        const float y = 2.8f - 5.0f * static_cast<float>(i / 32) / 32.0f;
        loose->GetChild(i)->SetPosition({x, y, 0});
    }
    const engine::Vector3 s = board.scene.camera->WorldToScreenPoint({0.1f, 0.4f, 0});
    engine::Vector2 at{s.x, s.y};
    board.display.MouseButton(at, true);
    loop.Step();
    float dx = 1;
    for (auto _ : state) {
        at.x += dx;
        if (at.x > 500 || at.x < 40) dx = -dx;
        board.display.MouseMove(at);
        loop.Step();
    }
    state.counters["held"] = board.scene.op->activePiece != nullptr ? 1 : 0;
    if (draw) state.counters["draw_calls"] = board.display.lastDrawCalls();
}

void BM_DragFrame1024(benchmark::State& state) {
    DragFrame(state, false);
}
BENCHMARK(BM_DragFrame1024)->Unit(benchmark::kMicrosecond);

void BM_DragFrame1024Drawn(benchmark::State& state) {
    DragFrame(state, true);
}
BENCHMARK(BM_DragFrame1024Drawn)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
