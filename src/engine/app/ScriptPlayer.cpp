/*
 * Plays script commands as display input, spread over frame boundaries. ReadAvailable turns the
 * lines that have arrived into queued commands; BeforeFrame takes one command at a time, lets
 * Start expand it into small steps, and runs steps until one asks for a frame to pass. A command
 * starts only when the steps of the one before are used up, so it sees the interface as that one
 * left it. A failure sets exitStatus_, which stops both reading and playing, and asks the
 * application to quit.
 */
#include "engine/app/ScriptPlayer.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/ScriptInput.h"
#include "engine/app/ScriptReader.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// The device ids of the script's fingers: one pointer, and a second finger for pinches.
constexpr std::int64_t kPointer = 1;
constexpr std::int64_t kSecondFinger = 2;
// Half the distance between a pinch's fingers when it starts, in window pixels.
constexpr float kPinchReach = 80.0f;
// While a headless run waits for lines from a pipe it waits this long per frame instead of
// spinning through frames as fast as it can.
constexpr int kIdleWaitMilliseconds = 15;

// Steps run from 1 to `steps`, so the start is left out and the last one lands on the end: from 0
// to 100 in 10 steps, i = 3 gives 30. `steps` must not be 0; the reader refuses frame counts below
// 1.
Vector2 Lerp(Vector2 from, Vector2 to, int i, int steps) {
    return from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
}

}  // namespace

ScriptPlayer::ScriptPlayer(Display& display, std::unique_ptr<ScriptInput> input, StateWriter writeState)
    : display_(display), input_(std::move(input)), writeState_(std::move(writeState)) {}

// Defined here because the header only declares ScriptInput, and destroying the unique_ptr needs
// the complete type.
ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::ReadAvailable() {
    if (exitStatus_ != 0) return false;
    const bool idle = commands_.empty() && steps_.empty();
    // Only a stepped (headless) run waits for lines; a window keeps its frames coming.
    input_->Poll(lines_, idle && Time::fixedStep() > 0 ? kIdleWaitMilliseconds : 0);
    for (const std::string& text : lines_) {
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // the script.
        const ScriptReader::Line line = ScriptReader::Read(text, ++lineNumber_);
        if (!line.error.empty()) {
            lines_.clear();
            // Fail also empties commands_, so good lines read earlier in the same batch are not
            // played either. This is how one bad line in a file stops the run before its first
            // command.
            Fail(kExitBadLine, lineNumber_, line.error, false);
            return false;
        }
        if (line.command) commands_.push_back(*line.command);
    }
    lines_.clear();
    return true;
}

void ScriptPlayer::BeforeFrame() {
    if (!ReadAvailable()) return;
    // Commands and steps that need no frame run back to back in one call; the loop leaves when a
    // step wants a frame, nothing is queued, or something failed.
    while (exitStatus_ == 0) {
        if (steps_.empty()) {
            if (commands_.empty()) return;
            const ScriptCommand command = commands_.front();
            commands_.pop_front();
            Start(command);
            continue;
        }
        // The step stays at the front while it runs and is popped afterwards, because removing it
        // earlier would destroy the function being executed.
        const After after = steps_.front()();
        if (exitStatus_ != 0) {
            steps_.clear();
            return;
        }
        // The step is kept and asked again at the next frame boundary.
        if (after == After::Again) return;
        steps_.pop_front();
        if (after == After::Frame) return;
    }
}

bool ScriptPlayer::Pending() const {
    // An open input keeps the run pending even with nothing queued, since more lines may still
    // arrive. A failure ends it whatever is left.
    return exitStatus_ == 0 &&
           ((input_ != nullptr && !input_->closed()) || !commands_.empty() || !steps_.empty());
}

void ScriptPlayer::Fail(int status, int line, const std::string& message, bool withTree) {
    exitStatus_ = status;
    std::cerr << "script line " << line << ": " << message << "\n";
    if (withTree) std::cerr << ui::UiTree::Dump();
    // The steps are left to BeforeFrame, which may be running one of them.
    commands_.clear();
    Application::Quit();
}

bool ScriptPlayer::StartPoint(const ScriptCommand& command, Vector2& screen) {
    if (command.node.empty()) {
        screen = display_.WindowToScreen(command.at);
        return true;
    }
    const GameObject* node = ui::UiTree::Find(command.node);
    // Looked up when the command starts, not when its line was read, so a node brought up by an
    // earlier command is found. An inactive node counts as missing.
    const std::optional<Vector2> point =
        node != nullptr && node->activeInHierarchy() ? ui::UiTree::ScreenPoint(*node) : std::nullopt;
    if (!point) return false;
    screen = *point;
    return true;
}

void ScriptPlayer::Start(const ScriptCommand& c) {
    // Failures name the line of the command that failed, not the last line read.
    auto fail = [this, line = c.line](int status, const std::string& message, bool withTree) {
        Fail(status, line, message, withTree);
    };
    // Steps outlive this call, so they capture this pointer and copies of the values they need,
    // never a reference to `c`.
    Display* d = &display_;
    auto finger = [d](std::int64_t id, TouchPhase phase, Vector2 screen) {
        return [d, id, phase, screen] {
            d->Finger(id, phase, screen);
            return After::Frame;
        };
    };
    Vector2 from;
    if ((c.kind == Kind::Tap || c.kind == Kind::Drag) && !StartPoint(c, from)) {
        fail(kExitNotShown, c.node + " is not shown", true);
        return;
    }
    switch (c.kind) {
        case Kind::Tap:
            // Press and release are separate steps, so a frame runs with the finger down in
            // between.
            steps_.push_back(finger(kPointer, TouchPhase::Began, from));
            steps_.push_back(finger(kPointer, TouchPhase::Ended, from));
            break;
        case Kind::Press:
            // The pointer stays down after this; Move and Release carry on the same touch because
            // they use the same id.
            steps_.push_back(finger(kPointer, TouchPhase::Began, d->WindowToScreen(c.at)));
            break;
        case Kind::Move:
            steps_.push_back(finger(kPointer, TouchPhase::Moved, d->WindowToScreen(c.at)));
            break;
        case Kind::Release:
            steps_.push_back(finger(kPointer, TouchPhase::Ended, d->WindowToScreen(c.at)));
            break;
        case Kind::Drag: {
            const Vector2 to = d->WindowToScreen(c.to);
            steps_.push_back(finger(kPointer, TouchPhase::Began, from));
            // With 10 frames a drag takes 12 steps: one press, ten moves and one release at the
            // end point.
            for (int i = 1; i <= c.frames; ++i)
                steps_.push_back(finger(kPointer, TouchPhase::Moved, Lerp(from, to, i, c.frames)));
            steps_.push_back(finger(kPointer, TouchPhase::Ended, to));
            break;
        }
        case Kind::Pinch: {
            const Vector2 centre = c.at;
            // `reach` is the offset of one finger from the centre, so with an amount of 2 the
            // fingers start 160 window pixels apart and end 320 apart.
            const Vector2 reach{kPinchReach, 0}, end = reach * c.amount;
            auto both = [d, centre](TouchPhase phase, Vector2 offset) {
                // Both fingers change within one step, so no frame sees just one of them moved.
                return [d, centre, phase, offset] {
                    d->Finger(kPointer, phase, d->WindowToScreen(centre - offset));
                    d->Finger(kSecondFinger, phase, d->WindowToScreen(centre + offset));
                    return After::Frame;
                };
            };
            steps_.push_back(both(TouchPhase::Began, reach));
            for (int i = 1; i <= c.frames; ++i)
                steps_.push_back(both(TouchPhase::Moved, Lerp(reach, end, i, c.frames)));
            steps_.push_back(both(TouchPhase::Ended, end));
            break;
        }
        case Kind::RightClick: {
            const Vector2 at = d->WindowToScreen(c.at);
            steps_.push_back([d, at] {
                d->MouseButton(at, true, 1);
                return After::Frame;
            });
            steps_.push_back([d, at] {
                d->MouseButton(at, false, 1);
                return After::Frame;
            });
            break;
        }
        case Kind::Wheel: {
            const Vector2 at = d->WindowToScreen(c.at);
            const float turn = c.amount;
            // The pointer is moved a frame before the wheel turns, so that the turn happens with
            // the pointer already at that place.
            steps_.push_back([d, at] {
                d->MouseMove(at);
                return After::Frame;
            });
            steps_.push_back([d, turn] {
                d->MouseWheel({0, turn});
                return After::Frame;
            });
            break;
        }
        case Kind::Key: {
            const KeyCode key = c.key;
            steps_.push_back([d, key] {
                d->Key(key, true);
                return After::Frame;
            });
            steps_.push_back([d, key] {
                d->Key(key, false);
                return After::Frame;
            });
            break;
        }
        case Kind::Drop: {
            std::error_code error;
            const std::filesystem::path absolute = std::filesystem::absolute(c.file, error);
            // If the absolute path cannot be worked out, the name is passed on as it was written.
            const std::string path = error ? c.file : absolute.string();
            steps_.push_back([d, path] {
                d->DropFile(path);
                return After::Frame;
            });
            break;
        }
        case Kind::WaitFrames:
            for (int i = 0; i < c.frames; ++i) steps_.push_back([] { return After::Frame; });
            break;
        case Kind::WaitSeconds: {
            // Counted from the moment the command starts: at 2.0 s, a wait of 1.5 ends at 3.5. The
            // small tolerance below keeps float rounding from costing an extra frame.
            const float until = Time::unscaledTime() + c.amount;
            // A frame boundary is reached once the frame that crosses the time has run.
            steps_.push_back(
                [until] { return Time::unscaledTime() + 1e-4f >= until ? After::Nothing : After::Again; });
            break;
        }
        case Kind::WaitFor: {
            auto left = std::make_shared<int>(c.frames);
            steps_.push_back([this, c, left, fail]() mutable {
                if (ui::UiTree::IsShown(c.node)) return After::Nothing;
                // The count drops after each failed look, so a limit of 2 allows looks at three
                // boundaries, two frames apart in all, and the third one fails. A node shown at
                // the last look still counts.
                if ((*left)-- <= 0) {
                    fail(kExitNotShown,
                         "waitfor " + c.node + ": not shown after " + std::to_string(c.frames) + " frames",
                         true);
                    return After::Again;
                }
                return After::Again;
            });
            break;
        }
        case Kind::Resize:
            // Done at once without a step, so the next command can start before any frame has run.
            d->Resize(c.width, c.height);
            break;
        case Kind::Screenshot: {
            const std::string file = c.file;
            auto save = [d, file, fail] {
                if (!d->SaveScreenshot(file))
                    fail(kExitFileFailed, "cannot write the screenshot " + file, false);
                return After::Nothing;
            };
            // The last frame is already kept here, so it can be saved without waiting for another.
            if (d->keepLastFrame()) {
                save();
                break;
            }
            // A window keeps no copy of its frames unless asked: keep the next one, then stop.
            steps_.push_back([d] {
                d->SetKeepLastFrame(true);
                return After::Frame;
            });
            steps_.push_back([d, save] {
                save();
                d->SetKeepLastFrame(false);
                return After::Nothing;
            });
            break;
        }
        case Kind::State:
            // Having no writer is reported in the same way as a failed write.
            if (!writeState_ || !writeState_(c.file))
                fail(kExitFileFailed, "cannot write the state " + c.file, false);
            break;
        case Kind::Quit:
            // exitStatus_ is left alone, so a script that ends the run itself still reports 0.
            Application::Quit();
            break;
    }
}

}  // namespace engine
