#pragma once
// The puzzle screen as a scene editor would hold it: the board camera with the interface camera
// as its first child, the table, the board node with the puzzle component, drag controller and
// containers, the shape library, and the interface canvas with the piece tray.
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {
class Canvas;
}  // namespace engine::ui

namespace jigsaw {

class BoardFrame;
class GameCamera;
class GameJigsawPuzzle;
class GameOperatorByBoxCollider;
class JigsawMain;
class PieceListView;
class PiecesContainer;

struct BoardScene {
    /// Largest side of the square board in world units (the view is 36 / 13 x 2 wide whatever
    /// the screen's shape); each build fits it, with its scatter bands, to the free screen.
    static constexpr float kBoardSize = 5.2f;
    /// Where the board sits before its first build.
    static constexpr float kBoardCentreY = 0.35f;
    /// Far enough back that pieces stacked by picking (0.01 nearer per piece picked and not yet
    /// placed) stay in front of the camera even on a 100 x 100 board.
    static constexpr float kCameraZ = -200.0f;
    /// Height of the tray strip in canvas units (reference canvas 1080 x 1920).
    static constexpr float kTrayHeight = 250.0f;
    /// The tray's gap above the bottom edge, canvas units.
    static constexpr float kTrayLift = 18.0f;
    /// Side of one tray slot in canvas units: a piece in the tray is shown 3000 times its
    /// template size, which makes its body about 120 units.
    static constexpr float kSlotSize = 125.0f;

    engine::GameObject* root = nullptr;
    GameCamera* gameCamera = nullptr;
    engine::Camera* camera = nullptr;
    engine::Camera* uiCamera = nullptr;
    GameJigsawPuzzle* puzzle = nullptr;
    GameOperatorByBoxCollider* op = nullptr;
    /// Sizes the board at each build; the screen that shows an interface over the top of the
    /// board tells it how much (the tray's part is set here).
    BoardFrame* frame = nullptr;
    PiecesContainer* container = nullptr;
    JigsawMain* main = nullptr;
    PieceListView* tray = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* table = nullptr;

    /// Builds the screen in the current scene; the screen size must be known (it sets the
    /// camera's view). The same as BuildCameras and then BuildBoard.
    static BoardScene Build();
    /// The screen's root with the event system and the two cameras, which every screen is drawn
    /// and touched through.
    static BoardScene BuildCameras();
    /// The rest under the root: the table, the board with its components, the shape library
    /// and the tray. The costly part (the table art and the piece templates), which a scene can
    /// leave until its first frame has been shown.
    void BuildBoard();
};

}  // namespace jigsaw
