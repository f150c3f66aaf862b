#include "platform/desktop/DesktopAdBridge.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"
#include "platform/HostAnswer.h"
#include "platform/HostCallbackQueue.h"
#include "platform/desktop/DesktopVideoCard.h"

namespace jigsaw {

namespace {

const std::optional<std::string> kNoAnswer;

std::optional<std::string> Flag(bool value) {
    return value ? "true" : "false";
}

std::optional<std::int32_t> ViewId(const HostArgs& args) {
    if (args.empty()) return std::nullopt;
    if (const auto* id = std::get_if<std::int32_t>(&args[0])) return *id;
    return HostAnswer::Integer(std::get<std::string>(args[0]));
}

// Every bridge alive, ticked at the start of each frame. Never destroyed, so that a bridge that
// outlives the frame loop's statics at exit still finds it.
std::set<DesktopAdBridge*>& Live() {
    static auto* live = new std::set<DesktopAdBridge*>;
    return *live;
}

}  // namespace

DesktopAdBridge::DesktopAdBridge(std::string receiver) : receiver_(std::move(receiver)) {
    static const bool ticking = [] {
        engine::Application::onFrameStart().Add(&DesktopAdBridge::TickAll);
        return true;
    }();
    (void)ticking;
    Live().insert(this);
    auto withId = [this](void (DesktopAdBridge::*call)(std::int32_t)) {
        return [this, call](const HostArgs& args) {
            if (std::optional<std::int32_t> id = ViewId(args)) (this->*call)(*id);
            return kNoAnswer;
        };
    };
    auto is = [this](State state) {
        return [this, state](const HostArgs& args) { return Flag(Is(args, state)); };
    };
    Define("loadAd", withId(&DesktopAdBridge::LoadAd))
        .Define("showAd", withId(&DesktopAdBridge::ShowAd))
        .Define("isAdLoaded", is(State::Loaded))
        .Define("isAdLoadedWhenShow", is(State::Loaded))
        .Define("isShowLoading", is(State::Loading))
        .Define("isLoadAdOnVideoClose",
                [](const HostArgs&) { return Flag(DesktopVideoSettings::Read().reloadOnClose); })
        .Define("getTransferFlowAds", [](const HostArgs&) { return kNoAnswer; });
}

DesktopAdBridge::~DesktopAdBridge() {
    Live().erase(this);
}

void DesktopAdBridge::TickAll() {
    // A copy: a tick may end a video, and that may end a bridge.
    const std::vector<DesktopAdBridge*> live(Live().begin(), Live().end());
    for (DesktopAdBridge* bridge : live) {
        if (Live().contains(bridge)) bridge->Tick();
    }
}

bool DesktopAdBridge::Is(const HostArgs& args, State state) const {
    std::optional<std::int32_t> id = ViewId(args);
    if (!id) return false;
    auto found = placements_.find(*id);
    return found != placements_.end() && found->second.state == state;
}

void DesktopAdBridge::LoadAd(std::int32_t viewId) {
    Placement& placement = placements_[viewId];
    // One video at a time per placement: a request while one is on its way or ready changes nothing.
    if (placement.state != State::Empty) return;
    const DesktopVideoSettings settings = DesktopVideoSettings::Read();
    placement.state = State::Loading;
    placement.loadLeft = settings.loadSeconds;
    placement.outcome = settings.load;
}

void DesktopAdBridge::ShowAd(std::int32_t viewId) {
    Placement& placement = placements_[viewId];
    if (placement.state != State::Loaded) return;
    auto prefab = engine::Resources::Load<engine::Prefab>(kCardTemplate);
    engine::GameObject* card = prefab ? engine::Object::Instantiate(*prefab) : nullptr;
    auto* player = card != nullptr ? card->GetComponent<DesktopVideoCard>() : nullptr;
    if (player == nullptr) {
        engine::Debug::LogWarning("The desktop video card is missing; the video fails");
        if (card != nullptr) engine::Object::Destroy(card);
        placement = {};
        Post("OnAdFailure", std::to_string(viewId));
        return;
    }
    placement.state = State::Showing;
    placement.card = player;
    player->seconds = DesktopVideoSettings::Read().seconds;
    const std::string id = std::to_string(viewId);
    // The card may outlive its host (a host replaced while a video shows).
    DesktopAdBridge* self = this;
    player->onRewarded = [self, id] {
        if (Live().contains(self)) self->Post("OnAdRewarded", id);
    };
    player->onClosed = [self, viewId](bool) {
        if (Live().contains(self)) self->Closed(viewId);
    };
    Post("OnVideoShown", "");
}

void DesktopAdBridge::Closed(std::int32_t viewId) {
    placements_[viewId] = {};
    Post("OnAdClosed", std::to_string(viewId));
    Post("OnVideoClosed", "");
}

void DesktopAdBridge::Tick() {
    // The back key closes the video, as on a phone, and reaches nothing under it.
    if (DesktopVideoCard* card = ShowingCard();
        card != nullptr && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        engine::Input::UseKeyDown(engine::KeyCode::Escape);
        card->Close();
    }
    const float step = engine::Time::unscaledDeltaTime();
    std::vector<std::int32_t> gone;
    for (auto& [viewId, placement] : placements_) {
        if (placement.state == State::Showing && !placement.card) gone.push_back(viewId);
        if (placement.state != State::Loading || placement.outcome == DesktopVideoSettings::Load::Never)
            continue;
        placement.loadLeft -= step;
        if (placement.loadLeft > 0) {
            // Counted down frame by frame, so the frames must come.
            engine::FrameDemand::Request();
            continue;
        }
        const bool loaded = placement.outcome == DesktopVideoSettings::Load::Ok;
        placement.state = loaded ? State::Loaded : State::Empty;
        Post(loaded ? "OnAdLoaded" : "OnAdFailure", std::to_string(viewId));
    }
    // A card taken down with its scene closes like one the player closed.
    for (std::int32_t viewId : gone) Closed(viewId);
}

DesktopVideoCard* DesktopAdBridge::ShowingCard() const {
    for (const auto& [viewId, placement] : placements_) {
        if (placement.state == State::Showing && placement.card) return placement.card.get();
    }
    return nullptr;
}

void DesktopAdBridge::Post(const char* method, const std::string& argument) const {
    HostCallbackQueue::Instance().Post(receiver_, method, argument);
}

}  // namespace jigsaw
