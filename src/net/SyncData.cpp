/*
 * Keeps a server clock as a pair: the last time received and a stopwatch restarted at that moment,
 * so "now" is their sum. Times come in from the host's callback or from Request, and both paths,
 * like the device-clock fallback, end in OnTimestampSynced, which alone sets the pair. Awake
 * registers the callback and hooks the clock into TimeUtil before Start asks the host for the
 * time, and OnDestroy undoes both.
 */
#include "net/SyncData.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/Reg.h"
#include "engine/core/Debug.h"
#include "net/ApiSynctime.h"
#include "platform/HostCallbackQueue.h"

namespace jigsaw {
namespace {

using Foundation::TimeUtil;

// Empty text gives 0, which the getters treat as never synchronised. from_chars accepts no plus
// sign, so one is skipped first: "+1700000000" gives 1700000000. The whole text must be used up:
// "12.5" stops at the point and throws, as does a lone "+".
std::int64_t ParseSeconds(const std::string& text) {
    if (text.empty()) return 0;
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end) {
        throw std::invalid_argument("Not a whole number of seconds: " + text);
    }
    return value;
}

// The text value of "ts": a whole number as its digits, a text as it is; anything else is no time.
std::string TimeText(const nlohmann::json& ts) {
    if (ts.is_number_integer()) return ts.dump();
    if (ts.is_string()) return ts.get<std::string>();
    throw std::invalid_argument("The server time is no whole number: " + ts.dump());
}

}  // namespace

void SyncData::Awake() {
    MonoSingleton<SyncData>::Awake();
    HostCallbackQueue::Instance().Register(kObjectName, "OnTimestampSynced",
                                           [self = engine::WeakRef<SyncData>(this)](const std::string& time) {
                                               if (self) self->OnTimestampSynced(time);
                                           });
    // The clock looks the instance up on each call instead of capturing this, so it follows a
    // replacement and answers device time when there is none.
    TimeUtil::SetServerClock([] {
        const SyncData* clock = Instance();
        return clock != nullptr ? clock->GetServerTimestamp() : TimeUtil::GetCurrentUnixTimeStamp();
    });
}

void SyncData::Start() {
    SyncServerTime();
}

void SyncData::OnDestroy() {
    // A null Instance() still goes on to the cleanup, since then no other clock owns the callback
    // and the hook.
    if (Instance() != this && Instance() != nullptr) return;  // a newer clock has taken over
    HostCallbackQueue::Instance().Unregister(kObjectName, "OnTimestampSynced");
    TimeUtil::SetServerClock({});
}

void SyncData::SyncServerTime() {
    Core::Reg::PlatformAPI().SyncTime();
}

void SyncData::Request() {
    auto api = std::make_shared<ApiSynctime>(gameObject());
    engine::WeakRef<SyncData> self(this);
    api->OnSuccess = [self](const std::string& data) {
        if (self) self->OnRequestSuccess(data);
    };
    api->OnError = [self](const std::string&, std::int32_t) {
        if (self) self->FallBack();
    };
    api->Request();
}

void SyncData::OnRequestSuccess(const std::string& data) {
    const std::string json = Core::Reg::PlatformAPI().eud(data).value_or("");
    if (json.empty()) {
        FallBack();
        return;
    }
    try {
        const nlohmann::json answer = nlohmann::json::parse(json);
        if (!answer.is_object() || !answer.contains("data")) return;
        const nlohmann::json& payload = answer.at("data");
        // Thrown inside the try, so that a missing "ts" takes the same way out as broken JSON or a
        // text ParseSeconds refuses: a warning, then the device clock.
        if (!payload.is_object() || !payload.contains("ts")) throw std::invalid_argument("No server time");
        OnTimestampSynced(TimeText(payload.at("ts")));
    } catch (const std::exception& failure) {
        engine::Debug::LogWarning(std::string("Unreadable server time: ") + failure.what());
        FallBack();
    }
}

// The device time is stored like a server time, so later answers count from it by stopwatch until
// the next synchronisation.
void SyncData::FallBack() {
    OnTimestampSynced(std::to_string(TimeUtil::GetCurrentUnixTimeStamp()));
}

void SyncData::OnTimestampSynced(const std::string& time) {
    // Parsed before anything is assigned: a throw leaves the old time and its stopwatch matching.
    const std::int64_t t = ParseSeconds(time);
    engine::Debug::Log("On server time synced: " + std::to_string(t) + "," +
                       (TimeUtil::IsSameDay(t, t) ? "True" : "False"));
    syncedTimestamp = t;
    stopwatch.Stop();
    stopwatch.Restart();
}

// With 1000 received, 2.5 s elapsed gives 1002 and 3.5 s gives 1004.
std::int64_t SyncData::RoundedServerSeconds() const {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(syncedTimestamp) + stopwatch.ElapsedSeconds()));
}

std::int32_t SyncData::GetServerTimestamp() const {
    if (syncedTimestamp <= 0) return TimeUtil::GetCurrentUnixTimeStamp();
    return static_cast<std::int32_t>(RoundedServerSeconds());
}

TimeUtil::LocalDateTime SyncData::ServerTime() const {
    // Dividing by 1000.0 keeps the milliseconds; the synchronised answer below has whole seconds.
    if (syncedTimestamp <= 0)
        return TimeUtil::UnixTimeStampToDateTime(TimeUtil::GetCurrentUnixTimeStampMil() / 1000.0);
    return TimeUtil::UnixTimeStampToDateTime(static_cast<double>(RoundedServerSeconds()));
}

}  // namespace jigsaw
