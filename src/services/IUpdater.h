#pragma once
// Something that advances in steps until it is done, driven once per frame by a routine.

namespace jigsaw {

class IUpdater {
public:
    virtual ~IUpdater() = default;

    virtual bool IsCompleted() const = 0;
    /// One step, when one is due.
    virtual void Update() = 0;
    /// Ends it now; `callsCompletion` runs its completion callback as a normal end would.
    virtual void Complete(bool callsCompletion) = 0;
};

}  // namespace jigsaw
