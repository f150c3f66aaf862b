// The rotation switch: it tells its listeners on every set, even to the same state, and shows the
// knob and background of its state.
#include <vector>

#include "DialogScene.h"
#include "dialogs/ToggleSlider.h"
#include "engine/render/Sprite.h"

namespace dialogtest {
namespace {

using jigsaw::ToggleSlider;

// Runs ToggleSlider through tables of steps and through a copy made with Instantiate. MakeSwitch
// assembles the parts on an inactive object and activates it last, and Shown reduces the two knobs
// and the background to one number, so a test can compare the state the switch reports with the
// state it displays. The two backgrounds are distinct sprites made anew for each test, which is
// what lets Shown tell them apart.
class DifficultyToggleTest : public DialogScene {
protected:
    ToggleSlider* MakeSwitch(bool defaultIsOn) {
        GameObject* root = GameObject::Create("Switch");
        root->SetActive(false);  // wakes once its references are set, as a template's copy would
        root->AddComponent<RectTransform>();
        auto* toggle = root->AddComponent<ToggleSlider>();
        // Set before activation, like the references below, because the table test reads IsOn and
        // the display as soon as MakeSwitch returns.
        toggle->defaultIsOn = defaultIsOn;
        toggle->bgimg = root->AddComponent<ui::Image>();
        toggle->onBg = onBg;
        toggle->offBg = offBg;
        toggle->onHandle = GameObject::Create("OnHandle", root->transform());
        toggle->offHandle = GameObject::Create("OffHandle", root->transform());
        root->SetActive(true);
        return toggle;
    }

    /// The state the switch shows: 1 on, 0 off, -1 when knobs and background disagree.
    static int Shown(const ToggleSlider& t) {
        // A mixed display ends in -1, which matches neither expected value: two active knobs, for
        // example, fail the check whatever the background is.
        const bool on = t.onHandle->activeSelf(), off = t.offHandle->activeSelf();
        const bool onBackground = t.bgimg->sprite() == t.onBg;
        if (on && !off && onBackground) return 1;
        if (!on && off && !onBackground) return 0;
        return -1;
    }

    std::shared_ptr<Sprite> onBg = Sprite::FromTexture(std::make_shared<Texture2D>(4, 4));
    std::shared_ptr<Sprite> offBg = Sprite::FromTexture(std::make_shared<Texture2D>(4, 4));
};

TEST_F(DifficultyToggleTest, EverySetIsToldAndShown) {
    enum class Op { SetOn, SetOff, Toggle };
    struct Step {
        Op op;
        bool isOn;
    };
    struct Case {
        bool defaultIsOn;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {false,
         {{Op::SetOff, false},
          {Op::SetOn, true},
          {Op::SetOn, true},
          {Op::Toggle, false},
          {Op::Toggle, true}}},
        {true, {{Op::Toggle, false}, {Op::SetOff, false}, {Op::SetOn, true}}},
    };
    for (const Case& c : cases) {
        ToggleSlider* toggle = MakeSwitch(c.defaultIsOn);
        EXPECT_EQ(toggle->IsOn(), c.defaultIsOn) << "takes its template state when created";
        EXPECT_EQ(Shown(*toggle), c.defaultIsOn ? 1 : 0);
        std::vector<bool> told;
        // Added after the default state is checked, so told holds one entry per step. The first
        // case gives false, true, true, false, true.
        toggle->OnValueChanged.Add([&told](bool on) { told.push_back(on); });
        std::vector<bool> expected;
        for (const Step& step : c.steps) {
            if (step.op == Op::SetOn) toggle->SetToggle(true, true);
            if (step.op == Op::SetOff) toggle->SetToggle(false, false);
            if (step.op == Op::Toggle) toggle->Toggle();
            expected.push_back(step.isOn);
            EXPECT_EQ(toggle->IsOn(), step.isOn);
            EXPECT_EQ(Shown(*toggle), step.isOn ? 1 : 0);
        }
        EXPECT_EQ(told, expected) << "one notice per set, also for an unchanged state";
        // The listener refers to told, which ends with this pass of the loop, so the switch must
        // go before the next case.
        Object::Destroy(toggle->gameObject());
        Frames(1);
    }
}

TEST_F(DifficultyToggleTest, ACopyKeepsItsOwnPartsAndNoListeners) {
    ToggleSlider* original = MakeSwitch(true);
    int told = 0;
    original->OnValueChanged.Add([&told](bool) { ++told; });
    ToggleSlider* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsOn());
    EXPECT_EQ(copy->onHandle->transform()->parent(), copy->transform()) << "its own knobs";
    EXPECT_EQ(copy->bgimg.get(), copy->GetComponent<ui::Image>());
    // Reset so that only the toggle below can count. The copy starts on, so one toggle must bring
    // it to 0.
    told = 0;
    copy->Toggle();
    EXPECT_EQ(told, 0) << "the original's listener is not the copy's";
    EXPECT_EQ(Shown(*copy), 0);
    EXPECT_EQ(Shown(*original), 1) << "the original is untouched";
}

}  // namespace
}  // namespace dialogtest
