/*
 * Takes a picture of the player's own from file to puzzle. An imported picture yields a texture
 * and a record, which go either to the difficulty dialog or, with the cut already chosen, straight
 * into the event that starts the game. A failed import ends in a log line and a toast.
 */
#include "dialogs/OwnPictureStart.h"

#include <filesystem>

#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/core/Debug.h"
#include "services/Toast.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

bool OwnPictureStart::Open(const std::string& file) {
    std::string error;
    const std::optional<ImportedPicture> picture = PictureImport::Import(file, error);
    if (!picture) {
        Refuse(file, error);
        return false;
    }
    Open(*picture);
    return true;
}

void OwnPictureStart::Open(const ImportedPicture& picture) {
    SelectDifficultyDialog::ShowDialog(picture.texture, picture.record);
}

void OwnPictureStart::Play(const ImportedPicture& picture, int size, bool rotate) {
    const std::shared_ptr<LevelData> played =
        GameProgressManager::Instance().GetPlayedData(picture.record.get());
    // Stored progress, if there is some, is passed beside the fresh record so that `StartRecord`
    // can choose between continuing and starting anew.
    const std::shared_ptr<LevelData> record =
        SelectDifficultyDialog::StartRecord(played, picture.record, size, rotate);
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                  Core::Events::AppEventType::SET_GAME_DIFFICULTY, record,
                                                  picture.texture);
}

void OwnPictureStart::Refuse(const std::string& file, const std::string& error) {
    engine::Debug::LogWarning("[OwnPictureStart] " + error);
    // The player knows where the file lay; its name is what tells it apart on a small screen.
    std::string message = error;
    const std::string name = std::filesystem::path(file).filename().string();
    // With file "pics/cat.png", "cannot read pics/cat.png" becomes "cannot read cat.png". Stepping
    // past the inserted name keeps the loop from finding it again forever when the file has no
    // folder; an empty file name would match everywhere, so it is skipped.
    for (std::size_t at = message.find(file); !file.empty() && at != std::string::npos;
         at = message.find(file, at))
        message.replace(at, file.size(), name), at += name.size();
    if (!message.empty())
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    if (Toast* toast = Toast::Instance()) toast->Show(message);
}

}  // namespace jigsaw
