/*
 * Checks how an event carries its payload from sender to listener. AppEvent holds a type and an
 * optional value, and GetValue reads that value back under the type it was stored with. MultiValue
 * bundles several values into one payload with typed members and bounds-checked indexed reads. The
 * last test joins them: values pass through the DispatchEvent overloads, a listener copies the
 * event, and the reader must name the tuple type that the sender's arguments produced.
 */
#include "core/events/AppEvent.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/EventDispatcherExtension.h"
#include "core/MultiValue.h"
#include "core/events/EventDispatcher.h"

namespace {

using Core::MultiValue;
using Core::Events::AppEvent;
using Core::Events::AppEventType;
using Core::Events::EventDispatcher;
using Core::Events::EventListener;

struct Record {
    int id = 0;
};

TEST(AppEvent, GetValueConvertsOnlyToTheCarriedType) {
    AppEvent three = AppEvent::Create(AppEventType::UPDATE_RATE_STAR, 3);
    EXPECT_EQ(three.GetValue<int>(), 3);
    // The lookup goes by exact type, with no numeric conversion: an int payload of 3 fails as long
    // although the number would fit.
    EXPECT_THROW(three.GetValue<long>(), std::bad_any_cast);
    EXPECT_THROW(three.GetValue<std::string>(), std::bad_any_cast);
    EXPECT_THROW(three.GetValue<Record*>(), std::bad_any_cast);

    AppEvent empty(AppEventType::BACK_HOME);
    EXPECT_THROW(empty.GetValue<int>(), std::bad_any_cast);  // a scalar has no empty value
    // Pointer types do have an empty value, so an event without payload reads as null instead of
    // throwing.
    EXPECT_EQ(empty.GetValue<Record*>(), nullptr);
    EXPECT_EQ(empty.GetValue<std::shared_ptr<Record>>(), nullptr);

    AppEvent none = AppEvent::Create(AppEventType::GUIDE_TRIGGER, nullptr);  // "no piece"
    EXPECT_EQ(none.GetValue<Record*>(), nullptr);
    EXPECT_EQ(none.GetValue<std::shared_ptr<Record>>(), nullptr);
    EXPECT_THROW(none.GetValue<int>(), std::bad_any_cast);

    auto record = std::make_shared<Record>(Record{7});
    AppEvent carrying = AppEvent::Create(AppEventType::SET_GAME_DIFFICULTY, record);
    EXPECT_EQ(carrying.GetValue<std::shared_ptr<Record>>()->id, 7);
}

TEST(AppEvent, CloneKeepsOnlyTheType) {
    AppEvent evt = AppEvent::Create(AppEventType::JIGSAW_SOLOVED, 12);
    EventDispatcher owner;
    evt.Target = &owner;
    // Target, the cancel flag and a payload are all set before cloning, so the checks below can
    // tell a cleared copy from a full one.
    evt.StopPropagation();
    std::unique_ptr<AppEvent> copy = evt.Clone();
    EXPECT_EQ(copy->Type(), AppEventType::JIGSAW_SOLOVED);
    EXPECT_FALSE(copy->IsCancelNow);
    EXPECT_EQ(copy->Target, nullptr);
    EXPECT_FALSE(copy->value.has_value());
}

TEST(AppEvent, CreateWithoutValueCarriesTheDefault) {
    EXPECT_EQ(AppEvent::Create<int>(AppEventType::UPDATE_RATE_STAR).GetValue<int>(), 0);
    EXPECT_EQ(AppEvent::Create<Record*>(AppEventType::UPDATE_RATE_STAR).GetValue<Record*>(), nullptr);
}

TEST(MultiValue, MembersAndIndexedReads) {
    auto five = MultiValue<>::Create(1, 2.5f, std::string("three"), 'c', 5L);
    EXPECT_EQ(five.v1(), 1);
    EXPECT_EQ(five.v2(), 2.5f);
    EXPECT_EQ(five.v3(), "three");
    EXPECT_EQ(five.v4(), 'c');
    EXPECT_EQ(five.v5(), 5L);
    EXPECT_EQ(std::any_cast<int>(five.Item(0)), 1);
    EXPECT_EQ(std::any_cast<std::string>(five[2]), "three");
    EXPECT_EQ(std::any_cast<long>(five.Item(4)), 5L);
    EXPECT_THROW(five.Item(5), std::out_of_range);
    EXPECT_THROW(five.Item(-1), std::out_of_range);

    auto one = MultiValue<>::Create(std::string("only"));
    EXPECT_EQ(one.v(), "only");
    EXPECT_EQ(std::any_cast<std::string>(one.Item(0)), "only");
    EXPECT_THROW(one.Item(1), std::out_of_range);
}

// Runs one dispatch through the extension overloads and hands back what the listener saw.
template <typename... Values>
AppEvent DispatchAndCapture(Values... values) {
    EventDispatcher dispatcher;
    // The initial type differs from the dispatched one, so a listener that never ran would show up
    // in the Type check. The listener assigns the whole event to this local, which lets the
    // payload outlive the dispatcher.
    AppEvent seen(AppEventType::MATCH_WRONG);
    dispatcher.AddEventListener(AppEventType::UPDATE_RATE_STAR,
                                EventListener::Of(nullptr, [&seen](AppEvent& evt) { seen = evt; }));
    Core::EventDispatcherExtension::DispatchEvent(dispatcher, AppEventType::UPDATE_RATE_STAR, values...);
    return seen;
}

TEST(EventDispatcherExtension, OneValueTravelsUnwrappedSeveralAsATuple) {
    AppEvent none = DispatchAndCapture();
    EXPECT_EQ(none.Type(), AppEventType::UPDATE_RATE_STAR);
    EXPECT_FALSE(none.value.has_value());

    // A single value is stored as itself, not as a one-element tuple, so it is read back with its
    // plain type.
    EXPECT_EQ(DispatchAndCapture(3).GetValue<int>(), 3);

    auto pair = DispatchAndCapture(3, 2.5).GetValue<MultiValue<int, double>>();
    EXPECT_EQ(std::any_cast<int>(pair.Item(0)), 3);
    EXPECT_EQ(std::any_cast<double>(pair.Item(1)), 2.5);
    EXPECT_THROW(pair.Item(2), std::out_of_range);

    Record record{4};
    // Just the pointer travels, so record has to stay alive until v3 is dereferenced below.
    auto solved = DispatchAndCapture(42, 61.5f, &record).GetValue<MultiValue<int, float, Record*>>();
    EXPECT_EQ(solved.v1(), 42);
    EXPECT_EQ(solved.v2(), 61.5f);
    EXPECT_EQ(solved.v3()->id, 4);

    auto four = DispatchAndCapture(1, 2, 3, 4).GetValue<MultiValue<int, int, int, int>>();
    EXPECT_EQ(four.v4(), 4);
    auto fiveValues = DispatchAndCapture(1, 2, 3, 4, std::string("5"))
                          .GetValue<MultiValue<int, int, int, int, std::string>>();
    EXPECT_EQ(fiveValues.v5(), "5");
    // Reading a tuple as another tuple type is an invalid cast.
    EXPECT_THROW((DispatchAndCapture(3, 2.5).GetValue<MultiValue<int, float>>()), std::bad_any_cast);
}

}  // namespace
