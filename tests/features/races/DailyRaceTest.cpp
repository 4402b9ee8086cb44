#include "features/races/DailyRace.h"
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/colors/CommonColor.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/races/DailyRaceMOTD.h"
#include "features/races/DailyRacePanel.h"
#include "features/races/DailyRaceWinDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/MainLobbyMVL.h"
#include "platform/base/DataNode.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "tests/lobby/MVLLobby.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace casino {

namespace {

/// A race of an hour whose friends end far below a few spins' bets, so that the player wins it.
std::string raceTables(const std::string& friendScores = "[3000, 2000, 1000, 500, 0, 0, 0]")
{
    // The scores are spliced in as raw text, so they must form a valid JSON array. The three
    // closing braces end daily_race, settings and the root.
    return R"({"settings": {"levels": {"max_level": 1}, "daily_race": {"enabled": true, "seconds": 3600,
        "prize_base": 100000, "prize_percent": 10, "friend_scores": )"
        + friendScores + "}}}";
}

class DailyRaceTest : public GameTest {
public:
    /// An update whose players are listed as given: qid, fbid and score, the player's own qid as "me".
    static Shared<JSON> update(const std::string& players, const std::string& extra = R"(, "bucket_key": "bucket-1")")
    {
        // The search includes the quotes, so a name that merely contains these letters is left
        // alone. It needs a signed-in player, hence a call after startToLobby(), and it ends
        // because the qid put in is not itself "me".
        std::string text = players;
        for (std::string::size_type at = text.find("\"me\""); at != std::string::npos; at = text.find("\"me\""))
            text.replace(at, 4, "\"" + SlotsPlayer::instance()->socialMember->qId + "\"");
        // The race ends an hour from the game's current time. The extra text follows the player
        // list directly, so it must be empty or begin with a comma; passing it replaces the
        // default bucket_key.
        return JSON::parse(R"({"leaderboard_up": true, "leaderboard_end_timestamp": )"
            + std::to_string(GameTimer::currentTime() + 3600) + R"(, "bucket_score": 1000, "players": )" + text + extra
            + "}");
    }

    // Keeps the order of DailyRace::racers, lowest score first, so the leader's qid comes last.
    static List<std::string> rankedQids()
    {
        List<std::string> qids;
        for (const Shared<FacebookMember>& racer : DailyRace::racers)
            qids.push_back(racer->qId);
        return qids;
    }

    // The client's own balance. The tests compare it with server.credits() to see that both sides
    // agree.
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    /// The live stand-in's race, joined by three losing spins on Orchard Riches, up once its next update has come.
    void joinTheServersRace()
    {
        server.overrideTables(DataNode::parse(raceTables()));
        startToLobby();
        openMachine("orchard01");
        for (int i = 0; i < 3; ++i)
            spinALoss("orchard01");
        // One second more than the update interval, so that an update falls due. Waiting for the
        // player's member as well lets callers read its score without a null check.
        seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
        waitFor("the race", [] { return DailyRace::isUp && DailyRace::cachedRacers.userMember; });
    }
};

// Five updates run through the same static state, and several checks rely on what the update
// before them left behind.
TEST_F(DailyRaceTest, AnUpdateSetsTheRanksTheRaceAndTheLastWinner)
{
    startToLobby();
    const std::string me = SlotsPlayer::instance()->socialMember->qId;

    // Ascending by score; at a tie the racer without a network id ranks below the one with.
    DailyRace::processRaceInfo(update(R"([{"qid": "a", "fbid": "11", "score": 100}, {"qid": "c", "fbid": "13",
        "score": 200}, {"qid": "me", "score": 50}, {"qid": "b", "score": 200, "first_name": "Bo"}])",
        R"(, "bucket_key": "bucket-1", "last_winner": {"info": {"qid": "w", "fbid": "9", "score": 777,
        "first_name": "Win", "last_name": "Ner"}})"));
    EXPECT_TRUE(DailyRace::isUp);
    EXPECT_EQ(rankedQids(), (List<std::string>{me, "a", "b", "c"}));
    // Rank is the number of racers less the index: four racers with the player at index 0 give
    // rank 4.
    EXPECT_EQ(DailyRace::playerRank, 4);
    // Compares pointers: the cached member and the listed racer must be one object, not two with
    // equal data.
    EXPECT_EQ(DailyRace::cachedRacers.userMember, DailyRace::racers[0]);
    EXPECT_EQ(DailyRace::racers[2]->firstName, "Bo");
    EXPECT_EQ(DailyRace::currentRaceId, "bucket-1");
    ASSERT_TRUE(DailyRace::lastWinner);
    EXPECT_EQ(DailyRace::lastWinner->qId, "w");
    EXPECT_EQ(DailyRace::lastWinner->credits, 777);
    EXPECT_EQ(DailyRace::lastWinner->fullName(), "Win Ner");
    ASSERT_TRUE(DailyRace::raceTimer);
    // update() sets the end 3600 seconds ahead; the two seconds of tolerance cover the time that
    // passes in between.
    EXPECT_NEAR(DailyRace::raceTimer->timeRemaining(), 3600, 2);

    // The leader is last, rank 1; a racer's cached member is reused with its new score.
    const Shared<FacebookMember> racerA = DailyRace::racers[1];
    DailyRace::processRaceInfo(update(R"([{"qid": "a", "fbid": "11", "score": 900}, {"qid": "me", "score": 50}])",
        R"(, "bucket_key": "", "leaderboard_timestamp": "1780000000")"));
    EXPECT_EQ(rankedQids(), (List<std::string>{me, "a"}));
    EXPECT_EQ(DailyRace::racers[1], racerA);
    EXPECT_EQ(racerA->credits, 900);
    EXPECT_EQ(DailyRace::playerRank, 2);
    EXPECT_EQ(DailyRace::currentRaceId, "1780000000") << "Without a bucket the time names the race.";
    EXPECT_FALSE(DailyRace::lastWinner) << "An update without a winner forgets the last one.";

    // Up without racers: nothing is listed and the rank stands.
    DailyRace::processRaceInfo(update("[]"));
    // The update says that the leaderboard is up, yet an empty player list turns isUp off.
    EXPECT_FALSE(DailyRace::isUp);
    EXPECT_TRUE(DailyRace::racers.empty());
    EXPECT_EQ(DailyRace::playerRank, 2);

    // The player not listed ranks below everybody.
    DailyRace::cachedRacers.reset();
    // With the cache cleared, the player's member from the earlier updates is gone. Two racers are
    // listed, so the player's rank becomes 3.
    DailyRace::processRaceInfo(update(R"([{"qid": "a", "score": 1}, {"qid": "b", "score": 2}])"));
    EXPECT_EQ(DailyRace::playerRank, 3);

    expectError("DailyRace.processRaceInfo: json data is null");
    DailyRace::processRaceInfo(nullptr);
    // A null update logs its error and leaves the rank from the update before.
    EXPECT_EQ(DailyRace::playerRank, 3);
}

TEST_F(DailyRaceTest, ThePrizeClimbsToEachPoolAndEndsOnItExactly)
{
    startToLobby();
    // Clears any pool that arrived on the way to the lobby, so that the 1000 below counts as a
    // first pool.
    DailyRace::resetStaticClassData();
    // The climb lasts two seconds longer than the update interval. It is linear: from 950 to 1000,
    // half the time gives 975.
    const double climb = Glb::PROGRESSIVE_JACKPOT_UPDATE + 2;
    DailyRace::setPrizeAmount(1000);
    EXPECT_EQ(DailyRace::currentPrizeRollupValue(), 950) << "A first pool starts at 95 %.";
    seconds(climb / 2);
    EXPECT_NEAR(static_cast<double>(DailyRace::currentPrizeRollupValue()), 975, 2);
    seconds(climb / 2 + 0.1);
    EXPECT_EQ(DailyRace::currentPrizeRollupValue(), 1000);

    DailyRace::setPrizeAmount(500);
    EXPECT_EQ(DailyRace::currentPrizeRollupValue(), 475) << "A smaller pool starts again at 95 % of itself.";
    seconds(climb / 2);
    // About 487, midway from 475 to 500. The larger pool must go on from here and not jump to
    // 1900, which is 95 % of 2000.
    const int64_t halfway = DailyRace::currentPrizeRollupValue();
    DailyRace::setPrizeAmount(2000);
    EXPECT_EQ(DailyRace::currentPrizeRollupValue(), halfway) << "A larger pool climbs on from the shown value.";
    seconds(climb + 0.1);
    EXPECT_EQ(DailyRace::currentPrizeRollupValue(), 2000);
}

TEST_F(DailyRaceTest, ARowIsGoldForTheLeaderAndBlueForThePlayersOwn)
{
    startToLobby();
    // In ascending order these are a, the player and b at indices 0, 1 and 2, which makes their
    // ranks 3, 2 and 1.
    DailyRace::processRaceInfo(update(R"([{"qid": "a", "score": 100}, {"qid": "me", "score": 200},
        {"qid": "b", "score": 300}])"));
    // Each call makes a new row, so no styling carries over from an earlier one. The index refers
    // to the racers of the latest update.
    const auto rowFor = [](int index) {
        const Ref<DailyRacePanel> row =
            instantiate(Templates::load("lobby/mvl/race_panel"))->component<DailyRacePanel>();
        row->init(DailyRace::racers[index], DailyRace::racers.count() - index);
        return row;
    };
    // The template's colour before init(), against which the rows that should stay unstyled are
    // compared.
    const Color plain =
        instantiate(Templates::load("lobby/mvl/race_panel"))->component<DailyRacePanel>()->background->color();

    const Ref<DailyRacePanel> leader = rowFor(2);
    EXPECT_TRUE(leader->goldBackground->isActiveSelf());
    EXPECT_FALSE(leader->background->sceneObject()->isActiveSelf());
    EXPECT_TRUE(leader->firstPlaceIcon->isActiveSelf());
    EXPECT_FALSE(leader->rankIcon->isActiveSelf());
    for (const Ref<RichText>& label : leader->labelsToStyle)
        EXPECT_EQ(label->sharedMaterial(), leader->firstPlaceMaterial);

    const Ref<DailyRacePanel> own = rowFor(1);
    EXPECT_EQ(own->friendInfo->rank(), 2);
    EXPECT_EQ(own->background->color(), CommonColor::colorFromHex("062fb3"));
    EXPECT_EQ(own->border->color(), CommonColor::colorFromHex("2082e6"));
    EXPECT_EQ(own->picFrame->color(), CommonColor::colorFromHex("2082e6"));
    EXPECT_FALSE(own->goldBackground->isActiveSelf());
    EXPECT_TRUE(own->rankIcon->isActiveSelf());

    const Ref<DailyRacePanel> other = rowFor(0);
    EXPECT_EQ(other->background->color(), plain);
    EXPECT_FALSE(other->firstPlaceIcon->isActiveSelf());

    // The player leading gets the gold, not the blue.
    DailyRace::processRaceInfo(update(R"([{"qid": "a", "score": 100}, {"qid": "me", "score": 900}])"));
    // The latest update lists two racers, so index 1 is now the leader, where it was second place
    // before.
    const Ref<DailyRacePanel> leadingPlayer = rowFor(1);
    EXPECT_TRUE(leadingPlayer->goldBackground->isActiveSelf());
    EXPECT_EQ(leadingPlayer->background->color(), plain);
}

// Follows one win from the race's end to the next update, pressing the back key twice while the
// coin flies to show that closing does not claim a second time.
TEST_F(DailyRaceTest, TheServersRaceIsWonClaimedAndPaidOnceEvenWithTheBackKeyMidFlight)
{
    joinTheServersRace();
    EXPECT_EQ(DailyRace::racers.count(), 8) << "The player and the seven friends who play.";
    EXPECT_EQ(DailyRace::playerRank, 1) << "Three bets beat every friend's start.";
    EXPECT_GT(DailyRace::cachedRacers.userMember->credits, 0);
    // A starts-with test: rfind from position 0 can match at the very beginning and nowhere else.
    EXPECT_EQ(DailyRace::currentRaceId.rfind("race-", 0), 0u);

    // Score and balance are taken before the clock moves, since the race's end starts a new round
    // and the claim changes the balance.
    const int64_t score = DailyRace::cachedRacers.userMember->credits;
    const int64_t before = server.credits();
    server.advanceClock(3600);
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    waitForDialog("daily_race_win");
    // The base plus ten percent of all scores, in whole numbers; the friends at zero add nothing.
    // A score of 3500 would give 100000 + 10000 / 10 = 101000.
    const int64_t prize = 100000 + (score + 3000 + 2000 + 1000 + 500) / 10;
    EXPECT_EQ(textOf("Sizer/Amount"), CreditsEconomy::convertCredits(prize, true));
    screenshot("races/daily_race_win.png");
    Screen::setSize({1024, 768});
    frames(3);
    screenshot("races/daily_race_win_1024.png");
    Screen::setSize({1280, 720});

    tap("Sizer/Collect");
    frames(10);
    EXPECT_FALSE(isShown("Sizer/Collect")) << "The buttons go as the coin flies.";
    pressKey(KeyCode::Escape);
    seconds(0.5);
    pressKey(KeyCode::Escape);
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    // The claim must have left the queue before the claims are counted and the balances compared.
    waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
    seconds(2);
    EXPECT_EQ(actionsOfType("leaderboard_claim_win").size(), 1u);
    EXPECT_EQ(server.credits(), before + prize);
    EXPECT_EQ(credits(), server.credits());

    // The next update names the player as the last winner.
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    waitFor("the next race", [] { return DailyRace::lastWinner != nullptr; });
    EXPECT_EQ(DailyRace::lastWinner->qId, SlotsPlayer::instance()->socialMember->qId);
    // The winner's credits field holds the race score, not the prize.
    EXPECT_EQ(DailyRace::lastWinner->credits, score);
}

// The claim's reply may come back while the coin still flies to the title: the prize is then counted once, and the
// spin straight after the dialog finds both balances agreeing, where it found the client a prize short and paid it
// again with no word.
TEST_F(DailyRaceTest, APrizeWhoseClaimIsAnsweredBeforeTheCoinLandsIsCountedOnce)
{
    joinTheServersRace();
    server.advanceClock(3600);
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    waitForDialog("daily_race_win");
    waitFor("the dialog to settle", [] { return !Dialog::isAnimating(); });
    settle();
    const int64_t before = server.credits();

    tap("Sizer/Collect");
    // Sends the claim at once instead of leaving it for a later batch, so that its reply arrives
    // while the coin is in flight.
    ServerAction::processPendingActions(true);
    waitFor("the claim's reply", [] { return !Server::waitingForActionsResponse; });
    EXPECT_EQ(actionsOfType("leaderboard_claim_win").size(), 1u);
    EXPECT_TRUE(Dialog::isShowing()) << "The coin still flies.";
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    spinALoss("orchard01");
    settle();
    EXPECT_EQ(credits(), server.credits());
    // The spin's lost bet comes off the prize, so the check asks for growth and not for an exact
    // sum.
    EXPECT_GT(server.credits(), before);
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

// A win whose dialog was left open when the game stopped is told again at the next login and paid once; a second
// race won meanwhile is kept beside it, each with its own dialog, where the second overwrote the first, whose claim
// the server then refused with the spins batched beside it.
TEST_F(DailyRaceTest, WinsLeftUncollectedAcrossARestartAreEachToldAgainAndPaidOnce)
{
    joinTheServersRace();
    server.advanceClock(3600);
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    waitForDialog("daily_race_win");
    const std::string firstPrize = textOf("Sizer/Amount");
    restart();
    // The next race is won by bets of the player's on another device, while this one still shows the first win.
    server.withPlayer([](standin::Player& player) { player.state("daily_race")["score"] = 6000; });
    // The 6000 written into the server's state beats the best friend's 3000, and this second hour
    // ends that race with the player in front.
    server.advanceClock(3600);
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);

    const int64_t before = server.credits();
    List<std::string> prizes;
    for (int win = 0; win < 2; ++win) {
        waitForDialog("daily_race_win");
        waitFor("the dialog to settle", [] { return !Dialog::isAnimating(); });
        prizes.push_back(textOf("Sizer/Amount"));
        tap("Sizer/Collect");
        frames(10);
        // Collect hides while the coin flies, so seeing it again means that the next win's dialog
        // has opened. Without that case the wait would miss a second dialog that follows at once.
        waitFor("the dialog to go", [] { return !Dialog::isShowing() || isShown("Sizer/Collect"); });
    }
    EXPECT_EQ(prizes.front(), firstPrize);
    settle();
    EXPECT_EQ(actionsOfType("leaderboard_claim_win").size(), 2u);
    EXPECT_GT(server.credits(), before);
    EXPECT_EQ(credits(), server.credits());
    closeDialogs();
    openMachine("orchard01");
    spinALoss("orchard01");
    settle();
    EXPECT_EQ(credits(), server.credits());
    // The extra spin gives the two balances another chance to differ; no mismatch may have been
    // logged.
    EXPECT_EQ(timesLogged("Coins desync detected"), 0);
}

TEST_F(DailyRaceTest, TheMVLLobbysBarListsTheRacersInTheirRows)
{
    server.overrideTables(DataNode::parse(raceTables("[300000, 200000, 100000, 50000, 20000, 0, 0]")));
    startToLobby();
    closeDialogs();
    swapInTheMVLLobby(*this);
    closeDialogs();
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    waitFor("the race", [] { return DailyRace::isUp; });
    tap("Bottom Bar/Tabs/Race");
    seconds(2);
    int rows = 0;
    bool hasOwnRow = false;
    for (const Ref<DailyRacePanel>& row :
        MainLobby::mvl()->bottomOverlay->sceneObject()->componentsInChildren<DailyRacePanel>()) {
        // Inactive rows are in the hierarchy too and must not count as listed racers.
        if (!row->sceneObject()->isActive())
            continue;
        ++rows;
        hasOwnRow = hasOwnRow || row->friendInfo->member() == DailyRace::cachedRacers.userMember;
    }
    EXPECT_GE(rows, 4);
    EXPECT_TRUE(hasOwnRow) << "The bar pins or shows the player's own row.";
    screenshot("races/daily_race_bar.png");
}

TEST_F(DailyRaceTest, AWinOfNoScoreShowsThePrizeButClaimsAndPaysNothing)
{
    startToLobby();
    const int64_t before = credits();
    DailyRace::processRaceWinner(JSON::parse(R"({"player_score": 0, "credits": 1000000})"));
    waitForDialog("daily_race_win");
    EXPECT_EQ(textOf("Sizer/Amount"), "1,000,000");
    tap("Sizer/Close");
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    // Leaves time for a stray claim to go out before its absence is checked.
    seconds(2);
    EXPECT_TRUE(actionsOfType("leaderboard_claim_win").empty());
    EXPECT_EQ(credits(), before);
}

TEST_F(DailyRaceTest, TheMessageOfTheDayNotesThatItHasShown)
{
    startToLobby();
    // The flag lives in stored settings, so it is cleared first; otherwise an earlier showing
    // could satisfy the check below.
    platform::Settings::setInt(DailyRaceMOTD::HAS_SHOWN_KEY, 0);
    DailyRaceMOTD::showDialog("motd_daily_race");
    waitForDialog("daily_race_motd");
    EXPECT_EQ(platform::Settings::getInt(DailyRaceMOTD::HAS_SHOWN_KEY), 1);
    EXPECT_TRUE(Dialog::current()->dialogArgs->get<bool>(D::IS_LOBBY_ONLY_DIALOG));
    screenshot("races/daily_race_motd.png");
    Screen::setSize({1024, 768});
    frames(3);
    screenshot("races/daily_race_motd_1024.png");
    Screen::setSize({1280, 720});
    pressKey(KeyCode::Escape);
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
}

TEST_F(DailyRaceTest, TheMessageOfTheDaySaysHowLongTodaysRaceHasLeft)
{
    startToLobby();
    // Opened in the evening: five hours of the day's race are left, not a whole day.
    DailyRace::processRaceInfo(JSON::parse(R"({"leaderboard_up": true, "bucket_key": "b", "players": [], )"
                                           R"("leaderboard_end_timestamp": )"
        + std::to_string(GameTimer::currentTime() + 5 * 3600) + "}"));
    // The update lists no players, which leaves isUp off, yet its end time still has to reach the
    // headline.
    DailyRaceMOTD::showDialog("motd_daily_race");
    waitForDialog("daily_race_motd");
    frames(2);
    const std::string headline = textOf("Sizer/Headline");
    // Five hours are 18000 seconds. A second may pass before the text is read, so 4:59:59 is
    // accepted too.
    EXPECT_TRUE(headline == "ENDS IN 5:00:00" || headline == "ENDS IN 4:59:59") << headline;
    screenshot("races/daily_race_motd_time_left.png");
    seconds(2);
    EXPECT_NE(textOf("Sizer/Headline"), headline) << "The headline counts down while it is open.";
}

} // namespace

} // namespace casino
