/*
 * Builds a JSON snapshot by reading live state from the scene, the interface tree and the puzzle
 * singletons, and writes it to a file on request. Json finds the main controller to tell which
 * screen is up, then gathers dialogs and shown nodes, and on the puzzle screen hands each piece to
 * PieceEntry. World positions pass through the game camera to screen coordinates and then through
 * the display to window pixels; interface rectangles need only the second step. The Instance
 * pointers can be null, so keys that depend on an absent object are left out or the whole puzzle
 * becomes null.
 */
#include "core/GameStateReadout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/MainController.h"
#include "dialogs/Dialog.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"
#include "storage/CurrencyManager.h"

namespace jigsaw {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

json Point(const engine::Display& display, Vector2 screen) {
    const Vector2 w = display.ScreenToWindow(screen);
    return json::array({std::lround(w.x), std::lround(w.y)});
}

// Converts two opposite corners and sorts them again, because the vertical axis can turn over on
// the way to the window: in a 600-pixel-high window shown one to one, screen y 100 to 150 becomes
// 500 and 450, so top is 450 and height 50. Position and size are rounded separately, so their sum
// can miss the rounded far edge by a pixel: 10.4 to 20.6 gives left 10 and width 10.
json Rectangle(const engine::Display& display, const Rect& screen) {
    const Vector2 a = display.ScreenToWindow({screen.x, screen.y});
    const Vector2 b = display.ScreenToWindow({screen.x + screen.width, screen.y + screen.height});
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return json::array({std::lround(left), std::lround(top), std::lround(std::max(a.x, b.x) - left),
                        std::lround(std::max(a.y, b.y) - top)});
}

Vector2 OnScreen(const engine::Camera& camera, Vector3 world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The screen rectangle around a world box as the camera shows it.
Rect OnScreen(const engine::Camera& camera, const engine::Bounds& box) {
    // Starts inside out, so that the first corner replaces both limits.
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    const Vector3 lo = box.min(), hi = box.max();
    // The three bits of the counter choose low or high for x, y and z: corner 5 is binary 101, so
    // high x, low y, high z. All eight are needed because a camera may turn any of them into the
    // outermost one on screen.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const Vector2 s = OnScreen(camera, p);
        low = {std::min(low.x, s.x), std::min(low.y, s.y)};
        high = {std::max(high.x, s.x), std::max(high.y, s.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The first controller found in root order wins. Without one, Json reports the home screen and a
// null puzzle.
const MainController* FindMainController() {
    for (GameObject* root : engine::ui::UiTree::Roots()) {
        if (const auto* controller = root->GetComponentInChildren<MainController>(true)) return controller;
    }
    return nullptr;
}

json Nodes(const engine::Display& display) {
    json nodes = json::array();
    for (const engine::ui::UiTree::ShownNode& node : engine::ui::UiTree::Shown()) {
        json entry{{"path", node.path}, {"rect", Rectangle(display, node.screen)}};
        // Both keys are written only when they apply, so a reader must take a missing "button" as
        // false.
        if (node.text) entry["text"] = *node.text;
        if (node.button) entry["button"] = true;
        nodes.push_back(std::move(entry));
    }
    return nodes;
}

json Dialogs() {
    json names = json::array();
    for (const engine::WeakRef<Dialog>& dialog : Dialog::dialogs()) {
        // The list holds weak references; one whose dialog is gone is skipped.
        if (dialog) names.push_back(engine::ui::UiTree::PathName(*dialog->gameObject()));
    }
    return names;
}

// Joined pieces share a group: the index (in build order) of the group's first piece.
int GroupOf(const GameOperatorByBoxCollider& op, const PiecesContainer& set, GameObject* piece, int index) {
    const auto found = op.connectedPieces.find(piece);
    // Minus one stands for a piece joined to nothing, which PieceEntry writes as null.
    if (found == op.connectedPieces.end() || found->second.empty()) return -1;
    // Starting from the piece's own index, the smallest index among the members wins: piece 7 with
    // members 3 and 9 reports group 3. Members missing from the set's list are ignored.
    int group = index;
    for (GameObject* member : found->second) {
        const auto at = std::find(set.pieces.begin(), set.pieces.end(), member);
        if (at != set.pieces.end()) group = std::min(group, static_cast<int>(at - set.pieces.begin()));
    }
    return group;
}

// The pieces container must exist, since it is dereferenced unchecked; Puzzle makes sure of that
// before calling. The operator, cameras and tray may each be missing.
json PieceEntry(const engine::Display& display, GameObject* object, int index) {
    const PiecesContainer& set = *PiecesContainer::Instance();
    const GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    const GameCamera* cameras = GameCamera::Instance();
    auto* piece = object->GetComponent<Piece>();
    json entry{{"name", object->name()}};
    const auto cell = set.piecePositions.find(object->name());
    if (cell != set.piecePositions.end()) {
        entry["cell"] = json::array({std::lround(cell->second.x), std::lround(cell->second.y)});
        if (cameras != nullptr && cameras->camera() != nullptr) {
            // The cell's centre: halfway between its corner and the next cell's along both axes.
            const Vector3 corner = set.PiecePosition({cell->second.x, cell->second.y, 0});
            const Vector3 next = set.PiecePosition({cell->second.x + 1, cell->second.y + 1, 0});
            entry["target"] = Point(display, OnScreen(*cameras->camera(), (corner + next) * 0.5f));
        }
    }
    const float z = object->transform()->localEulerAngles().z;
    // Rounds to the nearest quarter turn and brings it into 0, 90, 180 or 270. An angle of 359.6
    // rounds to 4 quarters, 360, and becomes 0; minus 90 becomes 270, because the remainder keeps
    // its sign until 360 is added.
    entry["rotation"] = (static_cast<int>(std::lround(z / 90.0f)) * 90 % 360 + 360) % 360;

    const engine::Transform* parent = object->transform()->parent();
    const PieceListView* tray = set.listView;
    // A tray piece hangs in a slot object, which in turn hangs under the tray's content, so the
    // grandparent is compared. The slot's place among its siblings is the slot number.
    const bool inTray = tray != nullptr && tray->content != nullptr && parent != nullptr &&
                        parent->parent() == tray->content->transform();
    // Tested before the tray, so an inactive piece reads as hidden even inside a slot, and gets
    // neither rectangle nor centre.
    if (!object->activeInHierarchy()) {
        entry["where"] = "hidden";
    } else if (inTray) {
        entry["where"] = "tray";
        entry["slot"] = parent->GetSiblingIndex();
        if (const auto slot = engine::ui::UiTree::ScreenRect(*parent->gameObject())) {
            entry["rect"] = Rectangle(display, *slot);
            entry["centre"] = Point(display, {slot->x + slot->width * 0.5f, slot->y + slot->height * 0.5f});
        }
    } else {
        // Only a direct child of the puzzle container counts as placed; every other active piece
        // outside the tray is on the board.
        const bool placed =
            op != nullptr && op->puzzleContainer != nullptr && parent == op->puzzleContainer->transform();
        entry["where"] = placed ? "placed" : "board";
        if (cameras != nullptr && cameras->camera() != nullptr && piece != nullptr) {
            if (const auto* renderer = object->GetComponent<engine::Renderer>())
                entry["rect"] = Rectangle(display, OnScreen(*cameras->camera(), renderer->bounds()));
            entry["centre"] = Point(display, OnScreen(*cameras->camera(), piece->GetCenterPosition()));
        }
    }
    if (op != nullptr) {
        const int group = GroupOf(*op, set, object, index);
        // A null group means the piece is joined to nothing; a missing key means there was no
        // operator to ask.
        entry["group"] = group >= 0 ? json(group) : json(nullptr);
    }
    return entry;
}

json Puzzle(const engine::Display& display) {
    const GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    const PiecesContainer* set = PiecesContainer::Instance();
    // The null pointer turns into a JSON null. Checking the set here also covers the unchecked use
    // in PieceEntry.
    if (op == nullptr || set == nullptr || op->jigsawPuzzle == nullptr) return nullptr;
    const JigsawPuzzle& puzzle = *op->jigsawPuzzle;
    json out;
    if (const std::shared_ptr<LevelData>& record = puzzle.levelData) {
        out["record"] = {{"category", record->cateId},
                         {"id", record->id},
                         {"size", record->size},
                         {"rotate", record->rotate}};
        out["placed"] = record->placedPieces.size();
    }
    out["moves"] = op->puzzleMoves;
    out["hints"] = CurrencyManager::Instance().HintCount();
    const auto* game = dynamic_cast<const GameJigsawPuzzle*>(&puzzle);
    // The game's own puzzle class answers for itself; any other kind falls back on its record, and
    // without a record counts as unsolved.
    out["solved"] =
        game != nullptr ? game->solved() : puzzle.levelData != nullptr && puzzle.levelData->isComplete();
    json pieces = json::array();
    // The position in this array is the index that "group" refers to, so the order must stay that
    // of the set's list.
    for (size_t i = 0; i < set->pieces.size(); ++i)
        pieces.push_back(PieceEntry(display, set->pieces[i], static_cast<int>(i)));
    out["pieces"] = std::move(pieces);
    return out;
}

}  // namespace

std::string GameStateReadout::Json(const engine::Display& display) {
    const MainController* controller = FindMainController();
    // The flag changes only when a screen switch has finished, so during the fade toward the
    // puzzle this still says home and the puzzle part stays null.
    const bool home = controller == nullptr || controller->isHome;
    // The screen's top-right corner in window coordinates is (width, 0).
    const Vector2 size = display.ScreenToWindow({static_cast<float>(engine::Screen::width()), 0});
    json state{{"screen", home ? "home" : "puzzle"},
               {"window", {{"width", std::lround(size.x)}, {"height", std::lround(size.y)}}}};
    state["dialogs"] = Dialogs();
    state["nodes"] = Nodes(display);
    state["puzzle"] = home ? json(nullptr) : Puzzle(display);
    return state.dump(1) + "\n";
}

bool GameStateReadout::Write(const engine::Display& display, const std::string& file) {
    // Written beside the file and renamed into place, so that a driver waiting for the file never
    // reads half of it. Not flushed to the disk: a read-out need not survive a power cut, and a
    // sync can hold a frame up for seconds on a busy disk.
    const std::filesystem::path path(file);
    const std::filesystem::path partial = path.string() + ".partial";
    {
        // The inner block closes the stream before the rename, which on Windows fails for a file
        // still open here.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << Json(display);
        // A failed open shows up here as well, since the stream stays in its failed state. The
        // target file is then untouched, and a leftover partial is truncated by the next write.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

}  // namespace jigsaw
