/*
 * Checks the symbol tuning page in two parts: the order in which ease types are stepped through,
 * and the way an edited value reaches the animator. The ease buttons act at once, while a number
 * is held by the page until Set is tapped. Both kinds of value are static members of
 * SymbolAnimator3d.
 */
#include "devtools/DevGUIMenuQorvex01.h"
#include "platform/gui/Gui.h"
#include "platform/tween/Ease.h"
#include "slots/engine/symbols/SymbolAnimator3d.h"
#include "tests/devtools/DevPanelTest.h"

#include <algorithm>

namespace casino {

namespace {

TEST(DevGUIMenuQorvex01Test, TheEaseCycleWrapsRoundBeforeThePunch)
{
    EXPECT_EQ(DevGUIMenuQorvex01::nextEase(Ease::InQuad), Ease::OutQuad);
    EXPECT_EQ(DevGUIMenuQorvex01::nextEase(Ease::InSine), Ease::OutSine);
    // InOutElastic is the last ease in the cycle, so it wraps to the first. Punch lies outside the
    // cycle and also leads back to the start.
    EXPECT_EQ(DevGUIMenuQorvex01::nextEase(Ease::InOutElastic), Ease::InQuad);
    EXPECT_EQ(DevGUIMenuQorvex01::nextEase(Ease::Punch), Ease::InQuad);
}

class DevTuningPageTest : public DevPanelTest {
public:
    // Restores the values that the page test expects to find when it begins, since statics carry
    // over between tests.
    ~DevTuningPageTest() override
    {
        SymbolAnimator3d::landEaseType1 = Ease::InSine;
        SymbolAnimator3d::landScaleAmountX = 0.7f;
    }
};

TEST_F(DevTuningPageTest, AValueChangesOnlyWhenSetAndTheNamesAreTheLibrarys)
{
    startToLobby();
    openMachine("nile01");
    openPage({"Game", "Symbols"});
    EXPECT_TRUE(showsControl("Squish Squash Ease Type 1: easeInSine"));
    tapControl("next");
    EXPECT_EQ(SymbolAnimator3d::landEaseType1, Ease::OutSine);
    EXPECT_TRUE(showsControl("Squish Squash Ease Type 1: easeOutSine"));

    const List<Gui::ShownControl> controls = Gui::shownControls();
    const auto field = std::ranges::find(controls, "On Land Scale Amount X:", &Gui::ShownControl::text);
    ASSERT_NE(field, controls.end());
    // The step button is found by its place, two controls after the label, so the test depends on
    // the order in which the page draws the field.
    tapAt(std::next(field, 2)->screenPoint);
    frames();
    EXPECT_FLOAT_EQ(SymbolAnimator3d::landScaleAmountX, 0.7f) << "Only Set changes the animator.";
    EXPECT_TRUE(showsControl("0.8"));
    // Takes the first Set on the page, which has to be the one that belongs to this field.
    const auto set = std::ranges::find(Gui::shownControls(), "Set", &Gui::ShownControl::text);
    tapAt(set->screenPoint);
    frames();
    // 0.8 is reached by adding to 0.7 in floating point, so only a near match can be asked for.
    EXPECT_NEAR(SymbolAnimator3d::landScaleAmountX, 0.8f, 1e-5);
}

} // namespace
} // namespace casino
