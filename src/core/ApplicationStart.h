#pragma once
// Reacts to the application being paused, resumed and closed: leaving saves the played puzzles.
// Losing the window's focus saves too, and every change is saved soon after it is made, so that a
// crash or a killed process loses at most the last moment of play. It also switches the engine's
// log off for the process (unless the command line kept it on).
#include "core/MonoSingleton.h"

namespace jigsaw {

class ApplicationStart : public Core::MonoSingleton<ApplicationStart> {
public:
    ApplicationStart() = default;
    /// Set by the command line's --log before the scene starts: the log stays on.
    static bool keepLogOutput;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ApplicationStart(*this));
    }

protected:
    ApplicationStart(const ApplicationStart& other) = default;
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace jigsaw
