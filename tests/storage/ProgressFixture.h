#pragma once
// A progress store test on a fresh data folder, with helpers to make records and restart.
#include <memory>
#include <string>

#include "storage/GameProgressManager.h"
#include "support/DataFolderFixture.h"

namespace storage_test {

class ProgressFixture : public testing_support::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        Forget();
    }
    void TearDown() override {
        Forget();
        DataFolderFixture::TearDown();
    }

    static jigsaw::GameProgressManager& store() { return jigsaw::GameProgressManager::Instance(); }
    /// The store as a new process finds it: nothing loaded.
    static void Forget() {
        store().allData.reset();
        store().operating = false;
    }
    static std::shared_ptr<jigsaw::LevelData> Record(int id, int cate, int size, bool rotate,
                                                     int placed = 0) {
        auto record = std::make_shared<jigsaw::LevelData>(id, cate, size, rotate);
        for (int i = 0; i < placed; ++i)
            record->placedPieces.emplace_back(static_cast<float>(i % size + 1),
                                              static_cast<float>(i / size + 1));
        return record;
    }
    std::string FileText() const { return testing_support::TempFolder::Read(folder / "GameDataSaved.json"); }
};

}  // namespace storage_test
