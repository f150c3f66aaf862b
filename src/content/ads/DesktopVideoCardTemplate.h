#pragma once
// The desktop host's rewarded video card as authored content: a full-screen picture from the
// catalogue behind a countdown badge, a skip button, a caption card and a progress bar, and the
// large close button that replaces the countdown once the reward is earned.
namespace jigsaw::content {

class DesktopVideoCardTemplate {
public:
    /// Above everything else, the fade curtain included.
    static constexpr int kSortingOrder = 2000;
    /// Registers the template under the desktop host's name for it; safe to call more than once.
    static void Register();
};

}  // namespace jigsaw::content
