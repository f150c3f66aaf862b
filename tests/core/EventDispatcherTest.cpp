/*
 * Pins down the order in which a dispatcher calls its listeners, above all when a listener changes
 * the registrations or dispatches again during a call. Probes log their names into a shared Bus,
 * and a table of scenarios compares the joined names of two successive dispatches with expected
 * strings. The first string shows what the running walk did, the second what registration state it
 * left behind. Further tests cover empty input, exceptions, cancelled events and the event's
 * Target.
 */
#include "core/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcherExtension.h"

namespace {

using Core::Events::AppEvent;
using Core::Events::AppEventType;
using Core::Events::EventDispatcher;
using Core::Events::EventListener;

constexpr AppEventType kType = AppEventType::BACK_HOME;
constexpr AppEventType kOther = AppEventType::UPDATE_RATE_STAR;

// A receiving object whose handler logs its name and, on its first call only, runs an action.
struct Probe {
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void(AppEvent&)> firstCall;

    // Logs first, then takes the action out of the member before running it. When the action
    // dispatches again and this probe is called a second time, firstCall is already empty, so the
    // inner call just logs and the recursion ends.
    void OnEvent(AppEvent& evt) {
        log->push_back(name);
        if (!firstCall) return;
        auto action = std::move(firstCall);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        firstCall = nullptr;
        action(evt);
    }
};

class Bus {
public:
    EventDispatcher dispatcher;
    std::vector<std::string> log;

    // Creates the probe on first use and refreshes its name and log pointer. std::map keeps its
    // elements at fixed addresses, so listeners holding a probe's address stay valid while more
    // names are added, even in the middle of a dispatch.
    Probe& P(const std::string& name) {
        Probe& probe = probes_[name];
        probe.name = name;
        probe.log = &log;
        return probe;
    }
    // Builds a new listener at every call; adding and removing still match because listeners
    // compare by receiver and method.
    EventListener Handler(const std::string& name) { return EventListener(&P(name), &Probe::OnEvent); }
    void Add(const std::string& name, int priority = 0, AppEventType type = kType) {
        dispatcher.AddEventListener(type, Handler(name), priority);
    }
    void Remove(const std::string& name, AppEventType type = kType) {
        dispatcher.RemoveEventListener(type, Handler(name));
    }
    // Clears the log, sends one event and joins the logged names. Actions that nest a dispatch go
    // to the dispatcher directly, since calling this from inside would wipe the names the outer
    // dispatch had logged.
    std::string Dispatch(AppEventType type = kType) {
        log.clear();
        Core::EventDispatcherExtension::DispatchEvent(dispatcher, type);
        std::string calls;
        for (const auto& name : log) calls += name;
        return calls;
    }

private:
    std::map<std::string, Probe> probes_;
};

// One table row: setUp registers probes and their one-time actions on a fresh Bus, and the strings
// are the calls expected from two dispatches on it.
struct Scenario {
    const char* name;
    std::function<void(Bus&)> setUp;
    const char* firstDispatch;
    const char* secondDispatch;
};

void AddABC(Bus& bus) {
    bus.Add("A");
    bus.Add("B");
    bus.Add("C");
}

const Scenario kScenarios[] = {
    {"priority order, equal priorities keep registration order",
     [](Bus& bus) {
         bus.Add("A", 0);
         bus.Add("B", 5);
         bus.Add("C", 0);
     },
     "BAC", "BAC"},
    {"second registration of a handler changes nothing, not even its priority",
     [](Bus& bus) {
         bus.Add("A", 0);
         bus.Add("B", 0);
         bus.Add("A", 10);
     },
     "AB", "AB"},
    {"listener added during dispatch waits for the next one",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.Add("D"); };
     },
     "ABC", "ABCD"},
    {"listener added with top priority during dispatch is not called by it",
     [](Bus& bus) {
         AddABC(bus);
         // With priority 9, D belongs in front of A, but the running dispatch still calls just A,
         // B and C; D leads from the next one on.
         bus.P("B").firstCall = [&bus](AppEvent&) { bus.Add("D", 9); };
     },
     "ABC", "DABC"},
    {"listener removing itself: every later one still runs once",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.Remove("A"); };
     },
     "ABC", "BC"},
    {"self-removal after an add earlier in the same dispatch",
     [](Bus& bus) {
         AddABC(bus);
         // The add makes the running walk continue on a copy of the list, so B's later removal
         // must not disturb that walk, yet has to reach the live list: the next dispatch gives
         // ACD.
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.Add("D"); };
         bus.P("B").firstCall = [&bus](AppEvent&) { bus.Remove("B"); };
     },
     "ABC", "ACD"},
    {"removing a listener not yet called skips it",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.Remove("C"); };
     },
     "AB", "AB"},
    {"removing a listener not yet called while walking a copy skips it",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.Add("D"); };
         bus.P("B").firstCall = [&bus](AppEvent&) { bus.Remove("C"); };
     },
     "AB", "ABD"},
    {"removing a listener already called skips nobody",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("B").firstCall = [&bus](AppEvent&) { bus.Remove("A"); };
     },
     "ABC", "BC"},
    {"removing a listener already called while walking a copy skips nobody",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.Add("D"); };
         bus.P("B").firstCall = [&bus](AppEvent&) { bus.Remove("A"); };
     },
     "ABC", "BCD"},
    {"removing itself and registering again moves it to the back next time",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) {
             bus.Remove("A");
             bus.Add("A");
         };
     },
     "ABC", "BCA"},
    {"removing every listener of the type ends the dispatch",
     [](Bus& bus) {
         AddABC(bus);
         // Removal by type reaches into the running walk, so B and C are not called, unlike
         // RemoveAllEventListeners in the next row.
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.dispatcher.RemoveEventListener(kType); };
     },
     "A", ""},
    {"removing everything lets the running dispatch finish its list",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.dispatcher.RemoveAllEventListeners(); };
     },
     "ABC", ""},
    {"registering again after removing everything: the old walk and the new list stay apart",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) {
             bus.dispatcher.RemoveAllEventListeners();
             bus.Add("D");
             // The new list holds just D, so this removal finds no C there, and the old walk still
             // calls C.
             bus.Remove("C");
         };
     },
     "ABC", "D"},
    {"nested dispatch of the same type calls all from the first, then the outer one resumes",
     [](Bus& bus) {
         AddABC(bus);
         // Outer A starts the inner dispatch, which calls A, B and C; then the outer walk goes on
         // with B and C, giving A ABC BC. Both walks use the same event object.
         bus.P("A").firstCall = [&bus](AppEvent& evt) { bus.dispatcher.DispatchEvent(&evt); };
     },
     "AABCBC", "ABC"},
    {"removal inside a nested dispatch is seen by both walks",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent& evt) { bus.dispatcher.DispatchEvent(&evt); };
         // B runs this during the inner walk, and C disappears for both: outer A, inner A and B,
         // then outer B.
         bus.P("B").firstCall = [&bus](AppEvent&) { bus.Remove("C"); };
     },
     "AABB", "AB"},
    {"add inside a nested dispatch is called by neither walk",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent& evt) { bus.dispatcher.DispatchEvent(&evt); };
         bus.P("B").firstCall = [&bus](AppEvent&) { bus.Add("D"); };
     },
     "AABCBC", "ABCD"},
    {"nested dispatch started while the outer walks a copy",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) { bus.Add("D"); };
         // The outer walk is on the old list A, B, C when B dispatches again. The inner walk takes
         // the live list and calls A, B, C, D; the outer one then finishes with C, giving AB ABCD
         // C.
         bus.P("B").firstCall = [&bus](AppEvent& evt) { bus.dispatcher.DispatchEvent(&evt); };
     },
     "ABABCDC", "ABCD"},
    {"dispatch of another type from a listener runs that type's listeners in between",
     [](Bus& bus) {
         AddABC(bus);
         bus.Add("X", 0, kOther);
         bus.P("A").firstCall = [&bus](AppEvent&) {
             Core::EventDispatcherExtension::DispatchEvent(bus.dispatcher, kOther);
         };
     },
     "AXBC", "ABC"},
    {"stop propagation keeps lower-ranked listeners from running",
     [](Bus& bus) {
         bus.Add("A", 5);
         bus.Add("B", 0);
         bus.Add("C", -1);
         // A has the highest priority, so nobody else runs. The action is used up afterwards, and
         // the second dispatch, with a new event, reaches all three.
         bus.P("A").firstCall = [](AppEvent& evt) { evt.StopPropagation(); };
     },
     "A", "ABC"},
    {"stop propagation in a nested dispatch ends only the event it was called on",
     [](Bus& bus) {
         AddABC(bus);
         bus.P("A").firstCall = [&bus](AppEvent&) {
             Core::EventDispatcherExtension::DispatchEvent(bus.dispatcher, kType);
         };
         // B stops the inner event, created by A's own dispatch, so C is skipped there; the outer
         // event is untouched and still reaches B and C: A AB BC.
         bus.P("B").firstCall = [](AppEvent& evt) { evt.StopPropagation(); };
     },
     "AABBC", "ABC"},
};

class ReentrantDispatch : public ::testing::TestWithParam<Scenario> {};

TEST_P(ReentrantDispatch, CallsEachListenerAsTheCursorRulesSay) {
    Bus bus;
    GetParam().setUp(bus);
    EXPECT_EQ(bus.Dispatch(), GetParam().firstDispatch);
    EXPECT_EQ(bus.Dispatch(), GetParam().secondDispatch);
}

// Test names may hold letters, digits and underscores, so every other character becomes an
// underscore. Row names must stay distinct after this replacement.
INSTANTIATE_TEST_SUITE_P(Bus, ReentrantDispatch, ::testing::ValuesIn(kScenarios), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) {
        // isalnum is undefined for negative char values, hence the cast.
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
});

TEST(EventDispatcher, RegistrationStateFollowsTheListeners) {
    Bus bus;
    EXPECT_FALSE(bus.dispatcher.HasListener(kType));
    bus.Add("A");
    bus.Add("B");
    bus.Add("X", 0, kOther);
    EXPECT_TRUE(bus.dispatcher.HasListener(kType));
    bus.dispatcher.RemoveEventListener(kType);
    EXPECT_FALSE(bus.dispatcher.HasListener(kType));
    EXPECT_TRUE(bus.dispatcher.HasListener(kOther));
    bus.Remove("Y", kOther);  // never registered: nothing changes
    EXPECT_TRUE(bus.dispatcher.HasListener(kOther));
    bus.Remove("X", kOther);
    EXPECT_FALSE(bus.dispatcher.HasListener(kOther));
    EXPECT_EQ(bus.Dispatch(kOther), "");
    // As if new: registering again starts from scratch.
    bus.Add("X", 0, kOther);
    EXPECT_EQ(bus.Dispatch(kOther), "X");
}

TEST(EventDispatcher, EmptyListenersAndEventsAreIgnored) {
    Bus bus;
    bus.dispatcher.AddEventListener(kType, EventListener());
    EXPECT_FALSE(bus.dispatcher.HasListener(kType));
    bus.Add("A");
    bus.dispatcher.DispatchEvent(nullptr);
    EXPECT_TRUE(bus.log.empty());
    bus.dispatcher.RemoveEventListener(kOther, bus.Handler("A"));  // type without listeners
    EXPECT_EQ(bus.Dispatch(), "A");
}

TEST(EventDispatcher, FreshDelegateForTheSameHandlerUnregisters) {
    Bus bus;
    bus.Add("A");
    bus.Add("B");
    bus.dispatcher.RemoveEventListener(kType, EventListener(&bus.P("A"), &Probe::OnEvent));
    EXPECT_EQ(bus.Dispatch(), "B");
}

TEST(EventDispatcher, FailingListenerReachesTheCallerAndLeavesTheBusUsable) {
    Bus bus;
    AddABC(bus);
    bus.P("B").firstCall = [](AppEvent&) { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(bus.Dispatch(), std::runtime_error);
    EXPECT_EQ(bus.log, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(bus.Dispatch(), "ABC");

    // Thrown from a nested dispatch: both walks end and the next dispatch starts afresh.
    bus.P("A").firstCall = [&bus](AppEvent& evt) { bus.dispatcher.DispatchEvent(&evt); };
    // C throws inside the inner walk, and the exception passes through A's handler out of the
    // outer one. Both actions are used up by then, so the next dispatch is a plain ABC.
    bus.P("C").firstCall = [](AppEvent&) { throw std::runtime_error("nested failure"); };
    EXPECT_THROW(bus.Dispatch(), std::runtime_error);
    EXPECT_EQ(bus.Dispatch(), "ABC");
    // A listener added now must reach the next dispatch (no cursor was left walking a copy).
    bus.Add("D");
    EXPECT_EQ(bus.Dispatch(), "ABCD");
}

TEST(EventDispatcher, CancelledEventDispatchedAgainReachesOnlyTheFirstListener) {
    Bus bus;
    AddABC(bus);
    AppEvent evt(kType);
    // Dispatching neither resets the flag nor checks it before the first call: A still runs, and
    // the walk ends after it.
    evt.StopPropagation();
    bus.dispatcher.DispatchEvent(&evt);
    EXPECT_EQ(bus.log, std::vector<std::string>{"A"});
}

TEST(EventDispatcher, AllListenersOfOneDispatchSeeTheSameEvent) {
    EventDispatcher dispatcher;
    std::vector<const AppEvent*> seen;
    auto record = [&seen](AppEvent& evt) { seen.push_back(&evt); };
    // Two receivers are needed: the same lambda with the same receiver would count as one
    // listener, and the second registration would be ignored.
    int first = 0;
    int second = 0;
    dispatcher.AddEventListener(kType, EventListener::Of(&first, record));
    dispatcher.AddEventListener(kType, EventListener::Of(&second, record));
    AppEvent evt(kType);
    dispatcher.DispatchEvent(&evt);
    EXPECT_EQ(seen, (std::vector<const AppEvent*>{&evt, &evt}));
}

TEST(EventDispatcher, TargetIsFilledOnlyForADispatcherWithAnOwner) {
    EventDispatcher owner;
    EventDispatcher owned(&owner);
    EventDispatcher global;
    // Starts at a value neither check expects, so both results must have been written by the
    // listener.
    Core::Events::IEventDispatcher* seen = &owner;
    auto record = [&seen](AppEvent& evt) { seen = evt.Target; };
    owned.AddEventListener(kType, EventListener::Of(nullptr, record));
    global.AddEventListener(kType, EventListener::Of(nullptr, record));

    AppEvent onOwned(kType);
    owned.DispatchEvent(&onOwned);
    // Target is the dispatcher that sent the event, not the owner given to its constructor.
    EXPECT_EQ(seen, &owned);
    AppEvent onGlobal(kType);
    global.DispatchEvent(&onGlobal);
    EXPECT_EQ(seen, nullptr);
}

}  // namespace
