/*
 * Defines when two listeners count as the same one, which is what lets a freshly built listener
 * unregister an earlier one. A table pairs listeners made from methods, free functions and lambdas
 * and compares them by handler and receiver. A last test calls a listener and checks that the
 * right method ran on the right object.
 */
#include "core/events/EventListener.h"

#include <gtest/gtest.h>

#include "core/events/AppEvent.h"

namespace {

using Core::Events::AppEvent;
using Core::Events::AppEventType;
using Core::Events::EventListener;

struct Screen {
    virtual ~Screen() = default;
    void OnShow(AppEvent&) { ++shows; }
    void OnHide(AppEvent&) { ++hides; }
    int shows = 0;
    int hides = 0;
};

struct Badge {
    int padding = 0;  // puts the Screen part at another address than the object
};

// Badge comes first, so converting a Dialog pointer to Screen* yields a different address for the
// same object. Equality and calls both have to cope with that shift.
struct Dialog : Badge, Screen {
    void OnClose(AppEvent&) {}
};

void FreeHandler(AppEvent&) {}
void OtherFreeHandler(AppEvent&) {}

// Each lambda expression has its own type. Calls of this function share one expression and hence
// one handler type, whereas two lambdas written out separately differ even with identical bodies.
auto MakeLambda(const void* receiver) {
    return EventListener::Of(receiver, [](AppEvent&) {});
}

TEST(EventListener, EqualityIsHandlerAndReceiver) {
    Screen first;
    Screen second;
    Dialog dialog;
    Screen* dialogAsScreen = &dialog;
    struct Case {
        const char* what;
        EventListener a;
        EventListener b;
        bool equal;
    };
    const Case cases[] = {
        {"two empty callbacks", EventListener(), EventListener(), true},
        {"empty and non-empty", EventListener(), EventListener(&first, &Screen::OnShow), false},
        {"same method, same object, made separately", EventListener(&first, &Screen::OnShow),
         EventListener(&first, &Screen::OnShow), true},
        {"same method, other object", EventListener(&first, &Screen::OnShow),
         EventListener(&second, &Screen::OnShow), false},
        {"other method, same object", EventListener(&first, &Screen::OnShow),
         EventListener(&first, &Screen::OnHide), false},
        {"same object through a derived and a base pointer", EventListener(&dialog, &Screen::OnShow),
         EventListener(dialogAsScreen, &Screen::OnShow), true},
        {"methods of different classes on one object", EventListener(&dialog, &Dialog::OnClose),
         EventListener(&dialog, &Screen::OnShow), false},
        {"same free function", EventListener(&FreeHandler), EventListener(&FreeHandler), true},
        {"different free functions", EventListener(&FreeHandler), EventListener(&OtherFreeHandler), false},
        {"null function is empty", EventListener(static_cast<EventListener::Function>(nullptr)),
         EventListener(), true},
        {"null receiver is empty", EventListener(static_cast<Screen*>(nullptr), &Screen::OnShow),
         EventListener(), true},
        {"same lambda expression, same receiver", MakeLambda(&first), MakeLambda(&first), true},
        {"same lambda expression, other receiver", MakeLambda(&first), MakeLambda(&second), false},
        {"different lambda expressions", EventListener::Of(&first, [](AppEvent&) {}),
         EventListener::Of(&first, [](AppEvent&) {}), false},
        {"lambda and method of the same object", MakeLambda(&first), EventListener(&first, &Screen::OnShow),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        // Swapping the operands catches a comparison that treats its two sides differently, for
        // instance when just one of them is empty.
        EXPECT_EQ(c.b == c.a, c.equal) << c.what << " (swapped)";
    }
}

TEST(EventListener, CallsTheHandlerOnItsReceiver) {
    Dialog dialog;
    AppEvent evt(AppEventType::BACK_HOME);
    // OnHide works on the Screen part of dialog, so the receiver pointer must be adjusted from
    // Dialog* for the counter to land in hides.
    EventListener(&dialog, &Screen::OnHide)(evt);
    EXPECT_EQ(dialog.hides, 1);
    EXPECT_EQ(dialog.shows, 0);
}

}  // namespace
