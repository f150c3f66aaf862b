#pragma once
// The game's puzzle component: stacks handled pieces above the others, lights placed pieces up
// with their placed neighbours (an outline glow and a settle into the cell; a smaller one for a
// join), plays the placing sound, and ends a solved puzzle with a zoom and the JIGSAW_SOLOVED event.
#include <functional>
#include <list>
#include <string_view>

#include "engine/math/AnimationCurve.h"
#include "puzzle/JigsawPuzzle.h"
#include "puzzle/PlacementEffect.h"

namespace jigsaw {

class GameJigsawPuzzle : public JigsawPuzzle {
public:
    /// Easing of the solved zoom: tween progress 0..1 to eased progress.
    engine::AnimationCurve jump;
    /// Pieces recently picked up, oldest first.
    std::list<engine::GameObject*> activeSortList;
    /// Plays a named sound clip in place of the game's audio controller (tests listen here).
    std::function<void(std::string_view)> playSound;

    bool solved() const { return _solved; }
    int moves() const { return _moves; }
    float time() const { return _time; }

    void Reset() override;
    void PuzzleStart() override { _solved = false; }
    void ActivatePiece(engine::GameObject* piece) override;
    void DeactivatePiece(engine::GameObject*) override {}
    void PiecePlaced(engine::GameObject* piece, bool isPreset) override;
    void PuzzleSolved(int moves, float time) override;
    /// A join on the board: the dropped piece glows and settles a little, and its new neighbours glow.
    void SnappedOutside(engine::GameObject* piece, const std::vector<engine::GameObject*>& chain) override;
    engine::GameObject* ScatterPiece(engine::GameObject*) override { return nullptr; }

private:
    PlacementEffect placementEffect_;
    bool _solved = false;
    int _moves = 0;
    float _time = 0;
};

}  // namespace jigsaw
