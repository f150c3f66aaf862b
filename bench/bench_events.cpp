// Dispatching one event to 10 listeners of its kind, with and without a payload, and the cost a
// listener pays when it registers during a running dispatch (the one case that copies a list).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "core/EventDispatcherExtension.h"
#include "core/MultiValue.h"
#include "core/events/EventDispatcher.h"

namespace {

using Core::EventDispatcherExtension;
using Core::Events::AppEvent;
using Core::Events::AppEventType;
using Core::Events::EventDispatcher;
using Core::Events::EventListener;

constexpr int kListeners = 10;

struct Counter {
    std::int64_t calls = 0;
    void OnEvent(AppEvent& evt) {
        ++calls;
        benchmark::DoNotOptimize(&evt);
    }
};

struct TenListeners {
    EventDispatcher bus;
    std::array<Counter, kListeners> counters;

    TenListeners() {
        for (Counter& counter : counters) {
            bus.AddEventListener(AppEventType::BACK_HOME, EventListener(&counter, &Counter::OnEvent));
        }
    }
    std::int64_t Calls() const {
        std::int64_t total = 0;
        for (const Counter& counter : counters) total += counter.calls;
        return total;
    }
};

void BM_DispatchToTenListeners(benchmark::State& state) {
    TenListeners listeners;
    for (auto _ : state) EventDispatcherExtension::DispatchEvent(listeners.bus, AppEventType::BACK_HOME);
    state.counters["calls_per_dispatch"] =
        static_cast<double>(listeners.Calls()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DispatchToTenListeners);

// The shape the game's completion event has: a tuple made and type-erased per dispatch.
void BM_DispatchTupleToTenListeners(benchmark::State& state) {
    TenListeners listeners;
    std::int32_t moves = 0;
    for (auto _ : state) {
        ++moves;
        EventDispatcherExtension::DispatchEvent(listeners.bus, AppEventType::BACK_HOME, moves, 12.5f,
                                                moves * 2);
    }
    state.counters["calls_per_dispatch"] =
        static_cast<double>(listeners.Calls()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DispatchTupleToTenListeners);

// The first listener registers an eleventh one, which makes the running dispatch move to a copy;
// the eleventh removes itself again on the next dispatch, so every iteration does the same work.
struct Registrar {
    EventDispatcher* bus = nullptr;
    Counter late;
    void OnEvent(AppEvent&) {
        EventListener lateListener(&late, &Counter::OnEvent);
        if (bus->HasListener(AppEventType::GAME_PAUSE)) {
            bus->RemoveEventListener(AppEventType::BACK_HOME, lateListener);
            bus->RemoveEventListener(AppEventType::GAME_PAUSE);
        } else {
            bus->AddEventListener(AppEventType::BACK_HOME, lateListener);
            bus->AddEventListener(AppEventType::GAME_PAUSE, lateListener);
        }
    }
};

void BM_DispatchWhileRegistering(benchmark::State& state) {
    EventDispatcher bus;
    Registrar registrar;
    registrar.bus = &bus;
    bus.AddEventListener(AppEventType::BACK_HOME, EventListener(&registrar, &Registrar::OnEvent), 1);
    std::array<Counter, kListeners - 1> counters;
    for (Counter& counter : counters) {
        bus.AddEventListener(AppEventType::BACK_HOME, EventListener(&counter, &Counter::OnEvent));
    }
    for (auto _ : state) EventDispatcherExtension::DispatchEvent(bus, AppEventType::BACK_HOME);
}
BENCHMARK(BM_DispatchWhileRegistering);

}  // namespace
