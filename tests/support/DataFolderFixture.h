#pragma once
// A test with its own empty data folder and fresh process-wide stores, as on a new installation.
#include <gtest/gtest.h>

#include "engine/storage/DataPath.h"
#include "storage/GameStores.h"
#include "support/TempFolder.h"

namespace testing_support {

class DataFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataPath::Set(folder.path());
        ForgetStores();
    }
    void TearDown() override {
        ForgetStores();
        engine::DataPath::Set({});
    }

    /// What the next start of the game finds: only what reached the files.
    static void ForgetStores() { jigsaw::GameStores::ForgetAll(); }

    TempFolder folder;
};

}  // namespace testing_support
