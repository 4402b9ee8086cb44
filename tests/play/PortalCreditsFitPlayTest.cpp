#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "slots/display/SpinPanel.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/TextFitWatch.h"

#include <gmock/gmock.h>

namespace casino {
namespace {

class PortalCreditsFitPlayTest : public MachinePlayTest, public testing::WithParamInterface<PixelSize> {};

// Moonlit Meadow's credits left behind on their banner at a bet of 500,000 read eight digits a line each, as many as
// at Max Bet: on either shape of the window they stand within the banner, and an amount let run past its foot, as a
// column of twelve with no box to shrink it in, is what the walk's text watch sees.
TEST_P(PortalCreditsFitPlayTest, TheCreditsLeftOnABannerStandWithinIt)
{
    Screen::setSize(GetParam());
    frames(2);
    enter("nimsey01");
    playAtTheHighestBet();
    const Held<SpinPanel> panel = SpinPanel::instance();
    while (panel->wagerList[panel->currentWagerIndex] > 500'000)
        tap("Bet Down");
    ASSERT_EQ(panel->wagerList[panel->currentWagerIndex], 500'000);

    TextFitWatch texts(true, {"Faces/Credits/Amount"});
    afterEachFrame = [&] { texts.frame(); };
    server.force("nimsey01", "wheel");
    tap("Go/Spin");
    Ref<SceneObject> banner;
    waitFor("the banners", [&] { return static_cast<bool>(banner = bonusButton()); });
    tap(banner);
    seconds(2.5);
    const std::string shape = std::to_string(GetParam().width);
    screenshot("portal_credits_left_" + shape + ".png");
    const Ref<Label> amount = find("Faces/Credits/Amount")->component<Label>();
    EXPECT_GE(amount->text().size(), 15u) << "eight digits a line: " << amount->text();
    EXPECT_EQ(texts.take(), "");

    amount->setText("1\n2\n5\n0\n0\n0\n0\n0\n0\n0\n0\n0");
    amount->shrinkToFit = false;
    amount->lineHeight = 0;
    amount->setSize({80, 80});
    seconds(1.5);
    EXPECT_THAT(texts.take(), testing::HasSubstr("past the card it is laid on"));
    afterEachFrame = {};
    waitUntilIdle();
}

INSTANTIATE_TEST_SUITE_P(Shapes, PortalCreditsFitPlayTest, testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

} // namespace
} // namespace casino
