// The class-wide helpers: encodings, random picks, membership, colour setters, aspect fitting,
// draw order, list helpers and the outline thickener.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "services/Tools.h"
#include "services/ZelkorUtil.h"

namespace {

using engine::Color;
using engine::GameObject;
using jigsaw::Tools;
using jigsaw::ZelkorUtil;

// The tests create objects and never delete them, so cleanup between tests rests on TearDown
// alone. Without it, objects and scenes made by one test would still be there when the next one
// starts.
class UiHelpersTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
    }
    // The RectTransform is added before any graphic, so UI components added later find it on the
    // object. The aspect test depends on this when it reads the size back through the image's
    // rectTransform(). Callers get a plain pointer that they must not delete.
    static GameObject* UiNode(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::ui::RectTransform>();
        return go;
    }
};

TEST_F(UiHelpersTest, Base64RoundTripsUtf8AndRejectsGarbage) {
    struct Case {
        std::string plain, encoded;
    };
    // Inputs of zero to three bytes cover each padding case. For "f" the byte 0x66 is 01100110,
    // which splits into 011001 (25, 'Z') and 100000 (32, 'g'), and two '=' fill the group of four.
    // "foo" has three bytes and needs no padding. The accented case is five bytes long although it
    // shows three letters, which proves that the encoder works on bytes and not on characters.
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"Quorvane", "UXVvcnZhbmU="},
        {"\xC3\xA9t\xC3\xA9", "w6l0w6k="},  // UTF-8 "été"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(ZelkorUtil::Base64Encode(c.plain), c.encoded);
        EXPECT_EQ(ZelkorUtil::Base64Decode(c.encoded), c.plain);
    }
    // The spaces and the '!' are outside the Base64 alphabet. The decoder has to throw here, so a
    // caller can tell bad input from text that decodes to an empty string.
    EXPECT_THROW(ZelkorUtil::Base64Decode("not base64!"), std::invalid_argument);
}

TEST_F(UiHelpersTest, Md5IsThirtyTwoLowerCaseHexDigits) {
    struct Case {
        std::string text, digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // Leading zero bytes stay two digits each.
        {"jk8ssl", "0000000018e6137ac2caab16074784a6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string sum = ZelkorUtil::Md5Sum(c.text);
        // The length is checked apart from the digest because a hex formatter without zero padding
        // gives a shorter string. For "jk8ssl" the four zero bytes and the byte 07 would lose one
        // digit each, leaving 27 instead of 32.
        EXPECT_EQ(sum.size(), 32u);
        EXPECT_EQ(sum, c.digest);
    }
}

TEST_F(UiHelpersTest, RandomPicksAreDistinctPositionsAndLeaveTheListAlone) {
    // The values are all different, so a repeated value in a result can only mean that one
    // position was picked twice.
    const std::vector<int> list = {10, 11, 12, 13, 14, 15, 16};
    struct Case {
        int num;
        size_t expected;
    };
    // The requested number is held between 0 and the list size: -2 gives nothing and 50 gives all
    // 7. Asking for too many is no error.
    const Case cases[] = {{0, 0}, {-2, 0}, {3, 3}, {7, 7}, {50, 7}};
    // A fixed seed makes a failure here repeat on the next run.
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        std::vector<int> picked = Tools::GetRandomListItems(list, c.num);
        EXPECT_EQ(picked.size(), c.expected);
        std::set<int> distinct(picked.begin(), picked.end());
        // A set drops repeats, so equal sizes mean that no position was used twice.
        EXPECT_EQ(distinct.size(), picked.size());
        for (int v : picked) EXPECT_NE(std::find(list.begin(), list.end(), v), list.end());
    }
    EXPECT_EQ(list, (std::vector<int>{10, 11, 12, 13, 14, 15, 16}));
    EXPECT_TRUE(Tools::GetRandomListItems(std::vector<int>{}, 4).empty());

    // Duplicated values are separate positions: asking for all gives each position once.
    std::vector<int> twins = Tools::GetRandomListItems(std::vector<int>{5, 5, 6}, 9);
    // The picks come back in random order, so they are sorted before being compared.
    std::sort(twins.begin(), twins.end());
    // Three positions give three picks. A helper that told its picks apart by value would return
    // only 5 and 6.
    EXPECT_EQ(twins, (std::vector<int>{5, 5, 6}));
}

TEST_F(UiHelpersTest, RandomPicksVaryInOrderAndRepeatWhenSeeded) {
    const std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::InitState(42);
    std::vector<int> first = Tools::GetRandomListItems(list, 8);
    // Seeding again with the same number must give the same order. That holds only while the
    // helper takes its randomness from engine::Random and nowhere else.
    engine::Random::InitState(42);
    EXPECT_EQ(Tools::GetRandomListItems(list, 8), first);
    std::set<std::vector<int>> orders;
    // Eight elements have 40320 orders, so twenty shuffles that all agree would mean that the list
    // is not shuffled at all. The generator runs on from the seed above, so the outcome is the
    // same on every run.
    for (int i = 0; i < 20; ++i) orders.insert(Tools::GetRandomListItems(list, 8));
    EXPECT_GT(orders.size(), 1u) << "the order is shuffled";
    // Every element can come first.
    std::set<int> heads;
    // With a fair pick the chance that a given value is missed 400 times is (7/8)^400, which is
    // practically zero. A missing head therefore points to an error in the index range, such as a
    // first or last element that cannot be drawn.
    for (int i = 0; i < 400; ++i) heads.insert(Tools::GetRandomListItems(list, 1).front());
    EXPECT_EQ(heads.size(), list.size());
}

TEST_F(UiHelpersTest, OrEqualsFindsMembership) {
    struct Case {
        int original;
        std::vector<int> ints;
        bool expected;
    };
    // An empty list contains nothing, not even 0, and a negative number is compared like any other
    // value.
    const Case cases[] = {{3, {1, 2, 3}, true}, {4, {1, 2, 3}, false}, {0, {}, false}, {-1, {-1}, true}};
    for (const Case& c : cases) EXPECT_EQ(Tools::OR_Equals(c.original, c.ints), c.expected) << c.original;
    EXPECT_TRUE(Tools::OR_Equals(2, {9, 2}));
}

TEST_F(UiHelpersTest, AlphaAndColourSettersKeepOrReplaceTheRightChannels) {
    GameObject* go = UiNode("Image");
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetColor(Color{0.2f, 0.4f, 0.6f, 1});
    // Only the fourth channel may change. Red, green and blue stay as set on the line above.
    ZelkorUtil::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));

    // The separate alpha argument wins over the one inside the colour, so 0.9 is dropped and 0.5
    // is stored.
    ZelkorUtil::SetColor(image, Color{1, 0, 0, 0.9f}, 0.5f);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));

    // Sprite renderers are not UI graphics and go through overloads of their own, so both setters
    // are checked again on one.
    auto* renderer = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    renderer->SetColor(Color{0.1f, 0.2f, 0.3f, 0.4f});
    ZelkorUtil::SetAlpha(renderer, 1);
    EXPECT_EQ(renderer->color(), (Color{0.1f, 0.2f, 0.3f, 1}));
    ZelkorUtil::SetColor(renderer, Color{0, 1, 0, 1}, 0);
    EXPECT_EQ(renderer->color(), (Color{0, 1, 0, 0}));

    GameObject* faded = UiNode("Group");
    auto* group = faded->AddComponent<engine::ui::CanvasGroup>();
    // Given a whole object, the helper sets the alpha of its CanvasGroup and not that of a single
    // graphic.
    ZelkorUtil::SetAlpha(faded, 0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);

    // Absent targets are ignored.
    ZelkorUtil::SetAlpha(static_cast<engine::ui::Graphic*>(nullptr), 1);
    // The casts choose the overload. A bare nullptr would fit several of them and would not
    // compile.
    ZelkorUtil::SetAlpha(static_cast<engine::SpriteRenderer*>(nullptr), 1);
    ZelkorUtil::SetAlpha(static_cast<GameObject*>(nullptr), 1);
    // An object without a CanvasGroup is passed over as well, and the call does not fail.
    ZelkorUtil::SetAlpha(UiNode("NoGroup"), 1);
    ZelkorUtil::SetColor(static_cast<engine::ui::Graphic*>(nullptr), "#ffffff", 1);
}

TEST_F(UiHelpersTest, HexColoursParseOrFallBackToBlack) {
    struct Case {
        const char* hex;
        float alpha;
        Color expected;
    };
    // A text that cannot be parsed gives black but still takes the alpha that was passed: "not a
    // colour" with 0.7 ends as 0, 0, 0, 0.7. Both letter cases of the hex digits are accepted.
    const Case cases[] = {
        {"#FF0000", 1, {1, 0, 0, 1}},
        {"#00ff00", 0.5f, {0, 1, 0, 0.5f}},
        {"#0000FF80", 1, {0, 0, 1, 1}},  // the given alpha wins over the text's
        {"not a colour", 0.7f, {0, 0, 0, 0.7f}},
        {"", 1, {0, 0, 0, 1}},
    };
    GameObject* go = UiNode("Text");
    auto* image = go->AddComponent<engine::ui::Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        // Each case starts from half grey, a colour that none of them expects. A call that
        // silently did nothing would therefore fail instead of passing on the result of the case
        // before.
        image->SetColor(Color{0.5f, 0.5f, 0.5f, 0.5f});
        ZelkorUtil::SetColor(image, c.hex, c.alpha);
        Color got = image->color();
        EXPECT_NEAR(got.r, c.expected.r, 1e-3f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-3f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-3f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-3f);
    }
}

TEST_F(UiHelpersTest, AspectFitKeepsTheRatioInsideTheBox) {
    struct Case {
        int w, h;
        float boxX, boxY;
        float expectX, expectY;
    };
    // The expected size is the picture multiplied by the smaller of boxX / w and boxY / h. For
    // 200x100 in a 100x100 box that is min(0.5, 1) = 0.5, giving 100x50. For 100x100 in a 300x150
    // box it is min(3, 1.5) = 1.5, giving 150x150. Small pictures are therefore enlarged, as the
    // last case shows with a factor of 10.
    const Case cases[] = {
        {200, 100, 100, 100, 100, 50},   // wide picture: the width decides
        {100, 200, 100, 100, 50, 100},   // tall picture: the height decides
        {100, 100, 300, 150, 150, 150},  // square into a wide box
        {50, 40, 500, 400, 500, 400},    // same ratio: fills the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        GameObject* go = UiNode("Picture");
        auto* image = go->AddComponent<engine::ui::Image>();
        auto texture = std::make_shared<engine::Texture2D>(c.w, c.h);
        image->SetSprite(engine::Sprite::FromTexture(texture));
        ZelkorUtil::AspectFitSize(image, c.boxX, c.boxY);
        // The helper returns nothing. Its result is the sizeDelta that it writes to the image's
        // RectTransform.
        engine::Vector2 size = image->rectTransform()->sizeDelta();
        EXPECT_NEAR(size.x, c.expectX, 1e-3f);
        EXPECT_NEAR(size.y, c.expectY, 1e-3f);
    }
    // A null image is ignored, like the absent targets of the colour setters.
    ZelkorUtil::AspectFitSize(nullptr, 10, 10);
}

TEST_F(UiHelpersTest, DrawOrderPrefersTheSortingGroupThenTheSpriteRenderer) {
    GameObject* both = GameObject::Create("Both");
    auto* group = both->AddComponent<engine::SortingGroup>();
    auto* groupedRenderer = both->AddComponent<engine::SpriteRenderer>();
    // The setter returns the layer that was in force before the call, which lets a caller put it
    // back later. Here that is "Default", although the layer is "UI" from now on.
    EXPECT_EQ(ZelkorUtil::SetSortingLayerAndOrder(both, "UI", 7), "Default");
    EXPECT_EQ(group->sortingLayerName(), "UI");
    EXPECT_EQ(group->sortingOrder(), 7);
    EXPECT_EQ(groupedRenderer->sortingOrder(), 0) << "the group takes it, not the renderer";
    EXPECT_EQ(ZelkorUtil::GetSortingLayerAndOrder(both), (std::pair<std::string, int>{"UI", 7}));

    GameObject* sprite = GameObject::Create("Sprite");
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    // Without a SortingGroup the sprite renderer takes the values. Setting the order leaves the
    // layer alone and setting the layer leaves the order alone, so the 3 is still there after two
    // layer changes.
    ZelkorUtil::SetSortingOrder(sprite, 3);
    EXPECT_EQ(renderer->sortingOrder(), 3);
    EXPECT_EQ(ZelkorUtil::SetSortingLayer(sprite, "UI"), "Default");
    EXPECT_EQ(ZelkorUtil::SetSortingLayer(sprite, "Default"), "UI");
    EXPECT_EQ(ZelkorUtil::GetSortingLayerAndOrder(sprite), (std::pair<std::string, int>{"Default", 3}));

    GameObject* bare = GameObject::Create("Bare");
    // With neither component, or with no object, there is no earlier layer to report. The answer
    // is an empty string, which differs from the "Default" that a real component would give.
    EXPECT_EQ(ZelkorUtil::SetSortingLayer(bare, "UI"), "");
    EXPECT_EQ(ZelkorUtil::SetSortingLayer(nullptr, "UI"), "");
    ZelkorUtil::SetSortingOrder(nullptr, 1);
    // Unlike the setter, the getter answers with the usual starting values, "Default" and 0, when
    // there is nothing to read.
    EXPECT_EQ(ZelkorUtil::GetSortingLayerAndOrder(bare), (std::pair<std::string, int>{"Default", 0}));
    EXPECT_EQ(ZelkorUtil::GetSortingLayerAndOrder(nullptr), (std::pair<std::string, int>{"Default", 0}));
}

// Copying this struct copies the shared_ptr, so both copies see the same int, while Clone()
// allocates a new one. That difference lets the test below tell a shallow list copy from a deep
// one. Clone() reads through the pointer, so value must not be null.
struct Copyable {
    std::shared_ptr<int> value;
    Copyable Clone() const { return {std::make_shared<int>(*value)}; }
};

TEST_F(UiHelpersTest, ListHelpers) {
    std::vector<Copyable> items = {{std::make_shared<int>(1)}, {std::make_shared<int>(2)}};
    // Both copies are taken before the source element is changed to 9. The shallow list follows
    // the change because it holds the same pointers, and the deep one keeps the 1.
    std::vector<Copyable> shallow = ZelkorUtil::Clone(items);
    std::vector<Copyable> deep = ZelkorUtil::DeepClone(items);
    *items[0].value = 9;
    EXPECT_EQ(*shallow[0].value, 9) << "a plain clone shares the elements";
    EXPECT_EQ(*deep[0].value, 1) << "a deep clone copied them";
    EXPECT_EQ(deep.size(), 2u);

    std::vector<int> list = {1, 2};
    // Adding the 2 again changes nothing, while the 3 is new and goes to the end.
    ZelkorUtil::AddNoContains(list, 2);
    ZelkorUtil::AddNoContains(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // The result tells whether something was removed, so the second call on the same value answers
    // false and leaves the list as it is.
    EXPECT_TRUE(ZelkorUtil::RemoveContains(list, 2));
    EXPECT_FALSE(ZelkorUtil::RemoveContains(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_FALSE(ZelkorUtil::IsEditor());
    EXPECT_FALSE(ZelkorUtil::IsIphoneXDevice());
}

TEST_F(UiHelpersTest, AThickOutlineBecomesSeveralThinOnes) {
    struct Case {
        const char* name;
        engine::Vector2 offset;
        engine::Vector2 firstAfter;
        int extra;
    };
    // The larger absolute offset decides, and 2 is still allowed. Above that, the first outline is
    // set to {2, -2} and the rest of the width, rounded up, is made of extra outlines. 3.5 rounds
    // up to 4 and needs 2 extras, and 2.1 rounds up to 3 and needs 1. In the tall case the 4
    // counts although it is negative and on the other axis.
    const Case cases[] = {
        {"thin stays", {1, -1}, {1, -1}, 0},      {"exactly two stays", {2, -2}, {2, -2}, 0},
        {"3.5 across", {3.5f, -1}, {2, -2}, 2},   {"tall offset", {0.5f, -4}, {2, -2}, 2},
        {"just over two", {2.1f, 0}, {2, -2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = UiNode("Label");
        auto* text = go->AddComponent<engine::ui::Text>();
        auto* outline = go->AddComponent<engine::ui::Outline>();
        outline->effectDistance = c.offset;
        outline->effectColor = Color{0.1f, 0.2f, 0.3f, 1};
        ZelkorUtil::AdjustOutline(text);
        std::vector<engine::ui::Outline*> all = go->GetComponents<engine::ui::Outline>();
        // This has to be an ASSERT because the next line reads element 0. The 1 is the outline
        // added above, which is kept and changed in place.
        ASSERT_EQ(all.size(), static_cast<size_t>(1 + c.extra));
        EXPECT_EQ(all[0]->effectDistance, c.firstAfter);
        for (size_t i = 1; i < all.size(); ++i) {
            // Every added outline is one unit wide and takes the colour of the first, so together
            // they look like one thick border.
            EXPECT_EQ(all[i]->effectDistance, (engine::Vector2{1, -1}));
            EXPECT_EQ(all[i]->effectColor, outline->effectColor);
        }
    }
    // No outline: nothing is added.
    GameObject* plain = UiNode("Plain");
    auto* text = plain->AddComponent<engine::ui::Text>();
    // A label without an outline must not gain one, and a null text is ignored.
    ZelkorUtil::AdjustOutline(text);
    EXPECT_TRUE(plain->GetComponents<engine::ui::Outline>().empty());
    ZelkorUtil::AdjustOutline(nullptr);
}

}  // namespace
