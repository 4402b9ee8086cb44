#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/MissionReward.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesAction.h"
#include "features/campaigns/RobustChallengesComplete.h"
#include "features/campaigns/RobustChallengesMOTD.h"
#include "features/campaigns/RobustChallengesRewardIcon.h"
#include "features/campaigns/RobustChallengesTypeBlock.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/DataNode.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelMVL.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"

namespace casino {

namespace {

constexpr const char* texts = R"({
    "in_progress": {"title_text": "Orchard run", "description": "Meet every goal before the time runs out."},
    "complete": {"title_text": "Mission complete", "description": "Your prizes are ready.", "button_text": ""},
    "incomplete": {"title_text": "Time is up", "description": "Better luck next run."}})";

/// Two missions: two goals paying credits, experience and VIP points, then two goals paying credits and an unlock.
std::string campaignJson(int64_t endTime = 2'000'000'000)
{
    return std::string(R"({"experiment": "challenge_campaigns", "enabled": true, "start_time": 1, "end_time": )")
        + std::to_string(endTime) + R"(, "events": [
        {"dialogs": )"
        + texts + R"(, "rewards": [{"definition": "credits", "count": "25000"},
            {"definition": "xp", "count": "40"}, {"definition": "vip_point", "count": "3"}],
         "types": [{"definition": "spin", "count": 2, "games": "orchard01"}, {"definition": "spin", "count": 1}]},
        {"dialogs": )"
        + texts + R"(, "rewards": [{"definition": "credits", "count": "10000"},
            {"definition": "game_unlock", "games": "dodura01"}],
         "types": [{"definition": "spin", "count": 3, "games": "forest01"}, {"definition": "spin", "count": 5, "games": "orchard01"}]}]})";
}

/// The campaign as the login data would make it, with the server's progress already in.
Shared<RobustCampaign> installCampaign(const std::string& progress)
{
    const auto campaign = makeShared<RobustCampaign>();
    campaign->init(*JSON::parse(campaignJson()));
    CampaignDirector::campaigns.set(CampaignDirector::ROBUST_CHALLENGES, campaign);
    CampaignDirector::robust = campaign;
    campaign->onProgressUpdate(JSON::parse(progress));
    return campaign;
}

REGISTER_DIALOG_SAMPLE("robust_challenges_motd", [](GameTest&) {
    installCampaign(R"({"experiment": "challenge_campaigns", "event_index": 1, "types": [1, 4]})");
    RobustChallengesMOTD::showDialog("");
});

REGISTER_DIALOG_SAMPLE("robust_challenges_complete", [](GameTest&) {
    const Shared<RobustCampaign> campaign =
        installCampaign(R"({"experiment": "challenge_campaigns", "event_index": 1, "types": [0, 0]})");
    RobustChallengesComplete::showDialog(0, {0, 1}, campaign->missions[0]->rewards);
});

class RobustChallengesPlayTest : public GameTest {
public:
    void serveCampaign(const std::string& campaign)
    {
        server.overrideTables(DataNode::parse(
            R"({"settings": {"levels": {"max_level": 1}},
            "login": {"irka": {"challenge_voz": {"enabled": "false"}}, "challenges": [)"
            + campaign + "]}}"));
    }

    static List<std::string> rewardTexts(const List<Ref<RobustChallengesRewardIcon>>& icons)
    {
        List<std::string> found;
        for (const Ref<RobustChallengesRewardIcon>& icon : icons)
            found.push_back(icon->desc->text());
        return found;
    }

    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    /// In the lobby with nothing in front, the campaign installed at the first mission with the goals' progress given.
    Shared<RobustCampaign> campaignInTheLobby(const std::string& types)
    {
        startToLobby();
        closeDialogs();
        return installCampaign(R"({"experiment": "challenge_campaigns", "event_index": 1, "types": )" + types + "}");
    }

    /// Serves the campaign and, from the lobby, plays to the spin that meets its first mission.
    void spinToTheFirstMission()
    {
        serveCampaign(campaignJson());
        startToLobby();
        closeDialogs();
        spinTheFirstMissionsGoals();
    }

    /// Opens the campaign's machine, meets the first mission's first goal with a loss and starts the spin that meets
    /// the mission.
    void spinTheFirstMissionsGoals()
    {
        openMachine("orchard01");
        spinALoss("orchard01");
        waitFor("the machine", isMachineIdle);
        server.force("orchard01", "loss");
        tap("Go/Spin");
    }

    /// Plays the campaign's first mission to its end, and leaves its dialog open.
    void meetTheFirstMission()
    {
        spinToTheFirstMission();
        waitForDialog("robust_challenges_complete");
    }

    void expectNoNotice()
    {
        for (int i = 0; i < 3; ++i) {
            closeDialogs();
            EXPECT_FALSE(showsText("WELCOME BACK!")) << "A prize is named once, and only one left uncollected.";
            seconds(1);
        }
    }
};

TEST_F(RobustChallengesPlayTest, AMissionMetInPlayRevealsItsGoalsAndPrizesAndPaysWhatTheServerBooks)
{
    serveCampaign(campaignJson());
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    const Shared<RobustCampaign> campaign = CampaignDirector::robust;
    ASSERT_TRUE(RobustCampaign::hasActiveInstance());

    spinALoss("orchard01");
    EXPECT_EQ(campaign->currentMission()->numObjectivesCompleted(), 1) << "The goal of any spin is met at once.";
    const int vipBefore = SlotsPlayer::instance()->vipPoints;
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitForDialog("robust_challenges_complete");
    const Ref<RobustChallengesComplete> dialog = Dialog::current().as<RobustChallengesComplete>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->eventIndex, 0);
    EXPECT_EQ(dialog->typesCompleted, List<int>{0}) << "The announcement names the goal that the spin met.";
    EXPECT_EQ(dialog->buttonLabel->text(), "COLLECT") << "The mission's texts leave the button's own.";
    EXPECT_FALSE(isShown("Sizer/Collect")) << "Nothing is collected before the prizes show.";

    seconds(1.5);
    ASSERT_EQ(dialog->allBlocks.count(), 2);
    EXPECT_EQ(dialog->allBlocks[0]->backgroundSprite->spriteName(), "block_green");
    EXPECT_EQ(dialog->allBlocks[1]->backgroundSprite->spriteName(), "block_blue");
    EXPECT_TRUE(dialog->allBlocks[0]->gameIconRenderer->sceneObject()->isActive()) << "Its machine's picture.";
    EXPECT_TRUE(dialog->allBlocks[1]->logo->isActive()) << "A goal of any machine shows the logo.";
    EXPECT_LT(dialog->allBlocks[0]->transform()->localPosition().x, 0);
    EXPECT_GT(dialog->allBlocks[1]->transform()->localPosition().x, 0);
    screenshot("campaigns/robust_complete_goals.png");

    seconds(6);
    EXPECT_FALSE(dialog->allBlocks[0]->sceneObject()->isActive()) << "The prizes take the goals' place.";
    EXPECT_EQ(rewardTexts(dialog->allIcons), (List<std::string>{"25,000", "40 XP", "3 VIP points"}));
    EXPECT_EQ(dialog->allIcons[0]->icon->spriteName(), "reward_coin");
    EXPECT_TRUE(isShown("Sizer/Collect")) << "The button comes in with the prizes.";
    screenshot("campaigns/robust_complete_prizes.png");

    const int64_t before = credits();
    tap("Sizer/Collect");
    EXPECT_EQ(credits(), before + 25000);
    EXPECT_EQ(SlotsPlayer::instance()->vipPoints, vipBefore + 3);

    // Closing shows the next mission at once, from what is known.
    waitForDialog("robust_challenges_motd");
    const Ref<RobustChallengesMOTD> motd = Dialog::current().as<RobustChallengesMOTD>();
    ASSERT_TRUE(motd);
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "ORCHARD RUN");
    ASSERT_EQ(motd->allBlocks.count(), 2);
    EXPECT_EQ(motd->allBlocks[0]->gameKey, "forest01");
    EXPECT_EQ(motd->allBlocks[1]->progress->text(), "0/5");
    EXPECT_EQ(rewardTexts(motd->allRewards), (List<std::string>{"10,000", "UNLOCK"}));
    EXPECT_TRUE(motd->allRewards[1]->gameIconRenderer->sceneObject()->isActive());
    EXPECT_EQ(motd->imageUsedIndex, 4) << "The background, two machines, then the unlocked one.";
    EXPECT_TRUE(textOf("Sizer/Timer").starts_with("EXPIRES IN"));
    seconds(1);
    screenshot("campaigns/robust_motd.png");

    // Play takes the player towards the goal's machine, which first asks for the bet of its big slice.
    motd->allBlocks[0]->invokeClickAction();
    waitForDialog("big_slice_select_bet");
    closeDialogs();
    settle();
    EXPECT_EQ(credits(), server.credits());
}

// The spin that meets a mission ends once the mission's dialog has closed, so that no autospin's wager goes under it,
// where the spin ended before the dialog came and the next wager found the server's balance with the prize in it; and
// until the collect the balance that the client expects of the server leaves the booked prize out.
TEST_F(RobustChallengesPlayTest, APrizeBookedAtTheWinIsPaidOnceAtItsCollectAndNoSpinGoesBeforeIt)
{
    spinToTheFirstMission();
    waitFor("the reels to stop", [] { return SlotBaseGame::instance()->engine->isStopped(); });
    waitFor("the mission's dialog or the spin's end", [] { return Dialog::isShowing() || isMachineIdle(); });
    EXPECT_EQ(Dialog::currentTypeKey(), "robust_challenges_complete");
    EXPECT_EQ(server.credits(), credits() + 25000) << "The server books the mission's credits as it is met.";

    // Long enough for the dialog to offer its collect button.
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        ASSERT_TRUE(SlotBaseGame::instance()->isGameBusy()) << "The spin waits for the mission's dialog, at " << frame;
        if (!Server::waitingForActionsResponse)
            ASSERT_EQ(credits(), CreditLedger::expected()) << "The balances part at frame " << frame;
    }
    const int64_t beforeCollect = credits();
    tap("Sizer/Collect");
    EXPECT_EQ(credits(), beforeCollect + 25000) << "Collecting pays the prize, once.";
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        ASSERT_EQ(credits(), CreditLedger::expected())
            << "The balances part at frame " << frame << " after the collect";
    }
    closeDialogs();
    waitFor("the spin to end", isMachineIdle);
    spinALoss("orchard01");
    settle();
    EXPECT_EQ(credits(), server.credits());
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

// The message of the day that a session opened by its key is that session's: the next session's mission, met in play,
// shows its message without reporting the last session's message seen a second time.
TEST_F(RobustChallengesPlayTest, AMessageOpenedByItsKeyIsNotReportedSeenAgainByTheNextSessionsMission)
{
    serveCampaign(campaignJson());
    startToLobby();
    closeDialogs();
    RobustChallengesMOTD::showDialog("robust_challenges");
    waitForDialog("robust_challenges_motd");
    closeDialogs();
    settle();
    const auto reports = [this] {
        int count = 0;
        for (const DataNode& action : actionsOfType("motd_seen"))
            count += action["motd_key"].asString() == "robust_challenges";
        return count;
    };
    ASSERT_EQ(reports(), 1) << "The message opened by its key reports itself seen.";

    restart();
    closeDialogs();
    spinTheFirstMissionsGoals();
    waitForDialog("robust_challenges_complete");
    waitFor("the collect", [] { return isShown("Sizer/Collect"); }, 15);
    tap("Sizer/Collect");
    waitForDialog("robust_challenges_motd", 15);
    closeDialogs();
    settle();
    EXPECT_EQ(reports(), 1);
}

// The server pays a mission as it is met; a game closed on the mission's dialog comes back with the prize in its
// balance, so the next start names it, once, and one that was collected names nothing.
TEST_F(RobustChallengesPlayTest, AMissionsPrizeLeftOnItsDialogWhenTheGameClosesIsNamedOnceOnTheNextStart)
{
    meetTheFirstMission();
    const int64_t paid = server.credits();
    restart();
    EXPECT_EQ(credits(), paid) << "The balance holds the prize from the start, and only once.";
    waitForDialog("generic");
    EXPECT_TRUE(showsText("WELCOME BACK!"));
    EXPECT_TRUE(showsText("Mission complete – 25,000")) << textOf("Dialog");
    screenshot("campaigns/uncollected_prize_named.png");
    closeDialogs();
    restart();
    expectNoNotice();
    EXPECT_EQ(credits(), paid);
}

TEST_F(RobustChallengesPlayTest, AMissionsPrizeCollectedBeforeTheGameClosesIsNotNamedAgain)
{
    meetTheFirstMission();
    seconds(7);
    tap("Sizer/Collect");
    const int64_t paid = server.credits();
    restart();
    expectNoNotice();
    EXPECT_EQ(credits(), paid);
}

TEST_F(RobustChallengesPlayTest, AShowingKeepsItsOwnMissionWhenAnotherIsQueuedBehindIt)
{
    const Shared<RobustCampaign> campaign = campaignInTheLobby("[0, 0]");
    const int64_t start = credits();
    RobustChallengesComplete::showDialog(0, {0, 1}, campaign->missions[0]->rewards);
    RobustChallengesComplete::showDialog(1, {1}, campaign->missions[1]->rewards);

    for (const auto& [mission, paid] : {std::pair{0, 25000}, std::pair{1, 10000}}) {
        waitForDialog("robust_challenges_complete");
        const Ref<RobustChallengesComplete> dialog = Dialog::current().as<RobustChallengesComplete>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->eventIndex, mission);
        EXPECT_EQ(dialog->missionRewards.front()->value, std::to_string(paid));
        const int64_t before = credits();
        pressKey(KeyCode::Escape);
        pressKey(KeyCode::Escape);
        EXPECT_EQ(credits(), before + paid) << "Mission " << mission << " pays its own prizes, once.";
        waitFor("the dialog to go", [&] { return !dialog; });
    }
    closeDialogs();
    EXPECT_EQ(credits(), start + 35000);
}

// A mission that opens a machine announces it, and PLAY on the announcement leads to that machine: the next mission's
// message, which the mission's closing brings, waits for a later visit of the lobby rather than open on the way.
TEST_F(RobustChallengesPlayTest, PlayOnAMissionsNewMachineLeadsToItBeforeTheNextMissionsMessage)
{
    spinToTheFirstMission();
    waitForDialog("robust_challenges_complete");
    waitFor("the collect button", [] { return isShown("Sizer/Collect"); }, 20);
    // The collect's experience reaches a level that opens a machine, whose announcement the collect queues.
    tap("Sizer/Collect");
    GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), nullptr);
    waitForDialog("game_unlocked", 20);
    waitFor("the PLAY button", [] { return isShown("Sizer/Share"); }, 20);
    tap("Sizer/Share");

    List<std::string> opened;
    waitFor(
        "the new machine",
        [&] {
            const std::string key = Dialog::isShowing() ? Dialog::currentTypeKey() : "";
            if (!key.empty() && (opened.empty() || opened.back() != key))
                opened.push_back(key);
            if (key == MysteryGiftBaseSelectBetDialog::DIALOG_TYPE && !Dialog::isAnimating())
                tap("Sizer/Bets/Bet 1");
            return GameState::gameKey() == "reef01" && !Loading::isLoading() && isMachineIdle();
        },
        60);
    std::string way;
    for (const std::string& key : opened)
        way += key + " ";
    EXPECT_EQ(opened.indexOf("robust_challenges_motd"), -1) << "Opened on the way: " << way;

    Overlay::instance()->top->clickLobbyButton();
    waitForDialog("robust_challenges_motd", 60);
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "ORCHARD RUN") << "The next mission waits for the lobby.";
}

TEST_F(RobustChallengesPlayTest, AMachineMissingFromTheLobbyCostsOnlyItsPicture)
{
    const Shared<RobustCampaign> campaign = campaignInTheLobby("[0, 0]");
    campaign->missions[0]->objectives[0]->game = "nosuch01";
    expectError("Game nosuch01 doesn't exist!");
    RobustChallengesComplete::showDialog(0, {0}, campaign->missions[0]->rewards);
    waitForDialog("robust_challenges_complete");
    const Ref<RobustChallengesComplete> dialog = Dialog::current().as<RobustChallengesComplete>();
    seconds(1);
    ASSERT_EQ(dialog->allBlocks.count(), 2);
    EXPECT_TRUE(dialog->allBlocks[0]->logo->isActive());
    EXPECT_FALSE(dialog->allBlocks[0]->gameIconRenderer->sceneObject()->isActive());
    const int64_t before = credits();
    tap("Sizer/Collect");
    EXPECT_EQ(credits(), before + 25000);
}

TEST_F(RobustChallengesPlayTest, TheMessageShowsEachGoalsProgressAndEachPrizeByItsKind)
{
    const Shared<RobustCampaign> campaign = campaignInTheLobby("[3, 7]");
    campaign->missions[1]->objectives[0]->type = "credits";
    campaign->missions[1]->objectives[0]->amountNeeded = 9;
    campaign->missions[1]->objectives[1]->amountNeeded = 7;
    RobustChallengesMOTD::showDialog("");
    waitForDialog("robust_challenges_motd");
    const Ref<RobustChallengesMOTD> motd = Dialog::current().as<RobustChallengesMOTD>();
    ASSERT_EQ(motd->allBlocks.count(), 2);
    EXPECT_EQ(motd->allBlocks[0]->progress->text(), "33%");
    EXPECT_EQ(motd->allBlocks[1]->progress->text(), "7/7");
    EXPECT_TRUE(motd->allBlocks[1]->completionParent->isActive()) << "A goal reached shows done";
    EXPECT_FALSE(motd->allBlocks[1]->playButtonMessage->isActive()) << "and offers no play button.";
    EXPECT_EQ(motd->allBlocks[1]->backgroundSprite->spriteName(), "block_green");
    EXPECT_TRUE(motd->allBlocks[0]->playButtonMessage->isActive());

    const struct {
        const char* type;
        const char* value;
        const char* sprite;
        const char* text;
    } prizes[] = {
        {"credits", "1500", "reward_coin", "1,500"},
        {"xp", "40", "reward_xp", "40 XP"},
        {"vip_point", "1200", "reward_vip_point", "1,200 VIP points"},
        {"level", "1", "reward_levelup", "1 level up"},
        {"level", "3", "reward_levelup", "3 levels up"},
        {"game_unlock", "forest01", "reward_unlock_frame Stretchy", "UNLOCK"},
    };
    for (const auto& prize : prizes) {
        const Ref<RobustChallengesRewardIcon> icon =
            instantiate(Templates::load("kit/campaigns/robust_reward"))->component<RobustChallengesRewardIcon>();
        icon->setIcon(prize.type, prize.value, 1.5f);
        EXPECT_EQ(icon->icon->spriteName(), prize.sprite) << prize.type;
        EXPECT_EQ(icon->desc->text(), prize.text) << prize.type << " " << prize.value;
        destroy(icon->sceneObject());
    }
    const Ref<RobustChallengesRewardIcon> charm =
        instantiate(Templates::load("kit/campaigns/robust_reward"))->component<RobustChallengesRewardIcon>();
    charm->setIcon("charms", "charms", 1);
    EXPECT_FALSE(charm->icon->sceneObject()->isActive());
    EXPECT_EQ(charm->charmIcon->spriteName(), "charms");
    expectError("Robust Challenges: mystery doesn't exist!");
    charm->setIcon("mystery", "1", 1);
    EXPECT_EQ(charm->desc->text(), "Charm") << "An unknown prize keeps the last look.";
}

// The line under the prizes, the time left or the mission's end, stands whole inside the dialog's panel at either
// shape of screen: at 16:9 it sat on the panel's lower edge.
TEST_F(RobustChallengesPlayTest, TheTimeLeftAndTheMissionsEndStandInsideThePanel)
{
    startToLobby();
    closeDialogs();
    for (const auto& [progress, line] : {std::pair{R"({"event_index": 1, "types": [1, 4]})", "EXPIRES IN"},
             std::pair{R"({"event_index": 2, "types": []})", "CHALLENGE COMPLETE"}}) {
        SCOPED_TRACE(line);
        installCampaign(progress);
        // Each case comes as the next arrival's message, since an arrival shows one.
        ToDoList::beginArrival();
        RobustChallengesMOTD::showDialog("");
        waitForDialog("robust_challenges_motd");
        seconds(1);
        EXPECT_TRUE(textOf("Sizer/Timer").starts_with(line));
        for (const PixelSize size : {PixelSize{1600, 900}, PixelSize{1024, 768}}) {
            SCOPED_TRACE(size.width);
            Screen::setSize(size);
            frames(3);
            const std::optional<Bounds> caption = screenAreaOf(find("Sizer/Timer"));
            const std::optional<Bounds> panel = screenAreaOf(find("Sizer/Background"));
            const std::optional<Bounds> prizes = screenAreaOf(find("Sizer/Rewards"));
            ASSERT_TRUE(caption && panel && prizes);
            EXPECT_GE(caption->min().y, panel->min().y);
            EXPECT_LE(caption->max().y, prizes->min().y) << "and clear below the prizes";
            screenshot(
                std::string("campaigns/robust_motd_line_") + std::to_string(size.width) + "_" + line[0] + ".png");
        }
        Screen::setSize({1280, 720});
        closeDialogs();
    }
}

// A campaign on the calendar begins its next run while the game plays on. The message that the last run's end opens
// shows the new run's first mission afresh, counting down to the new run's end: it said "EXPIRES IN 00:00" over the
// new run's goals.
/// The campaign on the calendar in runs of ten minutes, the first of which ends a minute after the start.
class CalendarCampaignPlayTest : public RobustChallengesPlayTest {
public:
    static constexpr int64_t runSeconds = 600;
    const int64_t change = static_cast<int64_t>(unixStart) + 60;

    void serveTheCalendarsCampaign()
    {
        std::string campaign = campaignJson();
        campaign.replace(campaign.find("\"enabled\": true,"), 16, R"("enabled": true, "schedule": "challenges",)");
        serveCampaign(campaign);
        server.overrideTables(DataNode::parse(R"({"settings": {"calendar": {"enabled": true, "challenges": {"from": )"
            + std::to_string(change - runSeconds) + R"(, "rotation": [{"name": "challenge_campaigns", "seconds": )"
            + std::to_string(runSeconds) + "}]}}}}"));
    }

    /// From the lobby, the first run's goal begun or not, on to the second run, the server's clock passing the change
    /// as the game's does.
    Shared<RobustCampaign> playIntoTheNextRun(bool beginsAGoal)
    {
        serveTheCalendarsCampaign();
        startToLobby();
        closeDialogs();
        const Shared<RobustCampaign> robust = CampaignDirector::robust;
        if (!robust || robust->timerRange->endTimestamp != change) {
            ADD_FAILURE() << "The campaign's first run does not end at the change.";
            return robust;
        }
        if (beginsAGoal) {
            openMachine("orchard01");
            spinALoss("orchard01");
            settle();
            EXPECT_EQ(robust->currentMission()->objectives[0]->currentAmount, 1) << "a goal begun in the last run";
        }
        waitFor("the last run's last seconds", [&] { return GameTimer::currentTime() >= change - 2; }, 90);
        server.advanceClock(change + 1 - static_cast<int64_t>(unixStart));
        return robust;
    }
};

TEST_F(CalendarCampaignPlayTest, TheNextRunsMissionsCountDownToTheirOwnEnd)
{
    const Shared<RobustCampaign> robust = playIntoTheNextRun(true);
    ASSERT_TRUE(robust);
    // The last run's loss is told first.
    waitForDialog("robust_challenges_ended", 10);
    closeTopDialog();
    waitForDialog("robust_challenges_motd", 10);
    seconds(1);
    EXPECT_EQ(robust->timerRange->startTimestamp, change);
    EXPECT_EQ(robust->timerRange->endTimestamp, change + runSeconds);
    EXPECT_TRUE(robust->isActive());
    const std::string timer = textOf("Sizer/Timer");
    EXPECT_TRUE(timer.starts_with("EXPIRES IN 09:")) << timer;
    const Ref<RobustChallengesMOTD> motd = Dialog::current().as<RobustChallengesMOTD>();
    ASSERT_EQ(motd->allBlocks.count(), 2);
    EXPECT_EQ(motd->allBlocks[0]->progress->text(), "0/2") << "the new run starts its first mission afresh";
    EXPECT_EQ(motd->allBlocks[1]->progress->text(), "0/1");
    screenshot("campaigns/robust_next_run.png");
}

// A run of the calendar that ends with its missions begun and not done is lost: the player is told once, the notice
// says so to the server, and the next start does not tell it again. A run whose missions were never begun is not.
TEST_F(CalendarCampaignPlayTest, ARunThatEndsWithItsMissionsBegunIsToldOnceAsLost)
{
    playIntoTheNextRun(true);
    waitForDialog("robust_challenges_ended", 20);
    seconds(1);
    screenshot("campaigns/robust_calendar_run_lost.png");
    settle();
    const List<DataNode> seen = actionsOfType("challenge_campaign_lost_seen");
    ASSERT_EQ(seen.count(), 1);
    EXPECT_EQ(seen[0]["event"].asString(), "challenge_campaigns-" + std::to_string(change));
    closeDialogs();

    restart();
    closeDialogs();
    seconds(2);
    EXPECT_EQ(actionsOfType("challenge_campaign_lost_seen").count(), 1) << "Seen once, it is not told again.";
}

TEST_F(CalendarCampaignPlayTest, ARunWhoseMissionsWereNeverBegunIsNotToldAsLost)
{
    playIntoTheNextRun(false);
    for (int step = 0; step < 30; ++step) {
        seconds(0.5);
        ASSERT_NE(Dialog::currentTypeKey(), "robust_challenges_ended");
        if (Dialog::isShowing() && !Dialog::isAnimating())
            closeTopDialog();
    }
    EXPECT_TRUE(actionsOfType("challenge_campaign_lost_seen").empty());
}

TEST_F(RobustChallengesPlayTest, TheActionsSayWhichCampaignAndWhichLossTheyMean)
{
    startToLobby();
    settle();
    RobustChallengesAction::getRobustChallengesProgressUpdateInfo("");
    RobustChallengesAction::sendLostSeenResponse("");
    RobustChallengesAction::getRobustChallengesProgressUpdateInfo("challenge_voz");
    settle();
    const List<DataNode> progress = actionsOfType("challenge_campaign_progress");
    ASSERT_GE(progress.count(), 2);
    EXPECT_TRUE(progress[progress.count() - 2].get("experiment").isNull()) << "An empty id asks for every campaign.";
    EXPECT_EQ(progress.back()["experiment"].asString(), "challenge_voz");
    const List<DataNode> lost = actionsOfType("challenge_campaign_lost_seen");
    ASSERT_EQ(lost.count(), 1);
    EXPECT_TRUE(lost[0].get("event").isString()) << "A lost event without an id is answered with an empty one.";
    EXPECT_EQ(lost[0]["event"].asString(), "");
}

TEST_F(RobustChallengesPlayTest, ALostCampaignIsToldOnceAndAcknowledged)
{
    serveCampaign(campaignJson(static_cast<int64_t>(unixStart) - 10));
    startToLobby();
    waitForDialog("robust_challenges_ended");
    seconds(1);
    screenshot("campaigns/robust_ended.png");
    settle();
    const List<DataNode> seen = actionsOfType("challenge_campaign_lost_seen");
    ASSERT_EQ(seen.count(), 1) << "The dialog acknowledges the loss as it opens.";
    EXPECT_EQ(
        seen[0]["event"].asString(), "challenge_campaigns-" + std::to_string(static_cast<int64_t>(unixStart) - 10));
    tap("Sizer/Ok");
    EXPECT_FALSE(RobustCampaign::hasActiveInstance());

    restart();
    closeDialogs();
    seconds(2);
    EXPECT_EQ(actionsOfType("challenge_campaign_lost_seen").count(), 1) << "Seen once, it is not told again.";
}

TEST_F(RobustChallengesPlayTest, OnTheMVLPanelAMetGoalRaisesTheToastAndTheIconOpensTheMission)
{
    serveCampaign(campaignJson());
    startToLobby();
    closeDialogs();
    useMVLOverlay();
    openMachine("orchard01");
    const Ref<SpinPanelMVL> panel = SpinPanel::mvl();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(isShown("Normal/Challenges"));
    EXPECT_EQ(textOf("Challenges/Progress"), "0/2");

    spinALoss("orchard01");
    seconds(2.6);
    EXPECT_TRUE(isShown("Challenges/Done")) << "The goal met shows the spin panel's toast.";
    EXPECT_EQ(textOf("Win/Box"), "GOAL COMPLETE");
    screenshot("campaigns/robust_toast_mvl.png");
    seconds(4);
    EXPECT_EQ(textOf("Challenges/Progress"), "1/2");

    tap("Normal/Challenges");
    waitForDialog("robust_challenges_motd");
    EXPECT_EQ(Dialog::current().as<RobustChallengesMOTD>()->allBlocks.count(), 2);
}

} // namespace

} // namespace casino
