#pragma once
// The game's server clock: a persistent singleton that asks the host for the server time on its
// first frame and then answers "server now" as the time received plus the time elapsed since, on a
// monotonic stopwatch. Until a time arrives every answer comes from the device clock. It is
// installed as TimeUtil's server clock while it lives. It can also fetch the time itself from the
// API server (Request), falling back to the device clock when that fails.
#include <cstdint>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "core/TimeUtil.h"
#include "engine/time/Stopwatch.h"

namespace jigsaw {

class SyncData : public Core::MonoSingleton<SyncData> {
public:
    /// The scene object's name, which host callbacks are addressed to.
    static constexpr const char* kObjectName = "SyncData";

    /// The last server time received, Unix seconds; 0 or less: never synchronised.
    static inline std::int64_t syncedTimestamp = 0;
    /// Started when the last server time arrived.
    engine::Stopwatch stopwatch;

    SyncData() = default;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new SyncData(*this));
    }

    /// Asks the host to synchronise; it answers through OnTimestampSynced.
    void SyncServerTime();
    /// Fetches the time from the API server directly.
    void Request();
    /// Takes a server time as decimal Unix seconds (empty text counts as 0). Throws
    /// std::invalid_argument, keeping the stored time, when the text is no decimal integer.
    void OnTimestampSynced(const std::string& time);
    /// Server now in Unix seconds.
    std::int32_t GetServerTimestamp() const;
    /// Server now as a local date-time.
    Foundation::TimeUtil::LocalDateTime ServerTime() const;

protected:
    SyncData(const SyncData& other) : Core::MonoSingleton<SyncData>(other), stopwatch(other.stopwatch) {}
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The direct request's answer: the envelope text, decoded by the host.
    void OnRequestSuccess(const std::string& data);
    /// Synchronises to the device clock.
    void FallBack();
    /// Server seconds with the fraction rounded to the nearest whole second, halves to even.
    std::int64_t RoundedServerSeconds() const;
};

}  // namespace jigsaw
