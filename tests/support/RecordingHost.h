#pragma once
// A host for tests: records every host call (class, method, arguments), answers what the test
// configured, can lack chosen classes, and delivers host callbacks by name like a real host.
//
//     auto host = RecordingHost::Install();       // before Reg::PlatformAPI().Initialize()
//     host->Answer("com.quorvane.app.adbridge.ZelkorAdBridge", "isAdLoaded", "true");
//     ... play ...
//     EXPECT_EQ(host->CallsOf("sendRealTimeEvents").size(), 1u);
//     RecordingHost::Deliver("SyncData", "OnTimestampSynced", "1700000000");  // at the next frame's start
//
// Put the desktop host back afterwards with jigsaw::ActiveHost::UseDesktopHost().
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ActiveHost.h"
#include "platform/HostCallbackQueue.h"
#include "platform/IHostBridge.h"

namespace testing_support {

struct HostCall {
    std::string className;
    std::string method;
    jigsaw::HostArgs args;

    bool operator==(const HostCall&) const = default;
};

class RecordingHost : public jigsaw::IHostBridge {
public:
    /// A new recording host, made the game's host from now on.
    static std::shared_ptr<RecordingHost> Install() {
        auto host = std::make_shared<RecordingHost>();
        jigsaw::ActiveHost::Set(host);
        return host;
    }

    std::shared_ptr<jigsaw::IHostClass> FindClass(std::string_view className) override {
        std::string name(className);
        if (state_->missingClasses.contains(name)) return nullptr;
        return std::make_shared<Class>(state_, std::move(name));
    }

    /// Makes FindClass fail for this full class name (as when the host lacks it).
    void RemoveClass(const std::string& className) { state_->missingClasses.insert(className); }
    /// What `method` of `className` answers from now on (nullopt: no answer).
    void Answer(const std::string& className, const std::string& method, std::optional<std::string> answer) {
        state_->answers[{className, method}] = std::move(answer);
    }

    const std::vector<HostCall>& calls() const { return state_->calls; }
    /// The recorded calls of one method, oldest first.
    std::vector<HostCall> CallsOf(std::string_view method) const {
        std::vector<HostCall> found;
        for (const auto& call : state_->calls) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }
    void ClearCalls() { state_->calls.clear(); }

    /// Sends a callback the way the host does: it is queued and reaches its receiver at the start
    /// of the next frame (or at HostCallbackQueue::Instance().Drain()).
    static void Deliver(std::string objectName, std::string method, std::string argument) {
        jigsaw::HostCallbackQueue::Instance().Post(std::move(objectName), std::move(method),
                                                   std::move(argument));
    }

private:
    struct State {
        std::vector<HostCall> calls;
        std::map<std::pair<std::string, std::string>, std::optional<std::string>> answers;
        std::set<std::string> missingClasses;
    };

    class Class : public jigsaw::IHostClass {
    public:
        Class(std::shared_ptr<State> state, std::string name)
            : state_(std::move(state)), name_(std::move(name)) {}
        std::optional<std::string> CallStatic(std::string_view method,
                                              const jigsaw::HostArgs& args) override {
            state_->calls.push_back({name_, std::string(method), args});
            auto found = state_->answers.find({name_, std::string(method)});
            return found == state_->answers.end() ? std::nullopt : found->second;
        }

    private:
        std::shared_ptr<State> state_;
        std::string name_;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace testing_support
