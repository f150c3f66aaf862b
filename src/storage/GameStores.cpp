/*
 * Decides when the player's changes reach the disk and when memory is dropped. The once-a-frame
 * call asks the progress manager and the preference store for unsaved changes, starts a delay at
 * the first it sees, and saves both when the delay is over. One schedule is shared by the timed
 * save, the immediate save and the reset, and the latter two mark it as saved.
 */
#include "storage/GameStores.h"

#include <chrono>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveSchedule.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/StorageNotice.h"
#include "engine/time/FrameDemand.h"
#include "storage/GameOptions.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {
namespace {

engine::SaveSchedule& Schedule() {
    static engine::SaveSchedule schedule;
    return schedule;
}

double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool HasUnsavedChanges() {
    return GameProgressManager::Instance().HasUnsavedChanges() || engine::PlayerPrefs::Store().dirty();
}

}  // namespace

void GameStores::SaveAll() {
    GameProgressManager::Instance().SavePlayedData();
    engine::PlayerPrefs::Save();
    Schedule().Saved();
}

void GameStores::SaveChangesWhenDue(double frameSeconds) {
    engine::SaveSchedule& schedule = Schedule();
    const double now = RealSeconds();
    // The stores are asked only while nothing is pending, so later changes in a burst do not move
    // the starting time.
    if (!schedule.pending()) {
        if (!HasUnsavedChanges()) return;
        schedule.Changed(frameSeconds, now);
    }
    if (!schedule.Due(frameSeconds, now)) {
        // A still window draws no frames; this one must come for the save.
        engine::FrameDemand::RequestAt(schedule.dueFrameSeconds());
        return;
    }
    // A failed write keeps its changes pending: they are tried again one delay later.
    SaveAll();
}

void GameStores::ForgetAll() {
    GameProgressManager& progress = GameProgressManager::Instance();
    progress.allData.reset();
    progress.operating = false;
    // Without this a delay begun for the dropped changes would still run out and cause a save.
    Schedule().Saved();
    engine::StorageNotice::Reset();
    engine::PlayerPrefs::Reload();
    engine::SecurePrefs::Reload();
    GameOptions::Forget();
}

}  // namespace jigsaw
