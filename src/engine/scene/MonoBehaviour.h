#pragma once
// The base of game scripts: the full set of lifecycle hooks and the routines it owns. Routines stop
// when the behaviour stops being live (disabled, deactivated or destroyed).
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace engine {

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    /// Runs `routine` now up to its first wait and resumes it in the frames after. A behaviour that
    /// is not live starts nothing and answers an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this behaviour; an empty, finished or foreign handle is ignored.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    MonoBehaviour() { SetKind(Kind::Mono); }
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) { SetKind(Kind::Mono); }

    /// Once, when the object is first active in the hierarchy (even if this behaviour is disabled).
    virtual void Awake() {}
    /// Once, before the first Update, in the first frame in which the behaviour is live.
    virtual void Start() {}
    /// When destroyed, if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    /// When the window gains (true) or loses (false) the keyboard focus, or is minimised (false).
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

private:
    friend class Lifecycle;
    friend class RoutineScheduler;

    /// Every frame while live. The base does nothing but note that, so that the frame's pass
    /// leaves the behaviour out from then on: tens of thousands of pieces and tray slots have no
    /// Update of their own. Private, so that no override can call it and drop out of the pass.
    virtual void Update() { ownUpdate_ = false; }
    /// After every Update, routine and tween of the frame; the base, as Update's.
    virtual void LateUpdate() { ownLateUpdate_ = false; }

    int routineCount_ = 0;
    // Whether Update and LateUpdate may be the behaviour's own, and its places in their passes.
    bool ownUpdate_ = true;
    bool ownLateUpdate_ = true;
    int updaterSlot_ = -1;
    int lateUpdaterSlot_ = -1;
};

}  // namespace engine
