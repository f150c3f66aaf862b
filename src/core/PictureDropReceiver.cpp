#include "core/PictureDropReceiver.h"

#include <string>
#include <vector>

#include "dialogs/OwnPictureStart.h"
#include "engine/input/Input.h"

namespace jigsaw {

namespace {

std::optional<PictureDropReceiver::Launch>& Pending() {
    static std::optional<PictureDropReceiver::Launch> pending;
    return pending;
}

}  // namespace

void PictureDropReceiver::LaunchAtStart(Launch launch) {
    Pending() = std::move(launch);
}

// Updates run after every Start of the first frame, so the main controller has loaded the
// progress store by the time a launch looks for the picture's record.
void PictureDropReceiver::Update() {
    if (std::optional<Launch> launch = std::exchange(Pending(), std::nullopt)) {
        std::string error;
        if (std::optional<ImportedPicture> kept = PictureImport::Keep(std::move(launch->picture), error)) {
            if (launch->size) {
                OwnPictureStart::Play(*kept, *launch->size, launch->rotate);
            } else {
                OwnPictureStart::Open(*kept);
            }
        } else {
            OwnPictureStart::Refuse({}, error);
        }
    }
    // Copied: bringing a picture in opens a dialog, and nothing may change the list meanwhile.
    const std::vector<std::string> dropped(engine::Input::droppedFiles().begin(),
                                           engine::Input::droppedFiles().end());
    // One picture at a time: of several dropped together, the first that can be played.
    for (const std::string& file : dropped)
        if (OwnPictureStart::Open(file)) break;
}

}  // namespace jigsaw
