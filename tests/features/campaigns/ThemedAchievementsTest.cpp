/*
 * Plays the themed campaign in a running game and checks its goal sidebar, its achievements dialog
 * and its message of the day by labels, balances and screen rectangles. The tests that need a
 * machine share one fixture step, which enters the themed lobby, opens candy01 and keeps its spin
 * panel. The first test earns its mission with forced spins, while the two jackpot tests hand a
 * mission straight to the dialog and follow it by fixed waits. Those waits are tied to the
 * dialog's pacing, so a change to its fades or count-up has to be matched here.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/ChallengeCampaign.h"
#include "features/campaigns/DuvaVuVuAchievementListScript.h"
#include "features/campaigns/DuvaVuVuAchievementScript.h"
#include "features/campaigns/DuvaVuVuAchievementsDialog.h"
#include "features/campaigns/DuvaVuVuMOTD.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/DataNode.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "server/ServerAction.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelMVL.h"
#include "slots/games/ReelGame.h"
#include "tests/features/campaigns/ThemedLobbySteps.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

class ThemedAchievementsTest : public GameTest {
protected:
    /// Into the themed lobby, which fetches the machines' sidebar, and on into its first machine on the MVL panel.
    void enterFirstMachineWithMVLPanel()
    {
        // The tables go in before enterThemedLobby() starts the game, so that the whole session
        // runs with the level capped at 1.
        server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
        enterThemedLobby(*this);
        closeDialogs();
        // The overlay is chosen before the machine opens, and the panel is fetched only once the
        // machine is there.
        useMVLOverlay();
        openMachine("candy01");
        panel = SpinPanel::mvl();
    }

    // The balance as the client holds it. The first test compares it with the top bar's figure
    // and, at its end, with the server's own balance.
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    // Empty until enterFirstMachineWithMVLPanel() has run, and still to be checked for null after
    // it.
    Ref<SpinPanelMVL> panel;
};

TEST_F(ThemedAchievementsTest, TheSidebarFollowsTheSpinsAndAFirstTierMissionPaysClosesItselfAndAnnouncesTheNextGame)
{
    enterFirstMachineWithMVLPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->vozAchievements) << "The themed machine has its goals beside the reels.";
    // The rows are fetched once and kept, so the later wait for "1/10" also shows that the same
    // row is updated in place.
    const auto rows = panel->vozAchievements->sceneObject()->componentsInChildren<DuvaVuVuAchievementScript>();
    ASSERT_EQ(rows.count(), 1) << "A machine with one goal shows one row; the others hide.";
    EXPECT_EQ(rows[0]->descriptionLabel->text(), "Spin 10 times");
    EXPECT_EQ(rows[0]->activeLabel->text(), "0/10");
    spinALoss("candy01");
    // The answer comes later, so the label is polled rather than read straight after the request.
    CampaignDirector::getProgress(CampaignDirector::VOZ_CHALLENGES);
    waitFor("the progress", [&] { return rows[0]->activeLabel->text() == "1/10"; });
    // Beside the reels where the screen leaves room, above them where it does not; never over them.
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        // The layout gets a few frames to follow the new size before anything is measured.
        frames(3);
        screenshot("campaigns/voz_sidebar_mvl_" + std::to_string(size.width) + ".png");
        const Ref<SceneObject> sidebar = panel->vozAchievements->sceneObject();
        const auto goals = ThemedSidebarFit::screenRectOf(sidebar);
        const auto reels = ThemedSidebarFit::screenRectOf(ReelGame::activeGame()->sceneObject()->find("Frame/Rim"));
        ASSERT_TRUE(goals && reels);
        std::cerr << "GOALS " << goals->min().x << ".." << goals->max().x << " y " << goals->min().y << ".."
                  << goals->max().y << " REELS " << reels->min().x << ".." << reels->max().x << " y " << reels->min().y
                  << ".." << reels->max().y << "\n";
        // The rim around the reels is 33 units wide; the goals may touch its outer edge.
        const bool isBeside = goals->min().x >= reels->max().x - 10;
        // With reels ending at x 900, goals that start at 890 count as beside them. Goals that
        // start at 880 do not, and must then begin no lower than the reels' top edge, since y
        // grows upwards.
        EXPECT_TRUE(isBeside || goals->min().y >= reels->max().y) << "the goals lie over the reels";
        EXPECT_GE(goals->min().x, 0);
        EXPECT_LE(goals->max().x, size.width);
        EXPECT_LE(goals->max().y, size.height);
        EXPECT_EQ(isBeside, size.width == 1280) << "only the wide screen has room beside the reels";
        // The component's own account of where it put the goals must agree with the rectangles
        // measured above.
        EXPECT_EQ(sidebar->component<ThemedSidebarFit>()->isInTopBand(), !isBeside);
        EXPECT_GT(sidebar->component<ThemedSidebarFit>()->fitScale(), 0.95f) << "one goal all but fits the band";
    }

    // Its button shows the goals to look at, with nothing to pay.
    const int64_t before = credits();
    tap("Header/Button");
    waitForDialog("voz_achievements");
    const Ref<DuvaVuVuAchievementsDialog> look = Dialog::current().as<DuvaVuVuAchievementsDialog>();
    EXPECT_TRUE(look->closeButton->isActive());
    EXPECT_FALSE(look->jackpotParent->isActive());
    pressKey(KeyCode::Escape);
    // The reference turns empty once the dialog is destroyed, which is how its closing is noticed
    // here and again below.
    waitFor("the dialog to go", [&] { return !look; });
    EXPECT_EQ(credits(), before);

    // One spin was played before the resizing, so these eight bring the count to 9 of 10. The
    // tenth is started by a tap of its own, because the dialog opens on it.
    for (int spin = 1; spin < 9; ++spin)
        spinALoss("candy01");
    waitFor("the machine", isMachineIdle);
    server.force("candy01", "loss");
    tap("Go/Spin");
    waitForDialog("voz_achievements");
    const Ref<DuvaVuVuAchievementsDialog> done = Dialog::current().as<DuvaVuVuAchievementsDialog>();
    EXPECT_FALSE(done->closeButton->isActive()) << "A mission met closes by itself.";
    // Read while the dialog is still up, because the prize is paid as it closes. From here the
    // balance must rise by exactly 500,000; a second payment would make it 1,000,000.
    const int64_t atCompletion = credits();
    ASSERT_TRUE(done->rewardLabel && done->rewardLabel->sceneObject()->isActive())
        << "The credits that it pays are named.";
    EXPECT_EQ(done->rewardLabel->text(), "Goals met! 500,000 coins are yours");
    screenshot("campaigns/voz_achievements_done.png");
    // Short of the two-second wait on purpose: a dialog that closed too early would already be
    // gone at the next check.
    seconds(1.5);
    EXPECT_TRUE(done) << "It waits two seconds after its fade-in.";
    waitFor("the dialog to close itself", [&] { return !done; }, 5);
    EXPECT_EQ(credits(), atCompletion + 500000) << "Closing by itself pays the mission, once.";
    // The top bar counts the prize up in a few seconds, not in a minute and a half.
    const Ref<OverlayTop> bar = Overlay::instance()->top;
    EXPECT_TRUE(runUntil([&] { return bar->creditsDisplayAmount == credits(); }, 6))
        << "The top bar still shows " << bar->creditsDisplayAmount << " of " << credits();
    waitForDialog("game_unlocked_simple_zizu");
    EXPECT_TRUE(LobbyGame::find("cove01")->isUnlocked);
    closeDialogs();
    waitFor("the machine", isMachineIdle);
    spinALoss("candy01");
    // The two balances can be compared only when no action is pending, or one side could have
    // counted a spin that the other has not.
    waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
    seconds(1);
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(ThemedAchievementsTest, ATierWonRollsUpItsJackpotThenTheNextAndReturnsToTheThemedLobbyToCelebrateOnce)
{
    enterFirstMachineWithMVLPanel();
    const Shared<VOZCampaign> campaign = CampaignDirector::voz;
    ASSERT_TRUE(campaign);
    const Shared<Mission> tier = campaign->missions[1];
    // Opened directly with the second mission, so that no spins are needed to win a tier.
    DuvaVuVuAchievementsDialog::showDialog(tier, JSON::parse(R"({"event_index": 2})"), true, true);
    waitForDialog("voz_achievements");
    const Ref<DuvaVuVuAchievementsDialog> dialog = Dialog::current().as<DuvaVuVuAchievementsDialog>();
    // The default of true makes this strict, since false can then come only from a stored value.
    // The check at the end defaults to false for the same reason.
    EXPECT_FALSE(CustomPlayerData::getBool("voz_lobby_complete_seen", true));
    EXPECT_FALSE(dialog->closeButton->isActive());
    // The waits add up from the dialog's opening: the jackpot has replaced the goals at 4.5
    // seconds, is counted in full at 9.5, and the next tier's shows by 13.5.
    seconds(4.5);
    EXPECT_FALSE(dialog->achievementsParent->isActive()) << "The goals fade and give way to the jackpot.";
    EXPECT_TRUE(dialog->jackpotParent->isActive());
    screenshot("campaigns/voz_jackpot.png");
    const Ref<SceneObject> next = dialog->newJackpotLabel->sceneObject()->parent();
    EXPECT_FALSE(next->isActive()) << "The next tier's jackpot waits for this one's to be counted.";
    seconds(5);
    EXPECT_EQ(dialog->jackpotLabel->text(), "750,000");
    // Nothing was tapped, so the flag also goes up when the count runs to its end by itself.
    EXPECT_TRUE(dialog->didSkipJackpot);
    seconds(4);
    EXPECT_TRUE(next->isActive());
    EXPECT_EQ(dialog->newJackpotLabel->text(), CommonText::formatNumber(VOZCampaign::currentJackpot()));
    screenshot("campaigns/voz_next_jackpot.png");

    const int64_t before = credits();
    // Two closes in a row, with no frame between them, must pay 750,000 and not 1,500,000.
    dialog->closeClicked();
    dialog->closeClicked();
    EXPECT_EQ(credits(), before + 750000) << "Collected once.";
    waitFor("the themed lobby", [] { return VOZLobby::instance() && GameState::isMainLobby(); });
    waitForDialog("voz_achievements_updated");
    seconds(1);
    screenshot("campaigns/voz_achievements_updated.png");
    closeDialogs();
    waitFor("the celebration to end", [] { return VOZLobby::didFinishIntro; });
    EXPECT_TRUE(CustomPlayerData::getBool("voz_lobby_complete_seen", false)) << "It celebrates once.";
}

TEST_F(ThemedAchievementsTest, TheLastTiersJackpotNamesNoNextTierAndOffersTheCloseControl)
{
    enterFirstMachineWithMVLPanel();
    const Shared<VOZCampaign> campaign = CampaignDirector::voz;
    ASSERT_TRUE(campaign);
    const Shared<Mission> last = campaign->missions.back();
    DuvaVuVuAchievementsDialog::showDialog(last, JSON::parse(R"({"event_index": 4})"), true, true);
    waitForDialog("voz_achievements");
    const Ref<DuvaVuVuAchievementsDialog> dialog = Dialog::current().as<DuvaVuVuAchievementsDialog>();
    // With every tier won the campaign is over, so no further tier follows this jackpot.
    campaign->state = ChallengeCampaign::COMPLETE;
    // Longer than the 13.5 seconds after which the test above sees the next tier's jackpot, so a
    // label still hidden here has been withheld and is not merely late.
    seconds(14);
    EXPECT_TRUE(dialog->didSkipJackpot);
    EXPECT_TRUE(dialog->closeButton->isActive());
    const Ref<SceneObject> next = dialog->newJackpotLabel->sceneObject()->parent();
    EXPECT_FALSE(next->isActive()) << "No \"Next tier's jackpot\" without a tier to follow.";
    screenshot("campaigns/voz_last_jackpot.png");
}

TEST_F(ThemedAchievementsTest, TheMessageOfTheDayLeadsToTheThemedLobby)
{
    startToLobby();
    closeDialogs();
    // The message is asked for by its own key, "motd_new_voz", while the dialog that opens goes by
    // "voz_new_motd".
    DuvaVuVuMOTD::showDialog("motd_new_voz");
    waitForDialog("voz_new_motd");
    seconds(1);
    screenshot("campaigns/voz_motd.png");
    tap("Sizer/Ok");
    waitFor("the themed lobby", [] { return VOZLobby::instance() && VOZLobby::didFinishIntro; });
}

} // namespace
} // namespace casino
