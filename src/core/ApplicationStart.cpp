/*
 * Ties the application's life cycle to saving and to messages for the player. Pausing, quitting
 * and losing focus each trigger a save at once, while LateUpdate offers the stores a regular
 * chance to save changes. Update passes storage notices on to the toast.
 */
#include "core/ApplicationStart.h"

#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "engine/core/Debug.h"
#include "engine/storage/StorageNotice.h"
#include "engine/time/Time.h"
#include "services/Toast.h"
#include "storage/GameProgressManager.h"
#include "storage/GameStores.h"

namespace jigsaw {

bool ApplicationStart::keepLogOutput = false;

void ApplicationStart::Awake() {
    Core::MonoSingleton<ApplicationStart>::Awake();
    // The flag is read only here, so it must be set before this component wakes to keep the log
    // on.
    if (!keepLogOutput) engine::Debug::SetLogEnabled(false);
}

void ApplicationStart::OnApplicationPause(bool paused) {
    if (paused) {
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      Core::Events::AppEventType::GAME_SCREEN_LEAVE);
        jigsaw::GameProgressManager::Instance().SavePlayedData();
    } else {
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      Core::Events::AppEventType::GAME_SCREEN_BACK);
    }
}

void ApplicationStart::OnApplicationQuit() {
    jigsaw::GameProgressManager::Instance().SavePlayedData();
}

void ApplicationStart::OnApplicationFocus(bool focused) {
    // A desktop player who switches away may never come back to this process.
    if (!focused) GameStores::SaveAll();
}

void ApplicationStart::Update() {
    // What went wrong with the player's files is shown where they look: the toast.
    Toast* toast = Toast::Instance();
    // Leaving before any message is taken keeps the notices waiting until a toast exists.
    if (toast == nullptr) return;
    while (auto message = engine::StorageNotice::TakeMessage()) toast->Show(*message);
}

void ApplicationStart::LateUpdate() {
    // Unscaled time keeps the saves coming due even while the game's time scale is zero.
    GameStores::SaveChangesWhenDue(engine::Time::unscaledTime());
}

}  // namespace jigsaw
