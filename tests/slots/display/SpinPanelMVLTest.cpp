/*
 * Plays the MVL spin panel through its widgets on a real machine: the button locks around a spin,
 * the campaign icon's messages and countdown, and the limits on the multiplier. A test calls
 * enterWithMVLOverlay before anything else, since that opens the machine and fills panel.
 */
#include "slots/display/SpinPanelMVL.h"

#include "app/Glb.h"
#include "core/time/GameTimerRange.h"
#include "features/campaigns/RobustCampaign.h"
#include "lobby/overlay/Overlay.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

// Counts as active while time is left on timerRange, which must be set before isActive is called.
class TimedCampaign : public RobustCampaign {
public:
    bool isActive() const override { return timerRange->timeRemaining() > 0; }
};

class SpinPanelMVLTest : public GameTest {
public:
    // Puts the MVL overlay under the parent of the current one, so the parent is read before the
    // static data is reset. With campaignSeconds at 0 no campaign is installed; otherwise it is in
    // place before the machine opens.
    void enterWithMVLOverlay(int campaignSeconds = 0)
    {
        startToLobby();
        const Ref<Transform> parent = Overlay::instance()->transform()->parent();
        Overlay::resetStaticClassData();
        seconds(0.1);
        instantiate(Templates::load("Templates/Overlay/Overlay Panel MVL"), parent);
        if (campaignSeconds > 0) {
            CampaignDirector::robust = makeShared<TimedCampaign>();
            CampaignDirector::robust->timerRange = GameTimerRange::createWithTimeRemaining(campaignSeconds);
        }
        openMachine("orchard01");
        panel = SpinPanel::mvl();
    }

    // The path must lead to an object with an ImageButton, as neither lookup is checked.
    static bool canTap(const std::string& path) { return find(path)->component<ImageButton>()->isClickable(); }

    Ref<SpinPanelMVL> panel;
};

TEST_F(SpinPanelMVLTest, ASpinLocksTheButtonsAndMaxBetStaysOffAtTheTop)
{
    enterWithMVLOverlay();
    EXPECT_FALSE(isShown("Normal/Challenges"));
    EXPECT_FALSE(isShown("Normal/Daily Challenge"));
    EXPECT_FALSE(isShown("Auto/Running Small"));
    panel->setWager(0);
    EXPECT_TRUE(canTap("Bar/Max Bet"));
    tap("Bar/Max Bet");

    // The loss is forced before the tap, so no win presentation holds the buttons back afterwards.
    server.force("orchard01", "loss");
    tap("Go/Spin");
    seconds(0.2);
    EXPECT_FALSE(canTap("Bar/Paytable"));
    waitFor("the spin to end", [this] { return panel->isButtonsEnabled; });
    EXPECT_TRUE(canTap("Bar/Paytable"));
    // Paytable comes back after the spin, but Max Bet stays off because the wager is already at
    // its top.
    EXPECT_FALSE(canTap("Bar/Max Bet"));
}

TEST_F(SpinPanelMVLTest, TheCampaignIconAnnouncesEachGoalThenCountsDownAndGoes)
{
    enterWithMVLOverlay(360);
    // The second round proves that the first message put the win line back and left nothing
    // behind.
    for (int goal = 0; goal < 2; ++goal) {
        panel->showRobustChallengesMessage("GOAL COMPLETE");
        seconds(2.6);
        EXPECT_TRUE(isShown("Challenges/Done"));
        EXPECT_FALSE(isShown("Win/Line"));
        EXPECT_NEAR(find("Win/Box")->transform()->up().y, 1, 1e-3);
        screenshot("spin_panel_mvl.png");
        seconds(3);
        EXPECT_TRUE(isShown("Win/Line"));
        EXPECT_FALSE(isShown("Win/Box"));
        EXPECT_FALSE(isShown("Challenges/Done"));
    }

    EXPECT_FALSE(isShown("Challenges/Timer"));
    waitFor("the countdown", [] { return isShown("Challenges/Timer"); });
    // The icon leaves out the leading zero of the formatted time, so it is put back before
    // comparing.
    EXPECT_EQ("0" + textOf("Challenges/Timer"), CampaignDirector::robust->timerRange->timeRemainingFormatted());
    panel->showDailyChallengeInGame(true);
    screenshot("spin_panel_mvl_countdown.png");

    CampaignDirector::robust = nullptr;
    seconds(0.1);
    EXPECT_FALSE(isShown("Normal/Challenges"));
    EXPECT_FALSE(isShown("Normal/Daily Challenge"));
}

TEST_F(SpinPanelMVLTest, TheMultiplierListIsCappedAndChosenFrom)
{
    enterWithMVLOverlay();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    // The cap is the bet for 5. The list is cut at 50, the first entry above it, and the 2 behind
    // it goes as well although it would fit.
    panel->multiplierList = {1, 5, 50, 2};
    Glb::MAX_BET_AMOUNT = game->slotGameData->getBetAmount(5);
    panel->capMultiplierList();
    EXPECT_EQ(panel->multiplierList, (List<int64_t>{1, 5}));

    // A multiplier outside the list lands on its nearer end: 7 becomes 5, the last entry, and -1
    // becomes 1, the first.
    panel->setMultiplier(7);
    EXPECT_EQ(game->ReelGame::multiplier(), 5);
    EXPECT_FALSE(canTap("Bar/Max Bet"));
    panel->setMultiplier(-1);
    EXPECT_EQ(game->ReelGame::multiplier(), 1);
    EXPECT_TRUE(canTap("Bar/Max Bet"));
    EXPECT_FALSE(canTap("Bar/Bet Down"));
}

} // namespace
} // namespace casino
