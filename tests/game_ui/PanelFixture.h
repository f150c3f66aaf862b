#pragma once
// A real puzzle screen with the game panel over it, a recording host, a fresh data folder and
// three plain-coloured table skins; the panel is shown the way the main controller shows it.
#include <memory>
#include <string>
#include <vector>

#include "content/game_ui/GamePanelScreen.h"
#include "content/scene/UiBuilder.h"
#include "core/Reg.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game_ui/GamePanel.h"
#include "game_ui/GameSkinController.h"
#include "platform/ActiveHost.h"
#include "platform/AndroidAdBridge.h"
#include "platform/HostCallbackQueue.h"
#include "puzzle/BoardFixture.h"
#include "storage/GameStores.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace gamepaneltest {

/// The host's advert bridge class, whose answers a test sets.
inline const std::string kAdBridgeClass = "com.quorvane.app.adbridge.ZelkorAdBridge";

class PanelFixture : public puzzletest::BoardFixture {
protected:
    void SetUp() override {
        engine::DataPath::Set(data.path());
        jigsaw::GameStores::ForgetAll();
        host = testing_support::RecordingHost::Install();
        Core::Reg::PlatformAPI().Initialize();
        jigsaw::HostCallbackQueue::Instance().Clear();
        BoardFixture::SetUp();
        // The game's advert bridge, talking to the recording host.
        engine::GameObject::Create(jigsaw::AndroidAdBridge::kObjectName)
            ->AddComponent<jigsaw::AndroidAdBridge>();
        skins = scene.table->AddComponent<jigsaw::GameSkinController>();
        skins->table = scene.table->GetComponent<engine::MeshRenderer>();
        for (int i = 0; i < 3; ++i) {
            skins->textures.push_back(Plain(0.2f * static_cast<float>(i + 1)));
            skins->icos.push_back(Plain(0.1f * static_cast<float>(i + 1)));
        }
        engine::ui::Canvas* canvas = jigsaw::content::UiBuilder::RootCanvas("Canvas", scene.uiCamera, 0);
        engine::ui::RectTransform* root = jigsaw::content::UiBuilder::Fill("GamePanel", canvas->transform());
        root->gameObject()->SetActive(false);
        panel = jigsaw::content::GamePanelScreen::Build(root, scene.puzzle, skins);
    }
    void TearDown() override {
        BoardFixture::TearDown();
        jigsaw::HostCallbackQueue::Instance().Clear();
        jigsaw::ActiveHost::UseNoHost();
        Core::Reg::PlatformAPI().Initialize();
        jigsaw::GameStores::ForgetAll();
        engine::DataPath::Set({});
    }

    /// Builds a puzzle of n x n and shows the panel over it, then lets the tool bar settle.
    void Show(int n = 3, bool rotate = false) {
        Begin(n, rotate);
        panel->gameObject()->SetActive(true);
        Steps(40);
    }

    static std::shared_ptr<engine::Texture2D> Plain(float grey) {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {grey, grey, grey, 1});
        texture->Apply();
        return texture;
    }

    /// The (category, action, label) of every analytics report, oldest first.
    std::vector<std::vector<std::string>> Reports() const {
        std::vector<std::vector<std::string>> found;
        for (const auto& call : host->CallsOf("sendRealTimeEvents")) {
            std::vector<std::string> args;
            for (const auto& arg : call.args) args.push_back(std::get<std::string>(arg));
            found.push_back(args);
        }
        return found;
    }
    /// Whether the host says a hint video can be shown now.
    void VideoReady(bool ready) {
        host->Answer(kAdBridgeClass, "isAdLoadedWhenShow", ready ? "true" : "false");
    }
    /// How often the game asked the host to show a video.
    size_t VideosShown() const { return host->CallsOf("showAd").size(); }
    /// The host reports on the hint video (OnAdRewarded, OnAdClosed...), delivered between frames.
    void HostSays(const std::string& method, const std::string& argument = "1") {
        testing_support::RecordingHost::Deliver(jigsaw::AndroidAdBridge::kObjectName, method, argument);
        jigsaw::HostCallbackQueue::Instance().Drain();
    }
    int Placed() const { return scene.puzzle->puzzleContainer->transform()->childCount(); }

    testing_support::TempFolder data;
    std::shared_ptr<testing_support::RecordingHost> host;
    jigsaw::GameSkinController* skins = nullptr;
    jigsaw::GamePanel* panel = nullptr;
};

}  // namespace gamepaneltest
