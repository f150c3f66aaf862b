/*
 * Checks how a configuration asset is found, kept and replaced through its class's static
 * accessor. Each test registers a loader under the path built from the class name, asks for the
 * instance and reads back its contents. The registry of loaders is shared by the whole process, so
 * the fixture removes the entry after each test.
 */
#include "core/ScripTableSingleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Resources.h"

namespace game_config {

// A configuration asset in a namespace of its own: the path uses the class's name alone.
class BoardSettings : public Core::ScripTableSingleton<BoardSettings> {
public:
    explicit BoardSettings(int pieces) : pieces(pieces) {}
    int pieces;
    // Counts the calls of Init, so a test can tell one initialisation per loaded object from none
    // or several.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

}  // namespace game_config

namespace {

using game_config::BoardSettings;

class ScripTableSingletonTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Resources::Unregister("Asset/BoardSettings"); }
};

TEST_F(ScripTableSingletonTest, LoadsTheAssetNamedAfterTheClassOnceAndInitialisesIt) {
    EXPECT_EQ(BoardSettings::ResourcePath(), "Asset/BoardSettings");
    int loads = 0;
    // The loader captures a local counter by reference, so it must not run once this test has
    // returned; TearDown unregisters it.
    engine::Resources::Register<BoardSettings>("Asset/BoardSettings", [&loads] {
        ++loads;
        return std::make_shared<BoardSettings>(64);
    });
    BoardSettings* settings = BoardSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->pieces, 64);
    // The second request must give the same object without another load, so both inits and loads
    // stay at 1.
    EXPECT_EQ(BoardSettings::Instance(), settings);
    EXPECT_EQ(settings->inits, 1);
    EXPECT_EQ(loads, 1);
}

TEST_F(ScripTableSingletonTest, AFailedLoadIsRetriedAndAReleasedAssetIsLoadedAfresh) {
    EXPECT_EQ(BoardSettings::Instance(), nullptr);  // nothing packaged yet
    engine::Resources::Register<int>("Asset/BoardSettings", [] { return std::make_shared<int>(3); });
    // An asset of the wrong type reads as none, and this failure is not remembered: the next
    // registration succeeds.
    EXPECT_EQ(BoardSettings::Instance(), nullptr);  // something else under that path
    engine::Resources::Register<BoardSettings>("Asset/BoardSettings",
                                               [] { return std::make_shared<BoardSettings>(100); });
    BoardSettings* first = BoardSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pieces, 100);

    // A new version of the asset replaces the released one, and is initialised in turn.
    engine::Resources::Register<BoardSettings>("Asset/BoardSettings",
                                               [] { return std::make_shared<BoardSettings>(400); });
    BoardSettings* second = BoardSettings::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pieces, 400);
    // The count belongs to the new object, so 1 means that this object was initialised once.
    EXPECT_EQ(second->inits, 1);
    engine::Resources::Unregister("Asset/BoardSettings");
    EXPECT_EQ(BoardSettings::Instance(), nullptr);
}

}  // namespace
