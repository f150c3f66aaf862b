#pragma once
// Boots the real main scene headless for end-to-end tests: a screen of a chosen size, an empty
// temporary data folder, a recording host. Finds nodes by path, taps, drags and presses keys at
// their screen positions, steps frames at a fixed step, writes screenshots, samples pixels, and
// dumps the interface tree as text. See tests/e2e/README.md.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace engine {
class GameObject;
class HeadlessDisplay;
class FrameLoop;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace e2e {

class GameHarness {
public:
    /// The host application the game runs under.
    enum class Host {
        Recording,  ///< the recording host (host())
        Desktop,    ///< the desktop host a player has, over the data folder
        None,       ///< no host, as with --no-host
    };
    /// Who starts the game. A returning player has seen the tutorial lessons, so that roads other
    /// than the lessons' own meet none; a new player has not.
    enum class Player { Returning, New };

    /// Boots the main scene at width x height pixels and runs its first frame.
    explicit GameHarness(int width = 540, int height = 960, Host hostKind = Host::Recording);
    /// The same for `player`, keeping the data in `dataFolder` when one is given (a second
    /// harness on the same folder is the game started again).
    GameHarness(int width, int height, Player player, std::filesystem::path dataFolder = {},
                Host hostKind = Host::Recording);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// The recording host; it hears nothing when the game runs under another host.
    testing_support::RecordingHost& host() { return *host_; }
    const std::filesystem::path& dataFolder() const { return dataPath_; }
    int width() const;
    int height() const;

    // Nodes. A path is a root's name followed by child names: "Canvas/HomePanel/TitleCard"; a
    // copy of a template (a dialog, "TestDialog(Clone)") answers to the template's name too.
    /// The node at `path`, active or not; nullptr when there is none.
    engine::GameObject* Find(std::string_view path) const;
    /// The node at `path`; fails the test when missing.
    engine::GameObject& Get(std::string_view path) const;
    /// Whether the node exists and is active in the hierarchy.
    bool IsShown(std::string_view path) const;
    /// Screen position (pixels, origin bottom-left) of a point of the node's rectangle given as
    /// fractions of it ({0.5, 0.5} is the centre).
    engine::Vector2 ScreenPoint(std::string_view path, engine::Vector2 at = {0.5f, 0.5f}) const;

    // Input. Each takes effect in the next frame, as a real one would.
    void Tap(engine::Vector2 screen);
    void Tap(std::string_view path) { Tap(ScreenPoint(path)); }
    /// Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10);
    void Drag(std::string_view path, engine::Vector2 by, int steps = 10);
    /// Press at the first point, move through the others (`steps` frames from each to the next),
    /// release at the last: a finger that changes direction on its way.
    void DragThrough(std::initializer_list<engine::Vector2> points, int steps = 10);
    /// A drag in parts, for a finger that holds still before it lets go: put the finger down at
    /// `screen`, move it to `to` in `steps` frames, lift it where it is.
    void FingerDown(engine::Vector2 screen);
    void FingerMove(engine::Vector2 to, int steps = 10);
    void FingerUp();
    /// The mouse moved to `screen` with no button held, as it rests and wanders over a window.
    void MouseMove(engine::Vector2 screen);
    /// The mouse moved to `screen`, then its wheel turned by `delta` (y > 0: away from the player).
    void Wheel(engine::Vector2 screen, engine::Vector2 delta);
    void PressKey(engine::KeyCode key);
    /// Resizes the screen, as a window resize or a turned device would; seen from the next frame.
    void Resize(int width, int height);
    /// The player switches to another window (the game's window loses the focus).
    void LoseFocus();
    /// The player drops `file` onto the window; seen in the next frame.
    void DropFile(const std::filesystem::path& file);

    // Time.
    void Frames(int count = 1);
    /// As many fixed frames as make up `seconds` (rounded up).
    void Seconds(float seconds);
    /// Frames until `done()` holds, at most `maxFrames`; answers whether it held.
    template <typename Done>
    bool FramesUntil(Done done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Output.
    /// Writes the last frame to `<build>/test-output/e2e/<name>.png`; answers the file.
    std::filesystem::path Screenshot(const std::string& name);
    /// The colour of the last frame at a screen position (origin bottom-left).
    engine::Color32 PixelAt(engine::Vector2 screen) const;
    /// Several pixels of the last frame, read at once.
    std::vector<engine::Color32> PixelsAt(const std::vector<engine::Vector2>& screen) const;
    /// Every canvas's tree, one node per line: indent, name, screen rectangle, what it shows.
    /// Inactive nodes are listed as "(hidden)" without their children.
    std::string DumpUiTree() const;

private:
    testing_support::TempFolder data_;
    std::filesystem::path dataPath_;
    std::shared_ptr<testing_support::RecordingHost> host_;
    std::unique_ptr<engine::HeadlessDisplay> display_;
    std::unique_ptr<engine::FrameLoop> loop_;
    engine::Vector2 finger_;  // where the finger is while it is down
};

}  // namespace e2e
