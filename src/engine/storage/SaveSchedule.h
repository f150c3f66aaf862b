#pragma once
// When to write a store that changed: soon after its first unsaved change, and once for a whole
// burst of changes. Both clocks are watched, so that the save is due within the delay whether
// frames are stepped (headless, tests) or run on the real clock.
namespace engine {

class SaveSchedule {
public:
    /// The longest a change waits for its save, on either clock.
    static constexpr double kDelaySeconds = 1.0;

    /// Notes that there are unsaved changes at these times; later calls before the save do not
    /// push the save back.
    void Changed(double frameSeconds, double realSeconds);
    /// There are unsaved changes and the delay has passed on one of the clocks.
    bool Due(double frameSeconds, double realSeconds) const;
    /// The changes were written (or given up on): nothing is due until the next change.
    void Saved() { pending_ = false; }
    bool pending() const { return pending_; }
    /// Where on the frame clock pending changes are due.
    double dueFrameSeconds() const { return firstFrame_ + kDelaySeconds; }

private:
    bool pending_ = false;
    double firstFrame_ = 0;
    double firstReal_ = 0;
};

}  // namespace engine
