#include "engine/scene/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() {
    // Normally the routines stopped when the behaviour stopped being live; this covers the rest.
    if (routineCount_ > 0) RoutineScheduler::StopAll(*this);
}

RoutineHandle MonoBehaviour::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled() || isBeingDestroyed()) {
        Debug::LogWarning("Routine not started: '" + name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void MonoBehaviour::StopRoutine(const RoutineHandle& handle) {
    RoutineScheduler::Stop(handle, this);
}

void MonoBehaviour::StopAllRoutines() {
    RoutineScheduler::StopAll(*this);
}

}  // namespace engine
