/*
 * Serves a daily challenge of three spins through overridden tables and follows it from its
 * announcement to its award or its end. The tables must be in place before startToLobby, which is
 * when the client reads them; spins in the challenge's machine then raise the player's count until
 * the third queues the award dialog. The server books the award at the win and the client pays it
 * as the dialog closes, so several tests look at the gap between the two balances and at its
 * closing. Others set DailyChallenge's static fields by hand, or build dialog components straight
 * from their templates, to reach states without playing up to them.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/DailyChallengeCreditGrant.h"
#include "features/campaigns/DailyChallengeMOTD.h"
#include "features/campaigns/DailyChallengeOver.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "lobby/overlay/Overlay.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelMVL.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/BookedPrize.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

// The sample fills the shared static state itself and calls showDialogHelper, so it needs neither
// served tables nor a played spin. One collected against a target of 3 gives the meter a partly
// filled state.
REGISTER_DIALOG_SAMPLE("daily_challenge_motd", [](GameTest&) {
    DailyChallenge::timerRange = GameTimerRange::createWithTimeRemaining(3600);
    DailyChallenge::gameKey = "orchard01";
    DailyChallenge::mainTextMOTD = "Spin 3 times in Orchard Riches!";
    DailyChallenge::awardType = "credits";
    DailyChallenge::awardAmount = 50000;
    DailyChallenge::challengeTask = "spin";
    DailyChallenge::challengeProgressTarget = 3;
    SlotsPlayer::instance()->questCollectibles = 1;
    DailyChallengeMOTD::showDialogHelper("");
});

/// A lite challenge of three spins in the orchard for 50,000 credits, running for an hour, or a minute.
std::string challengeTables(
    int64_t start, int64_t end, const std::string& award = R"("award_type": "credits", "award_amount": 50000)")
{
    // The times and the award are spliced into the text as they stand. The award must therefore be
    // bare key and value pairs without braces or a closing comma, since the text around it
    // supplies both. The {0} in event_motd is left for the client, which puts the target of 3
    // there.
    return R"({"settings": {"levels": {"max_level": 1}},
        "live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": "daily_challenge", "QUESTS_ACTIVE_QUEST_START_DATE": )"
        + std::to_string(start) + R"(, "QUESTS_ACTIVE_QUEST_END_DATE": )" + std::to_string(end) + R"(},
        "login": {"irka": {"quest_daily_challenge_lite2": {"enabled": "true", "event_motd_footer": "Biggest win counts!"}},
            "quests": {"daily_challenge": {"quest_daily_challenge_lite2": {"game_key": "orchard01",
                "challenge_task": "spin", "challenge_amount": 3, )"
        + award + R"(, "event_motd": "Spin {0} times in Orchard Riches!",
                "event_achieved": "You beat the day's challenge!", "event_over": "The day's challenge is over."}}}}})";
}

class DailyChallengePlayTest : public GameTest {
public:
    // The start lies 100 seconds back, so the challenge is already running when the client
    // arrives. The end is a fixed moment counted from the test's start, so time spent on the way
    // to the lobby comes off it. Call this before startToLobby.
    void serveChallenge(int64_t seconds, const std::string& award = R"("award_type": "credits", "award_amount": 50000)")
    {
        const auto now = static_cast<int64_t>(unixStart);
        server.overrideTables(DataNode::parse(challengeTables(now - 100, now + seconds, award)));
    }

    // Plays a single spin, so the caller must already stand in the machine with the count one
    // short of the target: with a target of 3, after two spins.
    void spinUntilTheAward()
    {
        waitFor("the machine", isMachineIdle);
        server.force("orchard01", "loss");
        tap("Go/Spin");
        waitForDialog("daily_challenge_credit_grant");
    }

    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
    // The challenge keeps its count in the player's questCollectibles, which is why the sample
    // above sets that field.
    static int progress() { return SlotsPlayer::instance()->questCollectibles; }
};

TEST_F(DailyChallengePlayTest, SpinsInTheMachineCountAndTheAwardPaysOnceWhatTheServerBooks)
{
    serveChallenge(3600);
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(DailyChallenge::isActive());
    EXPECT_EQ(DailyChallenge::gameKey, "orchard01");
    EXPECT_EQ(DailyChallenge::mainTextMOTD, "Spin 3 times in Orchard Riches!") << "The target fills the text.";
    EXPECT_TRUE(DoSomething::getIsValidToSurface("daily_challenge"));

    // The message waits for the server's count.
    DailyChallengeMOTD::showDialog("");
    EXPECT_FALSE(Dialog::isShowing());
    waitForDialog("daily_challenge_motd");
    // The server's answer is kept once it has come, and its arrival is what let the message open.
    EXPECT_NE(DailyChallenge::cachedProgressJson, nullptr);
    EXPECT_EQ(textOf("Sizer/Body"), "Spin 3 times in Orchard Riches!");
    EXPECT_EQ(textOf("Sizer/Reward"), "Reward: 50,000 COINS");
    EXPECT_EQ(textOf("Sizer/Meter/Label"), "0/3");
    // The footer stays hidden although the served tables carry a text for it.
    EXPECT_FALSE(isShown("Sizer/Footer"));
    EXPECT_TRUE(textOf("Sizer/Timer").starts_with("Expires in"));
    seconds(1);
    screenshot("campaigns/daily_challenge_motd.png");
    settle();
    // The seen mark is a time, and one at or after the challenge's start means this challenge has
    // been announced. An older mark would belong to an earlier one.
    EXPECT_GE(DailyChallenge::lastSeenAnnouncementDialog, DailyChallenge::timerRange->startTimestamp);
    // The list must hold something before its last entry is read below.
    ASSERT_FALSE(actionsOfType("save_mytimestamp").empty());
    EXPECT_EQ(
        actionsOfType("save_mytimestamp").back()["mytimestamp_key"].asString(), "daily_challenge_announcement_seen");

    tap("Sizer/Begin");
    waitFor("the challenge's machine", [] { return GameState::gameKey() == "orchard01" && isMachineIdle(); });
    // Two losses leave the count one short, so that the spin in spinUntilTheAward is the winning
    // one.
    spinALoss("orchard01");
    spinALoss("orchard01");
    EXPECT_EQ(progress(), 2) << "Each spin in the machine counts at once.";

    spinUntilTheAward();
    // Taken with the award dialog already up, so the difference measured later is the award alone,
    // without the wagers of the three spins.
    const int64_t before = credits();
    EXPECT_FALSE(DailyChallenge::isActive()) << "Once won, nothing offers it.";
    EXPECT_TRUE(CustomPlayerData::getBool("daily_challenge_did_win"));
    EXPECT_EQ(textOf("Sizer/Amount"), "50,000");
    EXPECT_EQ(textOf("Sizer/Type"), "Coins awarded");
    EXPECT_EQ(textOf("Sizer/Body"), "You beat the day's challenge!");
    seconds(1);
    screenshot("campaigns/daily_challenge_award.png");

    // The same event again queues no second award.
    Server::dispatchEvents(
        {JSON::parse(R"({"type": "quest_milestone_reward", "reward_type": "credits", "credits": 50000})")});
    // Two presses in a row try to close the dialog twice; the balance must still rise by 50,000
    // and not by 100,000.
    pressKey(KeyCode::Escape);
    pressKey(KeyCode::Escape);
    EXPECT_EQ(credits(), before + 50000);
    waitFor("the award to go", [] { return !Dialog::isShowing(); });
    // A second award, had the repeated event queued one, would have time to open here.
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_FALSE(ToDoList::isDialogQueued("daily_challenge_credit_grant"));
    waitFor("the machine", isMachineIdle);
    // One more spin sends a wager after the award, and the balances must still agree when
    // everything has been answered.
    spinALoss("orchard01");
    settle();
    EXPECT_EQ(credits(), server.credits());
}

// The server books the award as the challenge is won, and the player collects it when its dialog closes: a wager that
// goes between, an autospin's, finds the balances agreeing, and the close pays the award once.
TEST_F(DailyChallengePlayTest, TheAwardBookedAtTheWinIsPaidOnceThoughASpinGoesBeforeItsCollect)
{
    serveChallenge(3600);
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    spinALoss("orchard01");
    spinALoss("orchard01");
    spinUntilTheAward();
    // Both halves matter: the reels must have stopped, and the server's answer must be in, before
    // the two balances can be compared.
    waitFor("the spin to end",
        [] { return SlotBaseGame::instance()->engine->isStopped() && !Server::waitingForActionsResponse; });
    // The client is behind by exactly the award until the dialog closes. If it holds 1,000,000
    // here, the server holds 1,050,000.
    EXPECT_EQ(server.credits(), credits() + 50000) << "The server books the award as it is won.";

    server.force("orchard01", "loss");
    // The helper gets a step that runs one frame at a time. A fatal failure inside it would
    // otherwise return only from the helper, so this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(wagerWhileABookedPrizeWaits([this] { frames(1); }));
    // Taken after the wager, so that its cost does not mix with the award.
    const int64_t beforeCollect = credits();
    pressKey(KeyCode::Escape);
    // Waits for this type of dialog to go rather than for no dialog at all, since another may open
    // after it.
    waitFor("the award to go", [] { return Dialog::currentTypeKey() != "daily_challenge_credit_grant"; });
    EXPECT_EQ(credits(), beforeCollect + 50000) << "Closing pays the award, once.";
    EXPECT_EQ(credits(), CreditLedger::expected());
    closeDialogs();
    spinALoss("orchard01");
    settle();
    EXPECT_EQ(credits(), server.credits());
    // Equal balances at the end could also come from a correction on the way, so the log is
    // searched for one.
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

// A challenge won in a run of autospins lets the run go on to its end, and then shows its award, which pays it once;
// the award stood before the reels with the run waiting behind it.
TEST_F(DailyChallengePlayTest, AnAwardWonDuringAutospinsWaitsForTheRunsEndAndIsPaidOnce)
{
    serveChallenge(3600);
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    startTenAutospins();
    // The dialog comes after the whole run, so the wait gets a far longer limit than usual.
    waitForDialog("daily_challenge_credit_grant", 300);
    // Counts the spins the client sent. The third one wins the challenge, so a count of 3 would
    // mean the award cut the run short.
    const auto spins = [this] { return actionsOfType("slots_spin15").count(); };
    EXPECT_EQ(spins(), 10) << "The award stopped the run.";
    EXPECT_FALSE(SlotBaseGame::instance()->hasAutoSpinsRemaining());
    closeDialogs();
    // The balance also moves with the wins and wagers of the run, so the payment is counted in the
    // log by its reason and amount instead.
    int paid = 0;
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        paid += entry.reason == "daily challenge win" && entry.transaction == 50000 ? 1 : 0;
    EXPECT_EQ(paid, 1) << "It pays the award, once.";
    waitFor("the machine", isMachineIdle, 120);
    settle();
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(DailyChallengePlayTest, EachAwardKindIsShownAndCreditedByItsOwnRule)
{
    startToLobby();
    closeDialogs();
    // Each row gives the event, the amount the dialog shows and what credits and experience gain.
    // The first row also carries credits and VIP points to show that the reward type picks the
    // field: of 1, 44 and 88 just the 44 is paid, as experience.
    const struct {
        const char* award;
        const char* amount;
        int64_t credits;
        int64_t xp;
    } awards[] = {
        {R"({"reward_type": "xp", "credits": "1", "xp_points": "44", "vip_points": "88"})", "44", 0, 44},
        {R"({"reward_type": "coin_reward", "credits": "3000"})", "3,000", 3000, 0},
        {R"({"reward_type": "big_win", "credits": "7000"})", "7,000", 7000, 0},
        {R"({"reward_type": "vip", "vip_points": "5"})", "5", 0, 0},
    };
    for (const auto& award : awards) {
        const int64_t before = credits();
        // All three balances are read before each award, so a payment into the wrong one shows up
        // too.
        const int64_t xpBefore = SlotsPlayer::instance()->xp->amount;
        const int vipBefore = SlotsPlayer::instance()->vipPoints;
        DailyChallengeCreditGrant::showDialog(JSON::parse(award.award));
        waitForDialog("daily_challenge_credit_grant");
        EXPECT_EQ(textOf("Sizer/Amount"), award.amount) << award.award;
        tap("Sizer/Close");
        waitFor("the award to go", [] { return !Dialog::isShowing(); });
        EXPECT_EQ(credits(), before + award.credits) << award.award;
        EXPECT_EQ(SlotsPlayer::instance()->xp->amount, xpBefore + award.xp) << award.award;
        // The table has no column for VIP points; the row whose amount reads 5 is the one that
        // adds them, and the others must leave them alone.
        EXPECT_EQ(SlotsPlayer::instance()->vipPoints, vipBefore + (std::string(award.amount) == "5" ? 5 : 0));
    }
    // The error is announced before the call that raises it. An event without a reward type still
    // opens the dialog, which shows the message in place of an amount and pays nothing.
    expectError("DailyChallengeCreditGrant dialog: unknown reward type: 'missing reward_type'");
    const int64_t before = credits();
    DailyChallengeCreditGrant::showDialog(JSON::parse("{}"));
    waitForDialog("daily_challenge_credit_grant");
    EXPECT_EQ(textOf("Sizer/Amount"), "unknown reward type: 'missing reward_type'");
    tap("Sizer/Ok");
    waitFor("the award to go", [] { return !Dialog::isShowing(); });
    EXPECT_EQ(credits(), before);
}

TEST_F(DailyChallengePlayTest, AnUnfinishedEndShowsTheOverDialogOnceAcrossSessions)
{
    // A minute is long enough to see the announcement and play one spin, and short enough to wait
    // out.
    serveChallenge(60);
    startToLobby();
    closeDialogs();
    DailyChallengeMOTD::showDialog("");
    waitForDialog("daily_challenge_motd");
    // The announcement is closed without its Begin button, and the machine is opened on its own.
    tap("Sizer/Close");
    openMachine("orchard01");
    spinALoss("orchard01");
    EXPECT_FALSE(DailyChallenge::checkExpired()) << "Not before the end.";

    // The limit is longer than the challenge's 60 seconds, so the end falls within it.
    waitFor("the challenge's end", [] { return !DailyChallenge::challengeActive(); }, 90);
    EXPECT_TRUE(DailyChallenge::checkExpired());
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "loss");
    // The end alone opens nothing in this machine; the over dialog is awaited after the next spin.
    tap("Go/Spin");
    waitForDialog("daily_challenge_over");
    EXPECT_EQ(textOf("Sizer/Instruction"), "The day's challenge is over.");
    seconds(1);
    screenshot("campaigns/daily_challenge_over.png");
    // While the dialog is unseen checkExpired answers true. Showing it sets the mark, and from
    // then on the answer is false.
    EXPECT_FALSE(DailyChallenge::checkExpired()) << "Seen once it has faded in.";
    tap("Sizer/Ok");
    // The mark must reach the server before the restart, because the new session learns of it from
    // there.
    settle();

    restart();
    closeDialogs();
    seconds(2);
    EXPECT_FALSE(ToDoList::isDialogQueued("daily_challenge_over"));
    EXPECT_FALSE(DailyChallenge::checkExpired()) << "The server keeps the mark.";
}

TEST_F(DailyChallengePlayTest, TheLiteFormWithoutItsSectionStaysOffAndTheMVLIconFollowsTheChallenge)
{
    const auto now = static_cast<int64_t>(unixStart);
    // The quest is named as active and the lite form is enabled, but the login data has no quests
    // section to describe the challenge.
    server.overrideTables(DataNode::parse(R"({"live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": "daily_challenge",
        "QUESTS_ACTIVE_QUEST_START_DATE": 1, "QUESTS_ACTIVE_QUEST_END_DATE": )"
        + std::to_string(now + 3600)
        + R"(}, "login": {"irka": {"quest_daily_challenge_lite2": {"enabled": "true"}}}})"));
    expectError("Can't find quests.daily_challenge in JSON");
    startToLobby();
    // The quest object is created all the same, while the missing section leaves it without a time
    // range, and so inactive.
    EXPECT_TRUE(Quest::activeQuest.as<DailyChallenge>());
    EXPECT_FALSE(DailyChallenge::isActive());
    EXPECT_FALSE(DailyChallenge::timerRange);
    EXPECT_FALSE(DoSomething::getIsValidToSurface("daily_challenge"));
    closeDialogs();

    // Given a running challenge, the MVL panel shows its icon in the machine and opens the message from it.
    DailyChallenge::didWin = false;
    DailyChallenge::timerRange = GameTimerRange::createWithTimeRemaining(3600);
    DailyChallenge::gameKey = "orchard01";
    DailyChallenge::challengeTask = "spin";
    DailyChallenge::challengeProgressTarget = 3;
    // The overlay is chosen before the machine opens, so that the machine comes up with the MVL
    // panel.
    useMVLOverlay();
    openMachine("orchard01");
    EXPECT_TRUE(isShown("Normal/Daily Challenge"));
    screenshot("campaigns/daily_challenge_icon_mvl.png");
    expectError("json is null");
    tap("Normal/Daily Challenge");
    waitForDialog("daily_challenge_motd");
    tap("Sizer/Close");
    // Changing the flag by itself must hide the icon within a few frames, with no dialog or reload
    // to refresh the panel.
    DailyChallenge::didWin = true;
    seconds(0.1);
    EXPECT_FALSE(isShown("Normal/Daily Challenge")) << "The icon goes with the challenge.";
}

TEST_F(DailyChallengePlayTest, TheMVLDialogsSayWhatToDoWhere)
{
    startToLobby();
    closeDialogs();
    DailyChallenge::timerRange = GameTimerRange::createWithTimeRemaining(3600);
    DailyChallenge::challengeProgressTarget = 3;
    DailyChallenge::gameName = "Orchard Riches";
    // The component is built from its template and driven by hand, outside the dialog queue. Its
    // arguments must be set before init, which fills the labels checked below.
    const Ref<DailyChallengeMOTDMVL> motd =
        instantiate(Templates::load("Templates/Dialogs/Campaigns/Daily Challenge MOTD MVL"))
            ->component<DailyChallengeMOTDMVL>();
    motd->setArgs(Dict::create());
    motd->init();
    EXPECT_EQ(motd->bodyMessageLabel->text(),
        "Spin 3 times in Orchard Riches before the day is out to win the challenge's award.");
    EXPECT_EQ(motd->buttonLabel->text(), "PLAY NOW!");
    // No frame is run between init and this comparison, so both texts describe the same moment.
    EXPECT_EQ(motd->timerLabel->text(), DailyChallenge::timerRange->timeRemainingFormatted());
    destroy(motd->sceneObject());

    const Ref<DailyChallengeCreditGrantMVL> grant =
        instantiate(Templates::load("Templates/Dialogs/Campaigns/Daily Challenge Credit Grant MVL"))
            ->component<DailyChallengeCreditGrantMVL>();
    // The award's event travels in the arguments under D::DATA, and init reads the credits from it
    // into winCredits.
    grant->setArgs(Dict::create(D::DATA, JSON::parse(R"({"reward_type": "credits", "credits": 1200})")));
    grant->init();
    EXPECT_EQ(grant->bodyMessageLabel->text(), "You spun 3 times in Orchard Riches and won the day's challenge!");
    EXPECT_EQ(grant->winCredits, 1200);
    destroy(grant->sceneObject());
}

} // namespace

} // namespace casino
