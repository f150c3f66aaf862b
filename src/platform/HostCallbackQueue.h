#pragma once
// Host callbacks by name: the host posts (receiving object, method, one text argument) whenever
// it answers, even in the middle of a frame; the queue is drained at the start of every frame,
// before any script runs, and calls the registered receivers. Main thread only, like the game.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/ClassSingleton.h"

namespace jigsaw {

class HostCallbackQueue : public Core::ClassSingleton<HostCallbackQueue> {
public:
    using Receiver = std::function<void(const std::string& argument)>;

    /// Connects Drain to the start of every frame.
    HostCallbackQueue();

    /// `receiver` handles `method` sent to the object named `objectName`; replaces an earlier one.
    void Register(const std::string& objectName, const std::string& method, Receiver receiver);
    void Unregister(const std::string& objectName, const std::string& method);
    /// Forgets every method of the object (when it is destroyed).
    void UnregisterObject(const std::string& objectName);

    /// Queues a callback for the next Drain.
    void Post(std::string objectName, std::string method, std::string argument);
    /// Delivers the callbacks queued so far, oldest first. One with no receiver is logged and
    /// dropped; one whose receiver throws is logged and the rest are still delivered. Callbacks
    /// posted while draining wait for the next Drain.
    void Drain();
    std::size_t Pending() const { return queue_.size(); }
    /// Drops every registration and queued callback.
    void Clear();

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };
    std::map<std::pair<std::string, std::string>, Receiver> receivers_;
    std::deque<Message> queue_;
};

}  // namespace jigsaw
