#pragma once
// The difficulty dialog's tests: the dialog scene with the real template registered, a fresh data
// folder for the progress store, and a recorder of the start events published on the bus.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DialogScene.h"
#include "content/dialogs/SelectDifficultyDialogTemplate.h"
#include "core/MultiValue.h"
#include "core/Reg.h"
#include "core/events/AppEvent.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/DataPath.h"
#include "puzzle/LevelData.h"
#include "storage/GameProgressManager.h"
#include "storage/GameStores.h"
#include "support/TempFolder.h"

namespace dialogtest {

using jigsaw::LevelData;
using jigsaw::SelectDifficultyDialog;

/// Records every start event: the record and the picture it carried.
class StartRecorder {
public:
    using Picked = Core::MultiValue<std::shared_ptr<LevelData>, std::shared_ptr<Texture2D>>;

    StartRecorder() {
        Core::Reg::EventDispatcher().AddEventListener(Core::Events::AppEventType::SET_GAME_DIFFICULTY,
                                                      {this, &StartRecorder::OnStart}, 0);
    }
    ~StartRecorder() {
        Core::Reg::EventDispatcher().RemoveEventListener(Core::Events::AppEventType::SET_GAME_DIFFICULTY,
                                                         {this, &StartRecorder::OnStart});
    }
    StartRecorder(const StartRecorder&) = delete;
    StartRecorder& operator=(const StartRecorder&) = delete;

    void OnStart(Core::Events::AppEvent& evt) { starts.push_back(evt.GetValue<Picked>()); }

    std::vector<Picked> starts;
};

class DifficultyFixture : public DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        engine::DataPath::Set(data.path());
        jigsaw::GameStores::ForgetAll();
        jigsaw::content::SelectDifficultyDialogTemplate::Register();
    }
    void TearDown() override {
        Resources::Unregister("Dialogs/" + std::string(SelectDifficultyDialog::kTemplateName));
        DialogScene::TearDown();
        jigsaw::GameStores::ForgetAll();
        engine::DataPath::Set({});
    }

    static jigsaw::GameProgressManager& store() { return jigsaw::GameProgressManager::Instance(); }
    /// A new installation: no progress file and nothing loaded.
    static void FreshStore() {
        std::filesystem::remove(jigsaw::GameProgressManager::FilePath());
        jigsaw::GameStores::ForgetAll();
    }

    /// A record of picture (id, cate) with the first `placed` cells of its grid filled.
    static std::shared_ptr<LevelData> Record(int id, int cate, int size, bool rotate, int placed = 0) {
        auto record = std::make_shared<LevelData>(id, cate, size, rotate);
        for (int i = 0; i < placed; ++i)
            record->placedPieces.emplace_back(static_cast<float>(i % size + 1),
                                              static_cast<float>(i / size + 1));
        return record;
    }
    static std::shared_ptr<LevelData> Stored(int id, int cate, int size, bool rotate, int placed = 0) {
        auto record = Record(id, cate, size, rotate, placed);
        store().AddNewPlayedData(record);
        return record;
    }

    SelectDifficultyDialog* Open(std::shared_ptr<LevelData> record) {
        SelectDifficultyDialog* dialog = SelectDifficultyDialog::ShowDialog(picture, std::move(record));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    static std::string Label(const SelectDifficultyDialog& dialog) { return dialog.btnText->text(); }

    testing_support::TempFolder data;
    std::shared_ptr<Texture2D> picture = std::make_shared<Texture2D>(8, 8);
};

}  // namespace dialogtest
