#pragma once
// The desktop host's advert bridge class. There is no advert network on a desktop, so it plays
// its own rewarded "video" (DesktopVideoCard, built from the content's template "Ads/DesktopVideoCard")
// and reports on it the way an advert host does, by named callbacks to the game's bridge object:
//     loadAd -> (load_seconds later) OnAdLoaded or OnAdFailure
//     showAd -> OnVideoShown, (countdown run out) OnAdRewarded, (closed) OnAdClosed, OnVideoClosed
// Its timing and whether a video loads come from DesktopVideoSettings, read at each request.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/WeakRef.h"
#include "platform/HostMethodTable.h"
#include "platform/desktop/DesktopVideoSettings.h"

namespace jigsaw {

class DesktopVideoCard;

class DesktopAdBridge : public HostMethodTable {
public:
    static constexpr std::string_view kCardTemplate = "Ads/DesktopVideoCard";

    /// Callbacks go to the scene object named `receiver`.
    explicit DesktopAdBridge(std::string receiver);
    ~DesktopAdBridge() override;
    DesktopAdBridge(const DesktopAdBridge&) = delete;
    DesktopAdBridge& operator=(const DesktopAdBridge&) = delete;

    /// The card on screen, if a video is showing.
    DesktopVideoCard* ShowingCard() const;

private:
    enum class State { Empty, Loading, Loaded, Showing };
    struct Placement {
        State state = State::Empty;
        /// Real seconds until a loading video arrives.
        float loadLeft = 0;
        DesktopVideoSettings::Load outcome = DesktopVideoSettings::Load::Ok;
        engine::WeakRef<DesktopVideoCard> card;
    };

    void LoadAd(std::int32_t viewId);
    void ShowAd(std::int32_t viewId);
    bool Is(const HostArgs& args, State state) const;
    void Tick();
    void Closed(std::int32_t viewId);
    void Post(const char* method, const std::string& argument) const;
    static void TickAll();

    std::string receiver_;
    std::map<std::int32_t, Placement> placements_;
};

}  // namespace jigsaw
