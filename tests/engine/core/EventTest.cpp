/*
 * Exercises an event's handler list: lambdas and member functions are added, removed again and
 * called through Invoke, and the calls that arrive are compared with the expected ones. A handler
 * can be taken off by the token Add returned or by naming the same object and method again.
 * Several tests change the list from inside a running handler, where removed handlers must be
 * skipped and new ones must wait for the next Invoke.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// OnOther stores the negated value, so a single list shows which of the two methods ran: 5 from
// OnValue, -5 from OnOther.
struct Counter {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    void OnOther(int v) { seen.push_back(-v); }
};

TEST(EventTest, CallsHandlersInOrderAddedAndTokenRemovesOnlyItsHandler) {
    engine::Event<int> evt;
    std::vector<std::string> calls;
    auto first = evt.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    evt.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    evt.Invoke(1);
    evt.Remove(first);
    evt.Remove(first);  // a second removal of the same token is harmless
    evt.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(EventTest, AFreshlyMadeDelegateRemovesTheMatchingMemberHandler) {
    engine::Event<int> evt;
    Counter one, two;
    evt.Add(&one, &Counter::OnValue);
    evt.Add(&one, &Counter::OnOther);
    evt.Add(&two, &Counter::OnValue);
    // Object and method must both match. Removing one's OnValue leaves one's OnOther and two's
    // OnValue in place, hence -5 and 5 below.
    evt.Remove(&one, &Counter::OnValue);
    evt.Invoke(5);
    EXPECT_EQ(one.seen, (std::vector<int>{-5}));
    EXPECT_EQ(two.seen, (std::vector<int>{5}));
    evt.Remove(&one, &Counter::OnOther);
    evt.Remove(&two, &Counter::OnValue);
    EXPECT_FALSE(evt.HasListeners());
}

TEST(EventTest, HandlersChangingTheListDuringInvokeSeeAConsistentCall) {
    engine::Event<int> evt;
    std::vector<std::string> calls;
    // Declared ahead and captured by reference, because the first handler needs a token that
    // exists only after the second Add.
    engine::Event<int>::Token second = 0;
    evt.Add([&](int) {
        calls.push_back("first");
        evt.Remove(second);  // removed before its turn: not called in this round
        evt.Add([&](int) { calls.push_back("added"); });
    });
    second = evt.Add([&](int) { calls.push_back("second"); });
    evt.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Without this the handler added during the first Invoke would run now and fill the list.
    evt.Clear();
    evt.Invoke(0);
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, AHandlerMayClearTheEventItIsCalledFrom) {
    engine::Event<> evt;
    int calls = 0;
    // The first call empties the list, so the second handler is skipped in the same round and the
    // second Invoke finds nothing: one call in total.
    evt.Add([&] {
        ++calls;
        evt.Clear();
    });
    evt.Add([&] { ++calls; });
    evt.Invoke();
    evt.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace

TEST(EventTest, ManyHandlersComeAndGoInAnyOrderAndTheRestKeepTheirOrder) {
    // A tray's worth of member handlers, taken off out of order (by delegate and by token) while
    // the event is in use, as pieces leave and return.
    engine::Event<int> evt;
    // Sized once and never grown, since handlers are registered and removed by the address of
    // these elements.
    std::vector<Counter> receivers(300);
    std::vector<engine::Event<int>::Token> tokens;
    for (Counter& c : receivers) tokens.push_back(evt.Add(&c, &Counter::OnValue));
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        if (i % 3 == 0) evt.Remove(&receivers[i], &Counter::OnValue);
        if (i % 3 == 1) evt.Remove(tokens[i]);
    }
    std::vector<int> order;
    const auto last = evt.Add([&order](int) { order.push_back(-1); });
    for (std::size_t i = 0; i < receivers.size(); ++i)
        if (i % 3 == 2) evt.Add([&order, i](int) { order.push_back(static_cast<int>(i)); });
    evt.Invoke(7);
    for (std::size_t i = 0; i < receivers.size(); ++i)
        EXPECT_EQ(receivers[i].seen.size(), i % 3 == 2 ? 1u : 0u) << "receiver " << i;
    // 300 receivers give 100 indices with remainder 2, each adding one lambda, plus the one that
    // records -1.
    ASSERT_EQ(order.size(), 101u);
    EXPECT_EQ(order.front(), -1) << "handlers added later run later";
    evt.Remove(last);
    // Removal by object and method must still find the right entries after the earlier removals
    // and an Invoke.
    for (std::size_t i = 2; i < receivers.size(); i += 3) evt.Remove(&receivers[i], &Counter::OnValue);
    EXPECT_TRUE(evt.HasListeners()) << "the lambdas are still there";
    evt.Clear();
    EXPECT_FALSE(evt.HasListeners());
}

TEST(EventTest, ADelegateAddedTwiceIsRemovedEarliestFirstEvenAfterATokenRemoval) {
    engine::Event<int> evt;
    Counter one;
    std::vector<int> calls;
    const auto firstCopy = evt.Add(&one, &Counter::OnValue);
    evt.Add([&calls](int v) { calls.push_back(v); });
    evt.Add(&one, &Counter::OnValue);
    evt.Remove(firstCopy);
    evt.Remove(&one, &Counter::OnValue);  // the second copy, now the earliest
    evt.Invoke(3);
    EXPECT_TRUE(one.seen.empty());
    EXPECT_EQ(calls, (std::vector<int>{3}));
}
