#pragma once
// A player's hands on a running puzzle: pull the first piece out of the tray and drop it on its
// cell, as a finger would, until the board is full.
#include <cmath>

#include "GameHarness.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/GameCamera.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"

namespace e2e {

class PuzzleHands {
public:
    explicit PuzzleHands(GameHarness& game) : game_(game) {}

    /// Pulls the first tray piece up out of the strip and drops it on its cell.
    engine::GameObject* PullFirstOntoItsCell() {
        engine::GameObject* piece = FirstTrayPiece();
        auto* slot = dynamic_cast<engine::ui::RectTransform*>(piece->transform()->parent());
        const auto corners = slot->GetWorldCorners();
        const engine::Vector3 s =
            jigsaw::GameCamera::Instance()->uiCamera()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        // A piece leaves the tray held 0.015 of its scale right of and below the finger.
        const float l = piece->GetComponent<jigsaw::Piece>()->scale.x * Pieces().transform()->lossyScale().x;
        const engine::Vector3 finger = Target(piece) + engine::Vector3(0.015f, -0.015f, 0) * l;
        const engine::Vector2 from{s.x, s.y}, to = BoardScreen(finger);
        if (std::abs(to.x - from.x) < std::abs(to.y - from.y)) {
            // Mostly upwards: out of the strip and on to the cell in one drag.
            game_.Drag(from, to, 20);
            ++releases;
        } else {
            // A sideways drag would scroll the strip: pull the piece straight up onto the board
            // first, then carry it over.
            game_.Drag(from, from + engine::Vector2(0, 200), 12);
            game_.Frames(2);
            const engine::Vector3 grip = piece->GetComponent<jigsaw::Piece>()->GetCenterPosition();
            game_.Drag(BoardScreen(grip), BoardScreen(grip + Target(piece) - piece->transform()->position()),
                       12);
            releases += 2;
        }
        game_.Frames(2);
        return piece;
    }

    /// Places every piece left in the tray.
    void EmptyTheTray() {
        for (int guard = 0; guard < 400 && Tray().slotCount() > 0; ++guard) PullFirstOntoItsCell();
    }

    jigsaw::PieceListView& Tray() { return *jigsaw::PieceListView::Instance(); }
    jigsaw::PiecesContainer& Pieces() { return *jigsaw::PiecesContainer::Instance(); }
    engine::Vector2 BoardScreen(engine::Vector3 world) {
        const engine::Vector3 s = jigsaw::GameCamera::Instance()->camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector3 Target(engine::GameObject* piece) {
        const auto cell = Pieces().piecePositions.at(piece->name());
        return Pieces().PiecePosition({cell.x, cell.y, 0});
    }

    /// Releases of a held piece so far: each counts as a move.
    int releases = 0;

private:
    engine::GameObject* FirstTrayPiece() {
        return Tray()
            .content->transform()
            ->GetChild(0)
            ->GetComponentInChildren<jigsaw::Piece>()
            ->gameObject();
    }

    GameHarness& game_;
};

}  // namespace e2e
