/*
 * Checks two tools that act on a whole panel: an effect that lowers its alpha in steps, and an
 * editor-like tool that turns widget depth into z position and back. The alpha tests record the
 * panel frame by frame, while the depth test walks one tool through expanding, reading back and
 * squashing, where each state builds on the one before.
 */
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/UiTest.h"
#include "ui/effects/CommonEffects.h"
#include "ui/effects/UIPanelReduceAlpha.h"
#include "ui/rendering/UIPanelModiferTool.h"

#include <cmath>

namespace casino {
namespace {

using PanelToolsTest = UiTest;

TEST_F(PanelToolsTest, AReducedAlphaStepsToItsTargetOnceOrDipsAgain)
{
    for (const bool oscillate : {false, true}) {
        const auto panel = spawnUi(R"({"components": {"Panel": {}}})")->component<Panel>();
        // The rate is applied per frame and stops at the target: 1, 0.7, then 0.5 instead of 0.4.
        // When oscillating, the frame after the target jumps back to 1 and the dip starts over.
        CommonEffects::addUIPanelReduceAlphaEffect(panel, -0.3f, 0.5f, oscillate);
        const auto effect = panel->component<UIPanelReduceAlpha>();
        List<float> seen;
        for (int step = 0; step < 6; ++step) {
            frames();
            // Rounded to hundredths so that the lists can be compared exactly.
            seen.push_back(std::round(panel->alpha() * 100) / 100);
        }
        if (oscillate) {
            EXPECT_EQ(seen, (List<float>{0.7f, 0.5f, 1, 0.7f, 0.5f, 1}));
            EXPECT_FALSE(effect->isFinished());
        } else {
            EXPECT_EQ(seen, (List<float>{0.7f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
            EXPECT_TRUE(effect->isFinished());
        }
    }
}

TEST_F(PanelToolsTest, AReducedAlphaThatCannotWorkSaysSoAndLeavesThePanel)
{
    // Both errors are announced before the calls that log them: the first belongs to the orphan
    // without a panel, the second to the panel asked to go from 0.4 to 0.6.
    expectError("ERROR: No panel detected on game object passed, or original panel was null!  This added effect will "
                "fail.");
    expectError(
        "ERROR: Value to reduce the alpha to is nonsensical given boundaries or passed start value!  This effect "
        "will not do anything.");
    const auto holder = spawnUi("{}");
    const auto orphan = holder->addComponent<UIPanelReduceAlpha>();
    orphan->initialize({}, 0.1f, 0.5f, false);
    // An effect that cannot run counts as finished at once, so code that polls isFinished() is not
    // left waiting.
    EXPECT_TRUE(orphan->isFinished());

    const auto panel = spawnUi(R"({"components": {"Panel": {"alpha": 0.4}}})")->component<Panel>();
    CommonEffects::addUIPanelReduceAlphaEffect(panel, 0.1f, 0.6f, false);
    frames(3);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.4f);

    // A rate of 0 would never arrive, so the whole way is taken in one step.
    const auto still = spawnUi(R"({"components": {"Panel": {}}})")->component<Panel>();
    CommonEffects::addUIPanelReduceAlphaEffect(still, 0, 0.2f, false);
    frames();
    EXPECT_FLOAT_EQ(still->alpha(), 0.2f);
}

TEST_F(PanelToolsTest, TheDepthToolSpreadsWidgetsByDepthAndReadsTheirDepthBack)
{
    const auto root =
        spawnUi(R"({"position": [0, 0, 3], "components": {"Panel": {}, "UIPanelModiferTool": {}}, "children": {
          "Back": {"scale": 50, "components": {"Sprite": {"image": "White", "depth": 5}}},
          "Group": {"position": [0, 0, 2], "children": {"Front": {"scale": 50, "components": {"Sprite": {"image": "White", "depth": 9}}}}},
          "Inner": {"components": {"Panel": {}}, "children": {"Own": {"scale": 50, "components": {"Sprite": {"image": "White", "depth": 1}}}}}}})");
    const auto tool = root->component<UIPanelModiferTool>();
    EXPECT_FALSE(tool->isEnabled());
    const auto back = root->transform()->find("Back");
    const auto front = root->transform()->find("Group/Front");
    const auto own = root->transform()->find("Inner/Own");
    // Depths are laid out in the frame of the panel's parent.
    const Ref<Transform> frame = root->transform()->parent();
    // The root sits at z 3 and Group at z 2 within it, so local positions would differ between the
    // widgets; measured in this one frame, depth 5 is simply z -5.
    const auto z = [&](const Ref<Transform>& widget) { return frame->toLocal(widget->position()).z; };
    const float ownZ = z(own);

    const List<Ref<Widget>> drawn = tool->getListOfDrawnWidgets();
    // Own is left out because it belongs to the nested panel.
    EXPECT_EQ(drawn.count(), 2);
    EXPECT_EQ(tool->materialToDepthDic.count(), 0);

    tool->setState(UIPanelModiferTool::ExpansionState::EXPAND);
    EXPECT_FLOAT_EQ(z(back), -5);
    EXPECT_FLOAT_EQ(z(front), -9);
    EXPECT_FLOAT_EQ(z(own), ownZ);
    EXPECT_EQ(back->parent(), root->transform());
    EXPECT_EQ(back->siblingIndex(), 0);
    // Two widgets but one entry, as both draw the same image.
    EXPECT_EQ(tool->materialToDepthDic.count(), 1);

    // Already expanded, so a second EXPAND reads the moved position back: z -12.6 becomes depth
    // 12, with the fraction dropped, not rounded to 13.
    back->setPosition(frame->toWorld({0, 0, -12.6f}));
    tool->setState(UIPanelModiferTool::ExpansionState::EXPAND);
    EXPECT_EQ(back->component<Sprite>()->depth, 12);

    tool->setState(UIPanelModiferTool::ExpansionState::SQUASH);
    // Squashing goes to z 0 of the parent's frame, not to the panel's own z of 3.
    EXPECT_NEAR(z(back), 0, 1e-4);
    EXPECT_NEAR(z(front), 0, 1e-4);
    EXPECT_EQ(tool->lastState, UIPanelModiferTool::ExpansionState::SQUASH);
}

} // namespace
} // namespace casino
