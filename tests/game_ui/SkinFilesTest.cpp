// The skins as the content builds them from the shipped list: many skins cost nothing until one is
// shown, and a skin whose files are missing or refused never blanks the table.
#include <gtest/gtest.h>

#include "content/game_ui/GamePanelScreen.h"
#include "engine/backend/SdlImageDecoder.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game_ui/GameSkinController.h"

namespace {

// Builds skins from a list of entries with a real image decoder and the shipped asset folder, then
// checks which textures have been decoded. Log lines are swallowed. The decoder is a fixture
// member registered globally, so it is unregistered in TearDown, before it is destroyed.
class SkinFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ImageDecoder::SetCurrent(&decoder);
        engine::AssetPath::Set(JIGSAW_ASSET_DIR);
        engine::Debug::SetListener([](std::string_view) {});
    }
    void TearDown() override {
        engine::SceneManager::UnloadAll();
        engine::Debug::SetListener({});
        engine::AssetPath::Set({});
        engine::ImageDecoder::SetCurrent(nullptr);
    }
    engine::SdlImageDecoder decoder;
};

TEST_F(SkinFilesTest, TenThousandSkinsAreReadOnlyWhenShown) {
    std::vector<jigsaw::SkinEntry> skins(10000,
                                         {"felt", "Green Felt", "skins/felt.png", "skins/felt_icon.png"});
    // Entry 1 names a missing texture and entry 2 an icon outside the asset folder. One bad file
    // drops the whole entry, so 10000 becomes 9998 and later skins move down two places.
    skins[1] = {"gone", "Gone", "skins/no-such-skin.png", "skins/felt_icon.png"};
    skins[2] = {"out", "Out", "skins/felt.png", "../skins.json"};
    auto* controller =
        jigsaw::content::GamePanelScreen::BuildSkins(engine::GameObject::Create("Table"), skins);
    ASSERT_EQ(controller->SkinCount(), 9998) << "the skins whose files cannot be used are left out";
    for (int i = 0; i < controller->SkinCount(); ++i) {
        ASSERT_FALSE(controller->textures[i]->decoded()) << i;
        ASSERT_FALSE(controller->icos[i]->decoded()) << i;
    }
    // Choosing a skin decodes that texture alone; its neighbour 4999 must stay unread.
    controller->SetGameSkin(5000);
    EXPECT_TRUE(controller->textures[5000]->decoded());
    EXPECT_GT(controller->textures[5000]->width(), 0);
    EXPECT_FALSE(controller->textures[4999]->decoded());
    // Asking for the width is enough to decode icon 7, while icon 8 stays untouched.
    EXPECT_GT(controller->GetIco(7)->width(), 0) << "an icon is read when it is used";
    EXPECT_FALSE(controller->icos[8]->decoded());
}

}  // namespace
