// A drawn frame of dragging on the puzzle screen (540 x 960, SDL's software renderer, one core):
// 64, 1,024 and 10,000 pieces, either poured out onto the board at their scatter places or all
// still in the tray, while one held piece follows the pointer back and forth across the board.
#include <benchmark/benchmark.h>

#include "BenchBoard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"

namespace {

enum Layout { kScattered = 0, kTray = 1 };
constexpr std::int64_t kFinger = 1;

// Presses on a loose piece in the open part of the screen; answers where the pointer is.
engine::Vector2 GrabLoosePiece(bench::Board& board) {
    engine::Transform* loose = board.scene.container->transform();
    for (int i = 0; i < loose->childCount(); ++i) {
        const engine::Vector3 s = board.scene.camera->WorldToScreenPoint(loose->GetChild(i)->position());
        // A little inside the body from its origin corner, clear of the tray and the screen's edges.
        const engine::Vector2 at{s.x + 4, s.y - 4};
        if (at.x < 60 || at.x > 480 || at.y < 360 || at.y > 900) continue;
        board.display.Finger(kFinger, engine::TouchPhase::Began, at);
        board.loop.Step();
        if (board.scene.op->activePiece != nullptr) return at;
        board.display.Finger(kFinger, engine::TouchPhase::Ended, at);
        board.loop.Step();
    }
    return {};
}

// Pulls the first slot's piece straight up out of the tray and onto the board.
engine::Vector2 PullFromTray(bench::Board& board) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto* slot =
        dynamic_cast<engine::ui::RectTransform*>(board.scene.tray->content->transform()->GetChild(0));
    engine::Vector2 at = board.scene.canvas->ScreenRectOf(*slot).center();
    board.display.Finger(kFinger, engine::TouchPhase::Began, at);
    board.loop.Step();
    for (int i = 0; i < 30; ++i) {
        at.y += 12;
        if (i > 12) at.x += (270 - at.x) / 8;
        board.display.Finger(kFinger, engine::TouchPhase::Moved, at);
        board.loop.Step();
    }
    return at;
}

void BM_DragFrameDrawn(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto layout = static_cast<Layout>(state.range(1));
    bench::Board board(n);
    if (layout == kScattered) board.scene.puzzle->OnOutsidePiece();
    // The pieces settle without being drawn, which would only slow the setting up.
    bench::InputOnly inputOnly(board.display);
    engine::FrameLoop quiet(inputOnly);
    for (int i = 0; i < 60; ++i) quiet.Step();
    engine::Vector2 at = layout == kScattered ? GrabLoosePiece(board) : PullFromTray(board);
    float dx = 2;
    for (auto _ : state) {
        at.x += dx;
        if (at.x > 420 || at.x < 120) dx = -dx;
        board.display.Finger(kFinger, engine::TouchPhase::Moved, at);
        board.loop.Step();
    }
    state.SetLabel(layout == kScattered ? "scattered" : "tray");
    state.counters["pieces"] = n * n;
    state.counters["held"] = board.scene.op->activePiece != nullptr ? 1 : 0;
    state.counters["draw_calls"] = board.display.lastDrawCalls();
    // Input outlives the board: the next run's finger must start from nothing held.
    board.display.Finger(kFinger, engine::TouchPhase::Ended, at);
    board.loop.Step();
}
BENCHMARK(BM_DragFrameDrawn)
    ->ArgsProduct({{8, 32, 100}, {kScattered, kTray}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
