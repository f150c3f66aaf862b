/*
 * Drives the host callback queue through its public calls and checks which receivers run, in what
 * order and at which moment. Tests register receivers under an object and a method name, post
 * callbacks to those names, then empty the queue with Drain() or let a frame loop do it. Receivers
 * append to `delivered` and engine log lines go to `log`, so the assertions compare plain lists of
 * strings. The queue is one shared instance, so the fixture calls Clear() before and after each
 * test.
 */
#include "platform/HostCallbackQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {

using jigsaw::HostCallbackQueue;

class HostCallbackQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue.Clear();
        engine::Debug::SetListener([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be detached before the fixture is
        // destroyed; otherwise a later log line would write into a dead `log`.
        engine::Debug::SetListener(nullptr);
        queue.Clear();
    }
    HostCallbackQueue::Receiver Record(const std::string& who) {
        // Captures `who` by value because the receiver outlives this call, but `this` by pointer,
        // so the receiver must not run after the fixture is gone. Record("sync") called with "5"
        // appends "sync(5)".
        return [this, who](const std::string& argument) { delivered.push_back(who + "(" + argument + ")"); };
    }

    HostCallbackQueue& queue = HostCallbackQueue::Instance();
    std::vector<std::string> delivered;
    std::vector<std::string> log;
};

TEST_F(HostCallbackQueueTest, DeliversByObjectAndMethodNameInPostOrderOnlyWhenDrained) {
    queue.Register("SyncData", "OnTimestampSynced", Record("sync"));
    queue.Register("AdBridge", "OnAdLoaded", Record("loaded"));
    queue.Register("AdBridge", "OnAdClosed", Record("closed"));
    queue.Post("AdBridge", "OnAdClosed", "1");
    queue.Post("SyncData", "OnTimestampSynced", "1700000000");
    queue.Post("AdBridge", "OnAdLoaded", "2");
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(queue.Pending(), 3u);
    queue.Drain();
    EXPECT_EQ(delivered, (std::vector<std::string>{"closed(1)", "sync(1700000000)", "loaded(2)"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(HostCallbackQueueTest, UnknownReceiversAndFailingOnesDoNotStopTheOthers) {
    // std::stoi throws std::invalid_argument for "not a number", which makes this the failing
    // receiver. The drain has to contain the exception and still reach the callback behind it.
    queue.Register("AdBridge", "OnAdRewarded", [](const std::string& id) { (void)std::stoi(id); });
    queue.Register("AdBridge", "OnAdLoaded", Record("loaded"));
    queue.Post("Nobody", "OnAdLoaded", "1");
    queue.Post("AdBridge", "OnAdRewarded", "not a number");
    queue.Post("AdBridge", "OnAdLoaded", "1");
    queue.Drain();
    EXPECT_EQ(delivered, std::vector<std::string>{"loaded(1)"});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("Nobody"), std::string::npos);
    EXPECT_NE(log[1].find("OnAdRewarded"), std::string::npos);
}

TEST_F(HostCallbackQueueTest, CallbacksPostedWhileDrainingWaitForTheNextDrain) {
    queue.Register("Bridge", "OnVideoShown", [this](const std::string&) {
        delivered.push_back("shown");
        queue.Post("Bridge", "OnVideoClosed", "");
    });
    queue.Register("Bridge", "OnVideoClosed", Record("closed"));
    queue.Post("Bridge", "OnVideoShown", "");
    queue.Drain();
    // The receiver posts OnVideoClosed during this drain, yet just "shown" has arrived. Without
    // that rule, a receiver that posts to itself could keep one drain running forever.
    EXPECT_EQ(delivered, std::vector<std::string>{"shown"});
    queue.Drain();
    EXPECT_EQ(delivered, (std::vector<std::string>{"shown", "closed()"}));
}

TEST_F(HostCallbackQueueTest, UnregisteredReceiversGetNothing) {
    queue.Register("Bridge", "OnAdLoaded", Record("loaded"));
    queue.Register("Bridge", "OnAdClosed", Record("closed"));
    queue.Register("Sync", "OnTimestampSynced", Record("sync"));
    queue.Unregister("Sync", "OnTimestampSynced");
    queue.Post("Sync", "OnTimestampSynced", "5");
    // A receiver that removes its whole object while running is still safe.
    queue.Register("Bridge", "OnAdLoaded", [this](const std::string& id) {
        delivered.push_back("loaded(" + id + ")");
        queue.UnregisterObject("Bridge");
    });
    queue.Post("Bridge", "OnAdLoaded", "1");
    // Both callbacks are already queued when the drain starts. The first one's receiver
    // unregisters the whole object, so the second finds no receiver, although it was posted while
    // one was registered. The single "loaded(1)" also shows that the second registration under a
    // name leaves no trace of the first.
    queue.Post("Bridge", "OnAdClosed", "1");
    queue.Drain();
    EXPECT_EQ(delivered, std::vector<std::string>{"loaded(1)"});
}

// A script that notes its Update, to see where in the frame the callbacks arrive.
class Script : public engine::MonoBehaviour {
public:
    // Must be set before the first frame, since Update() dereferences it unchecked.
    std::vector<std::string>* delivered = nullptr;

protected:
    void Update() override { delivered->push_back("Update"); }
};

TEST_F(HostCallbackQueueTest, TheFrameLoopDeliversAtTheStartOfEachFrameBeforeAnyScript) {
    engine::Time::Reset(1.0f / 60.0f);
    engine::GameObject::Create("Script")->AddComponent<Script>()->delivered = &delivered;
    engine::NullBackend backend;
    engine::FrameLoop loop(backend);
    queue.Register("SyncData", "OnTimestampSynced", Record("sync"));
    loop.Step();
    queue.Post("SyncData", "OnTimestampSynced", "1700000000");  // e.g. while the frame was shown
    loop.Step();
    loop.Step();
    // Step one gives "Update"; the post made after it waits for step two, where it lands ahead of
    // that frame's "Update"; step three finds nothing queued.
    EXPECT_EQ(delivered, (std::vector<std::string>{"Update", "sync(1700000000)", "Update", "Update"}));
    // The script points at this fixture's `delivered`, so the scene is torn down while that vector
    // still exists.
    engine::SceneManager::UnloadAll();
    engine::Lifecycle::ProcessDestroyQueue();
}

}  // namespace
