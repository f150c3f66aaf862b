#include "platform/HostCallbackQueue.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/time/FrameDemand.h"

namespace jigsaw {

HostCallbackQueue::HostCallbackQueue() {
    // The queue lives as long as the process, so the connection is never removed.
    engine::Application::onFrameStart().Add([] { HostCallbackQueue::Instance().Drain(); });
}

void HostCallbackQueue::Register(const std::string& objectName, const std::string& method,
                                 Receiver receiver) {
    receivers_[{objectName, method}] = std::move(receiver);
}

void HostCallbackQueue::Unregister(const std::string& objectName, const std::string& method) {
    receivers_.erase({objectName, method});
}

void HostCallbackQueue::UnregisterObject(const std::string& objectName) {
    std::erase_if(receivers_, [&](const auto& entry) { return entry.first.first == objectName; });
}

void HostCallbackQueue::Post(std::string objectName, std::string method, std::string argument) {
    queue_.push_back({std::move(objectName), std::move(method), std::move(argument)});
    // Delivered at the start of the next frame, which must therefore come.
    engine::FrameDemand::Request();
}

void HostCallbackQueue::Drain() {
    std::deque<Message> batch;
    batch.swap(queue_);
    for (const Message& message : batch) {
        auto found = receivers_.find({message.objectName, message.method});
        if (found == receivers_.end() || !found->second) {
            engine::Debug::LogWarning("Host callback " + message.method + " for " + message.objectName +
                                      " has no receiver");
            continue;
        }
        // A copy: the receiver may unregister itself while it runs.
        Receiver receiver = found->second;
        try {
            receiver(message.argument);
        } catch (const std::exception& error) {
            engine::Debug::LogError("Host callback " + message.method + " failed: " + error.what());
        }
    }
}

void HostCallbackQueue::Clear() {
    receivers_.clear();
    queue_.clear();
}

}  // namespace jigsaw
