// The asset folder can be pointed elsewhere (tests, tools) and put back to the search.
#include <gtest/gtest.h>

#include "engine/core/AssetPath.h"

TEST(AssetPath, OverrideWinsAndEmptyRestoresTheSearch) {
    auto found = engine::AssetPath::Get();
    engine::AssetPath::Set("/tmp/elsewhere");
    EXPECT_EQ(engine::AssetPath::Get(), "/tmp/elsewhere");
    EXPECT_EQ(engine::AssetPath::Resolve("icons/hint.svg"), "/tmp/elsewhere/icons/hint.svg");
    engine::AssetPath::Set({});
    EXPECT_EQ(engine::AssetPath::Get(), found);
}

TEST(AssetPath, SearchEndsAtAnAbsoluteFolder) {
    engine::AssetPath::Set({});
    EXPECT_TRUE(engine::AssetPath::Get().is_absolute());
}
