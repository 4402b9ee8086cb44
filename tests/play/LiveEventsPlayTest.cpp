#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/motd/MOTDTokens.h"
#include "features/quests/PathToRiches.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "tests/support/BookedPrize.h"
#include "tests/support/DialogSamples.h"

namespace casino {

// The message is made for the game first; it is then shown under a key built as new_game_ followed
// by the game's key.
REGISTER_DIALOG_SAMPLE("motd", [](GameTest&) {
    MOTDDialogData::setNewGameMOTD("orchard01");
    MOTDFramework::showMOTD("new_game_orchard01");
});

namespace {

class LiveEventsPlayTest : public GameTest {
public:
    // Call this before startToLobby(), so that the login already brings the overridden tables.
    void serve(const std::string& tables) { server.overrideTables(DataNode::parse(tables)); }

    void spinOnce() { spinALoss("orchard01"); }

    static void receive(const std::string& event) { Server::dispatchEvents({JSON::parse(event)}); }

    /// A spin that completes a mission, whose dialog and the message after it are closed.
    void spinThroughCompletion()
    {
        waitFor("the machine", isMachineIdle);
        server.force("orchard01", "loss");
        tap("Go/Spin");
        waitFor("the completion", [] { return Dialog::currentTypeKey() == "robust_challenges_complete"; });
        waitUntilIdle();
    }
};

TEST_F(LiveEventsPlayTest, ANewGameMessageOpensItsGameAndStaysSeen)
{
    // Holding the levels at 1 keeps a level-up dialog from joining the ones that this test looks
    // for.
    serve(R"({"settings": {"levels": {"max_level": 1}}, "lobby": {"new_game_motd": "orchard01"}})");
    startToLobby();
    EXPECT_FALSE(Dialog::isShowing()) << "Nothing surfaces before the first spin.";
    openMachine("orchard01");
    spinOnce();
    // A guest's invitation to log in would take the message's place.
    Settings::setInt("hasShownLoginDialog", 1);

    restart();
    // Waiting for the opening animation to end as well lets the later tap land on a dialog at
    // rest.
    waitFor("the message", [] { return Dialog::currentTypeKey() == "motd" && !Dialog::isAnimating(); });
    seconds(1);
    screenshot("motd_new_game.png");
    tap("Option1");
    waitFor("the machine", [] { return GameState::gameKey() == "orchard01" && SlotBaseGame::instance(); });

    // The message was seen in the last session. An absence cannot be waited for, so a few seconds
    // give it the chance to appear wrongly.
    restart();
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), "motd");
}

TEST_F(LiveEventsPlayTest, MessagesKeepToTheirOrderAndLimitAndTheServerDropsOneThatWasSeen)
{
    // A message that is eligible at any time and, instead of opening a dialog, only marks itself
    // seen, so nothing has to be closed between one message and the next.
    struct Eligible : MOTDDialogData {
        bool shouldShow() const override { return true; }
        void show() override { markSeen(); }
    };
    // The list is deliberately out of order: sorted by sort_index it reads a, b, c, not c, a, b.
    serve(R"({"global": {"new_game_dialogues": [
        {"key_name": "c", "sort_index": 3}, {"key_name": "a", "sort_index": 1}, {"key_name": "b", "sort_index": 2}]}})");
    startToLobby();
    for (const char* key : {"a", "b", "c"}) {
        const auto message = makeShared<Eligible>();
        message->keyName = key;
        message->shouldShowAppEntry = true;
        MOTDDialogData::addMotdData(key, message);
    }
    // The showing takes a and b, the two lowest indexes, and marks them seen. The pause gives
    // those reports time to reach the server before the restart.
    MOTDFramework::showGlobalMOTD(MOTDFramework::SURFACE_POINT::APP_ENTRY);
    seconds(3);
    restart();
    // With a and b dropped from the new login's list, c is all that is left to queue.
    EXPECT_EQ(MOTDFramework::sortedMOTDQueue, List<std::string>{"c"});
}

TEST_F(LiveEventsPlayTest, APopcornSaleMessageOpensTheSaleAtAppEntryUntilItsViewsAreSpent)
{
    serve(R"({"live_data": {"MOTD_LIMIT_SALE_SESSION": 1},
        "login": {"braq": {"1": {"61": {"enabled": true}}}},
        "global": {"new_game_dialogues": [{"key_name": "popcorn_sale", "show_location_entry": true,
            "show_device_android": true, "sku_id": 6, "max_views": 2}]}})");
    startToLobby();
    openMachine("orchard01");
    spinOnce();
    Settings::setInt("hasShownLoginDialog", 1);
    // Reads the count that the server holds, not the client's, because that is what the next login
    // goes by.
    const auto views = [this] {
        int count = 0;
        server.withPlayer(
            [&](standin::Player& player) { count = player.state("motd_views").get("popcorn_sale").asInt(); });
        return count;
    };

    // The count must equal the session's number after closing: 1 after the first start, 2 after
    // the second, which spends max_views.
    for (int session = 1; session <= 2; ++session) {
        restart();
        waitForDialog("popcorn_sale");
        screenshot("popcorn_sale_entry.png");
        closeDialogs();
        settle();
        EXPECT_EQ(views(), session);
    }
    restart();
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), "popcorn_sale") << "Two views were all that the message allows.";
}

TEST_F(LiveEventsPlayTest, TokensAndActionStringsAreJudged)
{
    startToLobby();
    // A range includes both its ends, its brackets are optional, and a token that is not known,
    // such as -x, does not block a message.
    for (const char* token : {"-level", "-level[1:5]", "-viplevel0:0", "-idfa0", "-freeplayer", "-timestart2001", "-x"})
        EXPECT_TRUE(MOTDTokens::passes(token)) << token;
    // The player passes 1:5 but fails 2:5, so stands at level 1; -level1 fails all the same, for
    // want of a range.
    for (const char* token :
        {"-level2:5", "-level1", "-idfa1", "-paidplayer", "-timeend[2001]", "-minversion999999999"})
        EXPECT_FALSE(MOTDTokens::passes(token)) << token;
    // An empty action is valid, case and outer spaces in the argument do not matter, and a further
    // colon belongs to the argument, as in url:a:b.
    for (const char* action : {"", "GAME: Orchard01 ", "motd:tos_update", "url:a:b", "xp_multiplier:4"})
        EXPECT_TRUE(DoSomething::isValidString(action)) << action;
    // Refused are an unknown action, a missing or blank argument, a space before the colon, and an
    // argument that the action does not accept: the multiplier 4 passes where 5 does not.
    for (const char* action : {"nonsense", "motd: ", "motd", "game :orchard01", "game:none", "xp_multiplier:5"})
        EXPECT_FALSE(DoSomething::isValidString(action)) << action;
}

TEST_F(LiveEventsPlayTest, ACampaignFollowsTheSpinsAndSurvivesABadEvent)
{
    // Two missions in a row: one spin in any machine, then two spins in orchard01 alone.
    serve(R"({"settings": {"levels": {"max_level": 1}}, "login": {"challenges": [{
        "experiment": "challenge_campaigns", "enabled": true, "start_time": 1, "end_time": 2000000000,
        "events": [{"types": [{"definition": "spin", "count": 1}]},
                   {"types": [{"definition": "spin", "count": 2, "games": "orchard01"}]}]}]}})");
    startToLobby();
    openMachine("orchard01");
    const Shared<RobustCampaign> campaign = CampaignDirector::robust;
    spinThroughCompletion();
    EXPECT_TRUE(campaign->missions[0]->isComplete);
    // Completing the first mission has moved the campaign on, so the current one is now the
    // second, with its count in the text.
    EXPECT_EQ(campaign->currentMission()->objectives[0]->description, "Spin 2 times");

    // The event below names no completed type, which the client reports as this error. It is
    // announced beforehand so that the report counts as expected.
    expectError("Can't find completion type!");
    receive(R"({"type": "challenge_type_complete", "experiment": "challenge_campaigns"})");
    spinOnce();
    // The spin after the bad event still counts, 1 of 2; the next one completes the mission and,
    // as it is the last, the campaign.
    EXPECT_EQ(campaign->currentMission()->objectives[0]->currentAmount, 1);
    EXPECT_TRUE(campaign->isActive());
    spinThroughCompletion();
    EXPECT_TRUE(campaign->isComplete());
    EXPECT_FALSE(campaign->isActive());
}

TEST_F(LiveEventsPlayTest, ACampaignEndsOnTheServersClock)
{
    // The end is written into the JSON as whole seconds, 60 after the test's start; the wait below
    // allows 70, ten to spare.
    serve(R"({"login": {"challenges": [{"experiment": "challenge_campaigns", "enabled": true, "start_time": 1,
        "end_time": )"
        + std::to_string(static_cast<int>(unixStart) + 60)
        + R"(, "events": [{"types": [{"definition": "spin", "count": 5}]}]}]}})");
    startToLobby();
    const Shared<RobustCampaign> campaign = CampaignDirector::robust;
    ASSERT_TRUE(campaign);
    EXPECT_TRUE(campaign->isActive());
    waitFor("the campaign to end", [&] { return !campaign->isActive(); }, 70);
    EXPECT_FALSE(CampaignDirector::isActive());
}

TEST_F(LiveEventsPlayTest, APathToRichesNodesCreditsBookedAtTheWinArePaidOnceThoughASpinGoesBeforeTheCollect)
{
    // The nodes are a string that itself holds JSON, hence the escaped quotes. The second node
    // asks for 50 spins, far more than this test makes, so only the first node's 20,000 can be
    // paid.
    serve(R"({"live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": "path_to_riches", "QUESTS_ACTIVE_QUEST_START_DATE": 1,
                            "QUESTS_ACTIVE_QUEST_END_DATE": )"
        + std::to_string(static_cast<int>(unixStart) + 3600) + R"(},
        "login": {"irka": {"quest_path_to_riches": {"enabled": "true"}}, "quests": {"path_to_riches": {
            "quest_path_to_riches": {"nodes": "{\"node_1\": {\"challenge_task\": \"spin\", \"challenge_amount\": 1, \"award_type\": \"credits\", \"award_amount\": 20000}, \"node_2\": {\"challenge_task\": \"spin\", \"challenge_amount\": 50, \"award_type\": \"credits\", \"award_amount\": 100}}"},
            "award_multipliers": [2, 3], "has_daily_bonus": false, "inventory": 0}}}})");
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(PathToRiches::isActive());
    openMachine("orchard01");
    const auto credits = [] { return SlotsPlayer::instance()->credits->amount; };
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the challenge's dialog", [] { return Dialog::currentTypeKey() == "ptr_challenge_progress"; });
    // The dialog may open before the reels rest or the answer is in, and the two balances can be
    // compared only after both.
    waitFor("the spin to end",
        [] { return SlotBaseGame::instance()->engine->isStopped() && !Server::waitingForActionsResponse; });
    // Until the collect, the client's balance trails the server's by exactly the prize.
    EXPECT_EQ(server.credits(), credits() + 20000) << "The server books the node's credits as it is done.";

    // A wager goes to the server while the node waits to be collected.
    server.force("orchard01", "loss");
    // A fatal assertion inside the helper would only return from the helper; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(wagerWhileABookedPrizeWaits([this] { frames(1); }));
    // Read after the second wager, so that the difference across the close is the prize alone.
    const int64_t beforeCollect = credits();
    Dialog::close();
    waitFor("the dialog to go", [] { return Dialog::currentTypeKey() != "ptr_challenge_progress"; });
    EXPECT_EQ(credits(), beforeCollect + 20000) << "Closing pays the node, once.";
    EXPECT_EQ(credits(), CreditLedger::expected());
    closeDialogs();
    spinOnce();
    settle();
    EXPECT_EQ(credits(), server.credits());
    // Equal balances could also come from a correction, so the log must show that none was needed.
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

TEST_F(LiveEventsPlayTest, ThePathToRichesFollowsMilestonesAndEndsOnTime)
{
    // Node_4 is empty and there is no node_3, so two nodes are expected to load. The quest ends 60
    // seconds after the start.
    serve(R"({"live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": "path_to_riches", "QUESTS_ACTIVE_QUEST_START_DATE": 1,
                            "QUESTS_ACTIVE_QUEST_END_DATE": )"
        + std::to_string(static_cast<int>(unixStart) + 60) + R"(},
        "login": {"irka": {"quest_path_to_riches": {"enabled": "true"}}, "quests": {"path_to_riches": {
            "quest_path_to_riches": {"nodes": "{\"node_1\": {\"challenge_task\": \"spin\", \"challenge_amount\": 1, \"award_type\": \"credits\", \"award_amount\": 100}, \"node_2\": {\"challenge_task\": \"big_win\", \"challenge_amount\": 3, \"award_type\": \"credits\", \"award_amount\": 100}, \"node_4\": {}}"},
            "award_multipliers": [2, 3], "has_daily_bonus": false, "inventory": 0, "num_big_wins": 1}}}})");
    startToLobby();
    ASSERT_TRUE(PathToRiches::isActive());
    EXPECT_EQ(PathToRiches::nodeInfos.count(), 2);
    EXPECT_FALSE(PathToRiches::isCurrentChallengeComplete());

    openMachine("orchard01");
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the challenge's dialog", [] { return Dialog::currentTypeKey() == "ptr_challenge_progress"; });
    EXPECT_TRUE(PathToRiches::isCurrentChallengeComplete());
    PathToRiches::goToNextChallenge();
    // The second node's big wins are now the current challenge, and the completed spin does not
    // count towards it.
    EXPECT_FALSE(PathToRiches::isCurrentChallengeComplete());

    // The milestone event completes the node by itself, though the node asks for 3 big wins, and
    // stays queued until completeMilestoneEvent() clears it.
    receive(R"({"type": "quest_milestone_reward"})");
    EXPECT_TRUE(PathToRiches::isCurrentChallengeComplete());
    EXPECT_TRUE(PathToRiches::queuedEvent) << "A big win is shown first.";
    PathToRiches::completeMilestoneEvent();
    EXPECT_FALSE(PathToRiches::queuedEvent);

    waitFor("the event to end", [] { return PathToRiches::isExpired(); }, 70);
    EXPECT_FALSE(PathToRiches::isActive());
    // The challenge done by the end earns the wheel's spin. The server's clock stands still unless moved.
    server.advanceClock(70);
    // The result comes with the server's answer, so the total is polled until it is above zero.
    // Moving the clock by 70 has put the server past the 60-second end too.
    PathToRiches::getPTRSpinResult();
    waitFor("the wheel's result", [] { return PathToRiches::_totalBets > 0; });
}

} // namespace

} // namespace casino
