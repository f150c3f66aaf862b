#pragma once
// A scene for the network tests: a fresh data folder and response cache, a recording host, frames
// stepped by the real frame loop, and a way to run frames until a request has had its answer.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Reg.h"
#include "core/TimeUtil.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequestQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "net/HttpClient.h"
#include "net/SimpleCache.h"
#include "net/SyncData.h"
#include "platform/ActiveHost.h"
#include "platform/HostCallbackQueue.h"
#include "support/DataFolderFixture.h"
#include "support/RecordingHost.h"

namespace nettest {

class NetScene : public testing_support::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        engine::Time::Reset(1.0f / 60.0f);
        jigsaw::HostCallbackQueue::Instance().Clear();
        jigsaw::SimpleCache::ResetInstance();
        jigsaw::SyncData::syncedTimestamp = 0;
        host = testing_support::RecordingHost::Install();
        Core::Reg::PlatformAPI().Initialize();
        engine::Debug::SetListener([this](std::string_view line) { log.emplace_back(line); });
        owner = engine::GameObject::Create("Requests");
    }
    void TearDown() override {
        engine::Debug::SetListener({});
        engine::SceneManager::UnloadAll();
        engine::Lifecycle::ProcessDestroyQueue();
        Core::Reg::SetDomain("");
        jigsaw::HttpClient::SetTimeOut(0);
        jigsaw::SimpleCache::ResetInstance();
        jigsaw::SyncData::syncedTimestamp = 0;
        jigsaw::HostCallbackQueue::Instance().Clear();
        jigsaw::ActiveHost::UseDesktopHost();
        DataFolderFixture::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
    /// Frames until `done()` holds, waiting for network news between them. The bound only keeps a
    /// broken test from hanging; answers whether `done()` held.
    template <typename Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            loop.Step();
            engine::WebRequestQueue::Instance().WaitForActivity(5);
        }
        return true;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : log)
            if (l == line) return true;
        return false;
    }

    std::shared_ptr<testing_support::RecordingHost> host;
    engine::NullBackend backend;
    engine::FrameLoop loop{backend};
    engine::GameObject* owner = nullptr;
    std::vector<std::string> log;
};

}  // namespace nettest
