#include "features/races/Tournaments.h"
#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/MasterFader.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "features/tournaments/TournamentWonDialog.h"
#include "features/tournaments/TournamentsPlayerPanel.h"
#include "features/tournaments/TournamentsRulesDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/DataNode.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "tests/support/CelebrationWatch.h"
#include "tests/support/GameTest.h"
#include "tests/support/Layering.h"
#include "tests/support/LikelyToLapseMarker.h"
#include "tests/support/PrintedOnScreen.h"
#include "tests/support/TournamentStrip.h"
#include "ui/UIMeterWidget.h"

#include <array>

namespace casino {

namespace {

class TournamentsTest : public GameTest {
public:
    /// The tag shows whole at the reels' left, clear of the tab and its marker, within the reels' height and so
    /// between the top bar and the spin panel's gold line.
    static void expectTagBesideTheTab(const Ref<SceneObject>& tag, const Ref<SpinPanelTournaments>& strip)
    {
        SCOPED_TRACE(tag->name());
        EXPECT_EQ(tag->transform()->localScale().x, 1) << "The tag shows.";
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(tag);
        const std::optional<Bounds> tab = ThemedSidebarFit::screenRectOf(strip->collapsedSliderParent->find("Panel"));
        const std::optional<Bounds> marker = ThemedSidebarFit::screenRectOf(strip->floatingPlayerPanel->sceneObject());
        const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
        const std::optional<Bounds> bar =
            ThemedSidebarFit::screenRectOf(SpinPanel::instance()->sceneObject()->find("Normal/Bar/Background"));
        const std::optional<Bounds> topBar =
            ThemedSidebarFit::screenRectOf(Overlay::instance()->top->sceneObject()->find("Background"));
        ASSERT_TRUE(shown && tab && marker && reels && bar && topBar);
        EXPECT_TRUE(areApart(*shown, *tab)) << "Clear of the tab.";
        EXPECT_TRUE(areApart(*shown, *marker)) << "Clear of the marker.";
        EXPECT_GE(shown->min().x, 0) << "On the screen.";
        EXPECT_LE(shown->max().x, reels->min().x) << "Off the rim.";
        EXPECT_GE(shown->min().y, bar->max().y) << "Above the gold line.";
        EXPECT_LE(shown->max().y, topBar->min().y) << "Under the top bar.";
        EXPECT_GE(shown->min().y, reels->min().y) << "Not under the reels' foot.";
        EXPECT_LE(shown->max().y, reels->max().y) << "Not above the reels, by the title.";
        for (const Bounds& ornament : ThemedSidebarFit::frameOrnamentsOnScreen())
            EXPECT_TRUE(areApart(*shown, ornament)) << "Clear of the rim's ornaments.";
    }

    /// A player element; "me" is the player's own qid.
    static std::string element(const std::string& qid, int64_t credits, int position = 0)
    {
        const std::string id = qid == "me" ? SlotsPlayer::instance()->socialMember->qId : qid;
        return R"({"player_id": ")" + id + R"(", "first_name": ")" + qid + R"(", "credits": )" + std::to_string(credits)
            + R"(, "position": )" + std::to_string(position) + "}";
    }

    static Shared<JSON> update(int position, int players, const std::string& near, const std::string& leaders,
        int64_t pool = 1000, int secondsLeft = 600)
    {
        return JSON::parse(R"({"position": )" + std::to_string(position) + R"(, "players": )" + std::to_string(players)
            + R"(, "prize_pool": )" + std::to_string(pool) + R"(, "seconds_left": )" + std::to_string(secondsLeft)
            + R"(, "players_near_rank": [)" + near + R"(], "leaders": [)" + leaders + "]}");
    }

    static Ref<SpinPanelTournaments> strip() { return tournamentStrip(); }

    static float localY(const Ref<Transform>& transform) { return transform->localPosition().y; }
    static float markerY() { return localY(strip()->floatingPlayer->transform()); }

    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    /// As from the lobby, which is where the tournament is asked for.
    void launch(const std::string& key)
    {
        closeDialogs();
        ASSERT_EQ(LobbyGame::find(key)->launch(false), LobbyGame::LaunchResult::LAUNCHED);
        waitFor("the machine " + key, [&] { return GameState::gameKey() == key && isMachineIdle(); });
    }

    /// At 4:3, as a player in the experiment, the machine opened and idle.
    void openAtFourToThree(const std::string& key)
    {
        Screen::setSize({1024, 768});
        server.overrideTables(DataNode::parse(tournamentTables(false)));
        startToLobby();
        openMachine(key);
        waitUntilIdle();
    }

    /// The spin panel's tag beside the reels: 0 and 1 the lower row's, left and right, 2 and 3 the upper row's.
    static Ref<SceneObject> sideTag(int index)
    {
        return SpinPanel::instance()->sceneObject()->find("Sides/Tag" + std::to_string(index));
    }

    /// As openAtFourToThree(), with the strip there and the four tags found, in `tags` by their numbers.
    void openAtFourToThreeWithTags(const std::string& key)
    {
        openAtFourToThree(key);
        ASSERT_TRUE(strip()) << "The experiment's player gets the strip.";
        for (int index = 0; index < 4; ++index) {
            tags[index] = sideTag(index);
            ASSERT_TRUE(tags[index]) << "tag " << index;
        }
    }

    std::array<Ref<SceneObject>, 4> tags;

    /// Spins one forced big win on this machine under a celebration watch that saves its shots under this name, and
    /// gives what the watch found once the win has gone.
    std::string watchABigWin(const std::string& machineKey, const std::string& shots)
    {
        CelebrationWatch watch(shots);
        afterEachFrame = [&] { watch.frame(); };
        server.force(machineKey, "big_win");
        tap("Go/Spin");
        waitFor("the big win", [] { return SlotBaseGame::instance()->bigWinEffect != nullptr; }, 30);
        waitFor("the big win to go", [] { return SlotBaseGame::instance()->bigWinEffect == nullptr; }, 30);
        afterEachFrame = {};
        EXPECT_EQ(watch.celebrationsSeen(), 1);
        return watch.take();
    }

    /// The player second of nine, behind "a".
    static void placeThePlayerSecond()
    {
        Tournaments::processTournamentInfo(
            update(2, 9, element("a", 90, 1) + "," + element("me", 50, 2), element("a", 90)));
    }

    /// gravenna02 at 4:3 with the player second, whose strip stands open beside the reels.
    void openTheStripBesideGravenna02()
    {
        openAtFourToThree("gravenna02");
        placeThePlayerSecond();
        seconds(1);
        ASSERT_TRUE(strip()->isExpanded);
    }

    /// How much of the strip the big win's shade leaves: 1 where nothing shades it.
    static float shadeOfTheStrip()
    {
        const Ref<Panel> shade = strip()->sceneObject()->parent()->component<Panel>();
        return shade ? shade->alpha() : 1.0f;
    }

    /// How far the big win's dim darkens the reels: 0 with no big win on screen or its dim gone.
    static float dimOfTheBigWin()
    {
        const Ref<SlotBaseGame> game = SlotBaseGame::instance();
        if (!game || !game->bigWinEffect)
            return 0;
        const Ref<SceneObject> dim = game->bigWinSceneObject->find("Stage/Dim");
        return dim && dim->isActive() ? dim->component<Sprite>()->alpha() : 0;
    }

    void openMachineInTheExperiment(bool isServed = false, const std::string& distribution = "50,30,20",
        const std::string& rivalScores = "3000, 2000, 1000, 500, 0, 0, 0")
    {
        server.overrideTables(DataNode::parse(tournamentTables(isServed, distribution, rivalScores)));
        startToLobby();
        launch("orchard01");
        ASSERT_TRUE(strip()) << "The experiment's player gets the strip.";
    }

    /// In the served round, with the player's place shown, one winning spin played to rest.
    void scoreInTheServedRound()
    {
        openMachineInTheExperiment(true);
        waitFor("the player's place", [] { return strip()->didInit && strip()->sceneObject()->isActiveSelf(); });
        server.force("orchard01", "win");
        tap("Go/Spin");
        waitUntilIdle();
        settle();
    }
};

TEST_F(TournamentsTest, AnUpdateKeepsTheServersListsAndThePlayersOwnMember)
{
    startToLobby();
    Tournaments::processTournamentInfo(update(2, 10, element("a", 90, 1) + "," + element("me", 50, 2),
        element("a", 90) + "," + element("me", 50) + "," + element("b", 40), 1234, 300));
    EXPECT_EQ(Tournaments::playerRank, 2);
    EXPECT_EQ(Tournaments::playerCount, 10);
    EXPECT_EQ(Tournaments::prizePool, 1234);
    ASSERT_TRUE(Tournaments::hasInfo());
    ASSERT_EQ(Tournaments::top3Players.count(), 3);
    ASSERT_EQ(Tournaments::myRankPlayers.count(), 2);
    EXPECT_EQ(Tournaments::top3Players[1], Tournaments::cachedPlayers.userMember);
    EXPECT_EQ(Tournaments::myRankPlayers[1], Tournaments::cachedPlayers.userMember) << "One member in both lists.";
    EXPECT_EQ(Tournaments::top3Players[0], Tournaments::myRankPlayers[0]);
    EXPECT_EQ(Tournaments::myRanks[0], 1);
    EXPECT_EQ(Tournaments::myRanks[1], 2);
    ASSERT_TRUE(Tournaments::timer);
    EXPECT_NEAR(Tournaments::timer->timeRemaining(), 300, 1);

    Tournaments::processTournamentInfo(update(5, 10, "", element("a", 90)));
    EXPECT_TRUE(Tournaments::myRankPlayers.empty());
    EXPECT_EQ(Tournaments::myRanks[0], 1) << "Without near players the places stay.";
    EXPECT_EQ(Tournaments::myRanks[1], 2);

    expectError("Tournaments.processTournamentInfo: json data is null");
    Tournaments::processTournamentInfo(nullptr);
    EXPECT_EQ(Tournaments::playerRank, 5);
}

TEST_F(TournamentsTest, LaunchingAMachineAsksForItsTournamentOnlyInTheExperiment)
{
    startToLobby();
    launch("orchard01");
    settle();
    EXPECT_TRUE(actionsOfType("get_race_tournament_update").empty()) << "Outside the experiment nothing is asked.";
    EXPECT_FALSE(strip());
}

TEST_F(TournamentsTest, InTheExperimentAMachineAsksAtItsFirstUnlockedBet)
{
    openMachineInTheExperiment();
    settle();
    const List<DataNode> asked = actionsOfType("get_race_tournament_update");
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0]["game_key"].asString(), "orchard01");
    EXPECT_TRUE(asked[0]["wager"].isInteger());
    EXPECT_GT(asked[0]["wager"].asLong(), 0);
    ASSERT_TRUE(strip());
    EXPECT_FALSE(strip()->sceneObject()->isActiveSelf()) << "Until the player is listed the strip stays hidden.";

    expectError("Unable to find wager set for game: no_such_machine");
    Tournaments::getUpdatedInfo("no_such_machine");
    settle();
    ASSERT_EQ(actionsOfType("get_race_tournament_update").count(), 2);
    EXPECT_EQ(actionsOfType("get_race_tournament_update")[1]["wager"].asLong(), 1) << "No bet unlocked: 1.";
}

TEST_F(TournamentsTest, TheMarkerGlidesToThePlayersPlaceAndTheRowsTakeTheirColours)
{
    openMachineInTheExperiment();
    const Ref<SpinPanelTournaments> panel = strip();
    const float first = localY(panel->floatingPositionFirst);
    const float second = localY(panel->floatingPositionSecond);
    const float fourth = localY(panel->floatingPositionFourth);
    const float last = localY(panel->floatingPositionLast);

    // Not yet scored: at the foot of the ladder, no place, the player's colour, and a call to spin.
    Tournaments::processTournamentInfo(update(7, 7, element("x", 10, 6) + "," + element("me", 0, 7), element("x", 10)));
    EXPECT_TRUE(panel->sceneObject()->isActiveSelf());
    EXPECT_TRUE(panel->didInit) << "The first update draws at once.";
    EXPECT_TRUE(panel->isExpanded);
    seconds(2.2);
    EXPECT_FLOAT_EQ(markerY(), last);
    EXPECT_EQ(panel->floatingPlayer->rankSdfText->text(), "");
    EXPECT_EQ(panel->floatingPlayerPanel->spriteName(), "Rank Pointer 4 Stretchy");
    const Ref<TournamentsPlayerPanel> own = panel->playerPanels[1];
    EXPECT_TRUE(own->spinToRankLabel->isActiveSelf());
    EXPECT_FALSE(own->trophySprite->sceneObject()->isActiveSelf());
    EXPECT_FALSE(panel->playerPanels[2]->sceneObject()->isActiveSelf()) << "Two players near: the third row hides.";
    for (const char* button : {"Tabs/Ranked/Label", "Tabs/Top 3/Label"})
        EXPECT_EQ(find(button)->component<RichText>()->lineCount(), 1) << button;

    // Second with a score: the marker glides there over two seconds.
    panel->refreshPlayers();
    Tournaments::processTournamentInfo(
        update(2, 9, element("a", 90, 1) + "," + element("me", 50, 2) + "," + element("c", 30, 3), element("a", 90)));
    EXPECT_FALSE(panel->needsRefresh) << "With no spin under way a later update is drawn at once.";
    seconds(1);
    EXPECT_GT(markerY(), last);
    EXPECT_LT(markerY(), second);
    seconds(1.2);
    EXPECT_FLOAT_EQ(markerY(), second);
    EXPECT_EQ(panel->floatingPlayer->rankSdfText->text(), "#2");
    EXPECT_EQ(panel->floatingPlayerPanel->spriteName(), "Rank Pointer 2 Stretchy");
    const Ref<TournamentsPlayerPanel> third = panel->playerPanels[2];
    EXPECT_TRUE(third->background->sceneObject()->isActiveSelf());
    EXPECT_EQ(third->background->spriteName(), "Rank Background 3 Stretchy");
    EXPECT_EQ(third->trophySprite->spriteName(), "Rank Icon 3");
    EXPECT_FALSE(panel->playerPanels[1]->spinToRankLabel->isActiveSelf());
    EXPECT_FLOAT_EQ(panel->playerPanels[0]->fader->alpha, 1) << "The rows have faded back in.";
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        screenshot("tournaments/strip_expanded_" + std::to_string(size.width) + ".png");
    }
    Screen::setSize({1280, 720});

    // Far down, or fourth of four; first.
    struct Place {
        int rank;
        int players;
        float y;
    };
    for (const Place& place :
        {Place{500, 1000, fourth + (last - fourth) * (496.0f / 996.0f)}, Place{4, 4, fourth}, Place{1, 40, first}}) {
        Tournaments::processTournamentInfo(update(place.rank, place.players,
            element("p", 60, place.rank - 1) + "," + element("me", 50, place.rank), element("a", 90)));
        panel->refreshPlayers();
        seconds(2.2);
        EXPECT_NEAR(markerY(), place.y, 0.01f) << place.rank << " of " << place.players;
    }
    const Ref<TournamentsPlayerPanel> fourthRow = panel->playerPanels[0];
    Tournaments::processTournamentInfo(
        update(5, 9, element("p", 60, 4) + "," + element("me", 50, 5), element("a", 90)));
    panel->refreshPlayers();
    seconds(2.2);
    EXPECT_FALSE(fourthRow->background->sceneObject()->isActiveSelf()) << "Fourth: no colour.";
    EXPECT_FALSE(fourthRow->trophySprite->sceneObject()->isActiveSelf());

    // A collapse asked for while the strip still slides open is ignored.
    panel->slidePanel(true);
    panel->collapseClicked();
    EXPECT_TRUE(panel->isExpanded);
    seconds(1);
    panel->collapseClicked();
    EXPECT_FALSE(panel->isExpanded);
    seconds(1.5);
    EXPECT_FLOAT_EQ(panel->floatingPlayer->transform()->localScale().x, 1) << "Collapsed, the marker shows.";
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        screenshot("tournaments/strip_collapsed_" + std::to_string(size.width) + ".png");
    }
    Screen::setSize({1280, 720});

    // After a win forgets the members, a redraw warns and uses the plain pointer, and the strip stays.
    Tournaments::cachedPlayers.reset();
    panel->refreshPlayers();
    EXPECT_EQ(timesLogged("Tournaments.cachedPlayers.userMember was null!"), 1);
    EXPECT_EQ(panel->floatingPlayerPanel->spriteName(), "Rank Pointer 0 Stretchy");
    EXPECT_EQ(panel->floatingPlayer->rankSdfText->text(), "");
    EXPECT_TRUE(panel->sceneObject()->isActiveSelf());
}

TEST_F(TournamentsTest, WhereTheScreenLeavesNoRoomBesideTheReelsTheStripFirstShowsAsItsTab)
{
    Screen::setSize({1024, 768});
    openMachineInTheExperiment();
    const Ref<SpinPanelTournaments> panel = strip();
    frames(3);
    EXPECT_EQ(panel->roomBesideTheReels(), false);
    const Ref<SceneObject> leftTag = sideTag(0);
    const Ref<SceneObject> rightTag = sideTag(1);
    ASSERT_TRUE(leftTag && rightTag);
    const float homeY = leftTag->transform()->localPosition().y;
    placeThePlayerSecond();
    EXPECT_FALSE(panel->isExpanded);
    seconds(2.2);
    screenshot("tournaments/strip_first_1024.png");
    const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
    const std::optional<Bounds> expanded = ThemedSidebarFit::screenRectOf(panel->sliderParent->find("Rim"));
    ASSERT_TRUE(reels && expanded);
    EXPECT_LE(expanded->max().x, reels->min().x) << "The expanded view is out of the way.";
    const std::optional<Bounds> tab = ThemedSidebarFit::screenRectOf(panel->collapsedSliderParent->find("Panel"));
    const std::optional<Bounds> pointer = ThemedSidebarFit::screenRectOf(panel->floatingPlayerPanel->sceneObject());
    ASSERT_TRUE(tab && pointer);
    EXPECT_LE(std::max(tab->max().x, pointer->max().x), reels->min().x) << "The tab and its marker keep off the rim.";
    EXPECT_GE(panel->transform()->localScale().x, SpinPanelTournaments::MIN_FIT_SCALE);
    // The tab stands where the tags at the left would. The tag of lines moves down into the room below it, down to
    // the ornament on the rim's corner; with a second row, the room above the tab reaches only a little way up to
    // the upper corner's, and the upper tag folds, its partner across the reels keeping its own place.
    const Ref<SceneObject> upperLeftTag = sideTag(2);
    ASSERT_TRUE(upperLeftTag);
    const float upperHomeY = upperLeftTag->transform()->localPosition().y;
    for (const bool isDual : {false, true}) {
        if (isDual)
            SpinPanel::instance()->setDualSideInfo(1, 20, "line", "lines", true);
        for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1200, 900}}) {
            Screen::setSize(size);
            frames(3);
            const std::string name = std::to_string(size.width) + (isDual ? "_two_rows" : "");
            SCOPED_TRACE(name);
            expectTagBesideTheTab(leftTag, panel);
            if (isDual)
                EXPECT_EQ(upperLeftTag->transform()->localScale().x, 0) << "No room above the tab holds the tag.";
            EXPECT_EQ(rightTag->transform()->localScale().x, 1);
            // Each row stays a pair: the tag across the reels stands level with the one that moved.
            EXPECT_NEAR(ThemedSidebarFit::screenRectOf(rightTag)->center.y,
                ThemedSidebarFit::screenRectOf(leftTag)->center.y, 0.5f);
            if (isDual) {
                const Ref<SceneObject> upperRightTag = sideTag(3);
                ASSERT_TRUE(upperRightTag);
                EXPECT_EQ(upperRightTag->transform()->localScale().x, 1);
                EXPECT_FLOAT_EQ(upperRightTag->transform()->localPosition().y, upperHomeY);
                EXPECT_GT(ThemedSidebarFit::screenRectOf(upperRightTag)->min().y,
                    ThemedSidebarFit::screenRectOf(rightTag)->max().y)
                    << "The rows keep their order.";
            }
            screenshot("tournaments/strip_tags_" + name + ".png");
        }
    }
    Screen::setSize({1024, 768});
    frames(3);

    // The player may still open it, and it opens as it always does.
    panel->expandClicked();
    EXPECT_TRUE(panel->isExpanded);
    Screen::setSize({1280, 720});
    panel->collapseClicked();
    seconds(1.5);
    EXPECT_EQ(leftTag->transform()->localScale().x, 1) << "Beside the reels the tab leaves the tag its place.";
    // Both tags are back in their own places, the lower one as far down as the second row puts it.
    constexpr float secondRowDrop = 260;
    EXPECT_FLOAT_EQ(leftTag->transform()->localPosition().y, homeY - secondRowDrop);
    EXPECT_FLOAT_EQ(upperLeftTag->transform()->localPosition().y, upperHomeY);
    EXPECT_FLOAT_EQ(rightTag->transform()->localPosition().y, homeY - secondRowDrop) << "The right row comes back too.";
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1) << "With room beside the reels the strip keeps its size.";
}

TEST_F(TournamentsTest, WhereTheTabLeavesRoomBesideTheReelsBothRowsOfTagsStandBesideItAtTheirOwnHeights)
{
    // The harbour's reels are narrow enough at 4:3 for the whole strip; it shows two rows of tags.
    ASSERT_NO_FATAL_FAILURE(openAtFourToThreeWithTags("hi03"));
    const Ref<SceneObject>& lower = tags[0];
    const Ref<SceneObject>& upper = tags[2];
    const float lowerY = lower->transform()->localPosition().y;
    const float upperY = upper->transform()->localPosition().y;
    placeThePlayerSecond();
    seconds(1);
    EXPECT_TRUE(strip()->isExpanded);
    strip()->collapseClicked();
    seconds(2.2);
    screenshot("tournaments/strip_tags_beside_1024.png");
    expectTagBesideTheTab(lower, strip());
    expectTagBesideTheTab(upper, strip());
    EXPECT_FLOAT_EQ(lower->transform()->localPosition().y, lowerY);
    EXPECT_FLOAT_EQ(upper->transform()->localPosition().y, upperY);
}

// Each row fades out, takes its new player and fades back in. An update that comes while the rows still fade lets them
// fade on from where they stand, and a row that comes back never shows the player it had when it left.
TEST_F(TournamentsTest, ARowFadesOnceToItsNewPlayerThoughAnUpdateComesMidFadeOrTheRowHasBeenAway)
{
    openMachineInTheExperiment();
    const Ref<SpinPanelTournaments> panel = strip();
    const List<Ref<TournamentsPlayerPanel>> rows = panel->playerPanels;
    const auto near = [](int own, const std::string& above, const std::string& below) {
        std::string players = element(above, 90, own - 1) + "," + element("me", 50, own);
        if (!below.empty())
            players += "," + element(below, 10, own + 1);
        return update(own, 9, players, element("a", 90));
    };
    const auto settled = [&] {
        for (const Ref<TournamentsPlayerPanel>& row : rows) {
            if (row->sceneObject()->isActiveSelf() && row->fader->alpha < 1)
                return false;
        }
        return true;
    };
    Tournaments::processTournamentInfo(near(7, "x", "y"));
    seconds(2);
    ASSERT_TRUE(settled());

    // Frame by frame, no row jumps up more than a fade climbs in that time, and a row shows only a player that the
    // updates have placed there.
    struct Row {
        float alpha = 1;
        float highest = 0;
    };
    List<Row> seen(rows.count());
    const auto watch = [&](double duration, const List<std::string>& names) {
        const float end = Time::gameTime() + static_cast<float>(duration);
        while (Time::gameTime() < end) {
            frames(1);
            for (int i = 0; i < rows.count(); ++i) {
                const Ref<TournamentsPlayerPanel>& row = rows[i];
                if (!row->sceneObject()->isActiveSelf())
                    continue;
                seen[i].highest = std::max(seen[i].highest, row->fader->alpha - seen[i].alpha);
                seen[i].alpha = row->fader->alpha;
                if (row->fader->alpha > 0.01f)
                    EXPECT_TRUE(names.contains(row->friendInfo->nameSdfText->text()))
                        << "row " << i << " shows " << row->friendInfo->nameSdfText->text() << " at "
                        << row->fader->alpha;
            }
        }
    };

    Tournaments::processTournamentInfo(near(6, "p", "x"));
    panel->refreshPlayers();
    watch(0.5, {"x", "p", "You", "y"});
    Tournaments::processTournamentInfo(near(5, "q", "p"));
    panel->refreshPlayers();
    watch(2, {"x", "p", "You", "y", "q"});
    for (int i = 0; i < rows.count(); ++i)
        EXPECT_LT(seen[i].highest, 0.25f) << "row " << i << " jumped back to full in the middle of its fade";
    EXPECT_TRUE(settled());
    EXPECT_EQ(rows[0]->friendInfo->nameSdfText->text(), "q");
    EXPECT_EQ(rows[2]->friendInfo->nameSdfText->text(), "p");

    // Second of two, the third row leaves in the middle of its fade; back with someone else, it fades in with them.
    Tournaments::processTournamentInfo(near(2, "a", ""));
    panel->refreshPlayers();
    seconds(0.1);
    EXPECT_FALSE(rows[2]->sceneObject()->isActiveSelf());
    seconds(2);
    Tournaments::processTournamentInfo(near(4, "b", "z"));
    panel->refreshPlayers();
    watch(2, {"a", "You", "b", "z"});
    EXPECT_TRUE(settled());
    EXPECT_EQ(rows[2]->friendInfo->nameSdfText->text(), "z");
    EXPECT_EQ(rows[2]->friendInfo->rankSdfText->text(), "#5");
}

// Beside the reels the strip shows at about half its size, and the scores of the first three stand on gold, silver and
// bronze: they are drawn in bold outlined figures, tall enough to read, on their dark plates.
TEST_F(TournamentsTest, TheTopThreeScoresReadOnTheirMedalCards)
{
    openMachineInTheExperiment(true, "50,30,20", "2400000, 1500000, 900000, 500000, 250000, 90000, 30000");
    waitFor("the player's place", [] { return strip()->didInit && strip()->sceneObject()->isActiveSelf(); });
    strip()->showTopThreeClicked();
    seconds(2);
    screenshot("tournaments/top_three_1280.png");
    for (const Ref<TournamentsPlayerPanel>& row : strip()->playerPanels) {
        const Ref<RichText> score = row->friendInfo->creditsSdfText;
        SCOPED_TRACE(score->text());
        ASSERT_TRUE(row->background->sceneObject()->isActiveSelf()) << "A medal card of the first three.";
        const Bounds printed = printedOnScreen(score->sceneObject());
        EXPECT_GE(printed.size.y, 16) << "Tall enough to read at 1280x720.";
        EXPECT_GT(score->outlineWidth, 0) << "Outlined against the plate and the card.";
        const std::optional<Bounds> plate =
            ThemedSidebarFit::screenRectOf(row->sceneObject()->find("Player/Score Plate"));
        ASSERT_TRUE(plate);
        EXPECT_GE(printed.min().x, plate->min().x);
        EXPECT_LE(printed.max().x, plate->max().x) << "On its plate.";
    }
}

TEST_F(TournamentsTest, TheStripLeavesWithTheSpinPanelWhileABonusGameHasTheScreenAndComesBackAfter)
{
    openAtFourToThree("osa02");
    placeThePlayerSecond();
    seconds(1);
    const auto shownTab = [] {
        return ThemedSidebarFit::screenRectOf(
            strip()->isExpanded ? strip()->sliderParent->find("Rim") : strip()->collapsedSliderParent->find("Panel"));
    };
    const auto isOnScreen = [](const std::optional<Bounds>& shown) {
        return shown && shown->max().y > 0 && shown->min().y < static_cast<float>(Screen::height());
    };
    ASSERT_TRUE(isOnScreen(shownTab()));
    server.force("osa02", "osa02_challenge");
    tap("Go/Spin");
    waitFor("the banners", [this] { return canTap(find("Root1/Pick Me")); }, 30);
    tap("Root1/Pick Me");
    waitFor("the hat trick", [] { return static_cast<bool>(ChallengeGame::instance()); }, 30);
    // The base game slides away into the bonus, the spin panel with it.
    waitFor("the strip to leave", [&] { return !isOnScreen(shownTab()); }, 10);
    seconds(2);
    screenshot("tournaments/strip_in_a_bonus_1024.png");
    EXPECT_FALSE(isOnScreen(shownTab())) << "The bonus has the screen to itself.";
    waitUntilIdle();
    seconds(1);
    EXPECT_TRUE(isOnScreen(shownTab())) << "Back with the spin panel.";
}

TEST_F(TournamentsTest, AtFourToThreeABigWinsTitleStandsClearOfTheOpenStrip)
{
    // The gondolas' reels are narrow enough to leave the open strip room beside them.
    openAtFourToThree("gravenna02");
    placeThePlayerSecond();
    seconds(1);
    ASSERT_TRUE(strip()->isExpanded);
    const std::optional<Bounds> rim = ThemedSidebarFit::screenRectOf(strip()->sliderParent->find("Rim"));
    ASSERT_TRUE(rim);
    server.force("gravenna02", "big_win");
    tap("Go/Spin");
    waitFor("the big win's title", [] { return isShown("Stage/Prize/Heading/Title"); }, 30);
    // Through the intro and a whole beat of the title's pulse, at its widest.
    const Bounds title = widestPrintedOnScreen(*this, "Stage/Prize/Heading/Title", 20);
    screenshot("tournaments/big_win_beside_the_strip_1024.png");
    ASSERT_TRUE(strip()->isExpanded);
    EXPECT_GT(title.min().x, rim->max().x);
    EXPECT_LT(title.max().x, static_cast<float>(Screen::width()) - rim->min().x);
}

// The strip stands beside the reels on the spin panel's camera, in front of the machine's, out of reach of the big
// win's shade: the big win shades it as it shades the reels and the tags, or the open strip stands bright over its
// coins and rays. It shades the strip as one piece, through the win's fade in and out: its pieces fade each on its own,
// and the folded tab behind the open strip, its clock, meter and arrow, read through it.
TEST_F(TournamentsTest, ABigWinShadesTheOpenStripAsItShadesTheReels)
{
    openTheStripBesideGravenna02();
    const auto tabShown = [] { return pixelsShownBy({strip()->collapsedSliderParent}); };
    const int tabShownUnshaded = tabShown();
    int framesOfBigWin = 0;
    std::optional<Layering> layering;
    float shadedTo = 1;
    int tabShownMost = 0;
    int framesBrightBesideTheDim = 0;
    afterEachFrame = [&] {
        const Ref<SlotBaseGame> game = SlotBaseGame::instance();
        if (!game || !game->bigWinEffect)
            return;
        // The effect's dim goes with its outro; the strip is shaded until then.
        if (dimOfTheBigWin() > 0.3f && shadeOfTheStrip() > 0.99f)
            ++framesBrightBesideTheDim;
        // Once its title has come in and its coins have spread, as the player sees it.
        if (++framesOfBigWin == 90) {
            layering = layeringOf(game->bigWinSceneObject, strip()->sceneObject());
            shadedTo = shadeOfTheStrip();
            screenshot("tournaments/big_win_over_the_strip_1024.png");
        }
        if (framesOfBigWin % 6 == 0)
            tabShownMost = std::max(tabShownMost, tabShown());
    };
    server.force("gravenna02", "big_win");
    tap("Go/Spin");
    waitUntilIdle();
    afterEachFrame = {};
    ASSERT_TRUE(layering) << "no big win came";
    EXPECT_LE(layering->secondOnTop, 100) << "the strip stands bright in front of the big win";
    EXPECT_LT(shadedTo, 0.5f);
    EXPECT_LE(tabShownMost, tabShownUnshaded) << "the folded tab reads through the shaded open strip";
    EXPECT_EQ(framesBrightBesideTheDim, 0) << "the strip stands bright while the big win still dims the reels";
    EXPECT_EQ(shadeOfTheStrip(), 1) << "the strip stays shaded after the big win";
    EXPECT_EQ(tabShown(), tabShownUnshaded) << "the tab stays hidden after the big win";
    strip()->collapseClicked();
    seconds(1);
    EXPECT_GT(tabShown(), 10000) << "folded, the tab shows as the measure sees it";
}

// A window that draws ten frames a second, as on a loaded machine, ends the big win's outro as a fast one does: the
// strip comes back in the frame that the dim has left the reels, where the outro's own waits would keep it shaded
// a few frames longer, some 0.3 to 0.5 s beside reels that are bright again.
TEST_F(TournamentsTest, InASlowWindowTheStripsShadeLiftsWithTheBigWinsDim)
{
    openTheStripBesideGravenna02();
    frameSeconds = 0.1;
    int framesDimmed = 0;
    int framesShadedAfterTheDim = 0;
    afterEachFrame = [&] {
        if (!SlotBaseGame::instance() || !SlotBaseGame::instance()->bigWinEffect)
            return;
        const float dimmed = dimOfTheBigWin();
        const bool isShaded = shadeOfTheStrip() < 1;
        framesDimmed += dimmed > 0.3f && isShaded ? 1 : 0;
        framesShadedAfterTheDim += dimmed < 0.01f && isShaded ? 1 : 0;
    };
    server.force("gravenna02", "big_win");
    tap("Go/Spin");
    waitUntilIdle();
    afterEachFrame = {};
    EXPECT_GT(framesDimmed, 10) << "no big win shaded the strip";
    EXPECT_EQ(framesShadedAfterTheDim, 0) << "the strip stays shaded once the dim has gone";
}

// The celebration watch judges the strip with the rest of what stands beside the reels: shaded, open or folded to its
// tab, it stands behind the big win, and it is whole again once the win has gone.
TEST_F(TournamentsTest, TheCelebrationWatchFindsTheStripBehindABigWinOpenOrFolded)
{
    struct Case {
        std::string key;
        bool isExpanded;
    };
    // The gondolas leave the open strip room beside their reels; the savanna's wide reels fold it to its tab.
    bool isOpen = false;
    for (const Case& machine : {Case{"gravenna02", true}, Case{"ani04", false}}) {
        SCOPED_TRACE(machine.key);
        if (!std::exchange(isOpen, true)) {
            openAtFourToThree(machine.key);
        } else {
            returnToLobby();
            openMachine(machine.key);
            waitUntilIdle();
        }
        placeThePlayerSecond();
        seconds(1);
        if (strip()->isExpanded != machine.isExpanded) {
            strip()->slidePanel(machine.isExpanded);
            seconds(1);
        }
        const std::string seen = watchABigWin(machine.key, "tournaments/big_win_over_the_strip_" + machine.key);
        EXPECT_EQ(seen.find("stands in front of the big win"), std::string::npos) << seen;
        EXPECT_EQ(shadeOfTheStrip(), 1) << "Whole again once the win has gone.";
        waitUntilIdle();
    }
}

// The likely-to-lapse event's icon stands beside the reels on the spin panel's camera too, with the strip: a big win
// shades each as it shades the reels, at 16:9 as at 4:3, and the celebration watch finds none in front of it.
TEST_F(TournamentsTest, ABigWinShadesTheLikelyToLapseIconWithTheStripAtBothShapes)
{
    server.overrideTables(DataNode::parse(likelyToLapseTables()));
    server.overrideTables(DataNode::parse(tournamentTables(false)));
    startToLobby();
    openMachine("orchard01");
    waitUntilIdle();
    placeThePlayerSecond();
    ASSERT_TRUE(SpinPanel::jxt()->ltlIcon) << "The event's icon shows.";
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        const std::string shape = std::to_string(size.width);
        SCOPED_TRACE(shape);
        Screen::setSize(size);
        seconds(1);
        const std::string seen = watchABigWin("orchard01", "tournaments/big_win_over_the_icon_" + shape);
        EXPECT_EQ(seen.find("stands in front of the big win"), std::string::npos) << seen;
        waitUntilIdle();
        ASSERT_TRUE(SpinPanel::jxt()->ltlIcon) << "The icon stays through the event's spins.";
    }
}

TEST_F(TournamentsTest, ThePrizesFollowTheDistributionAndTheMeterItsTime)
{
    openMachineInTheExperiment(false, "50,30");
    const Ref<SpinPanelTournaments> panel = strip();
    Tournaments::processTournamentInfo(update(1, 12, element("me", 50, 1), element("me", 50), 1000, 61));
    EXPECT_EQ(panel->prizePoolAmountLabel->text(), CreditsEconomy::convertCreditsAbbreviated(1000, true, 1));
    EXPECT_EQ(panel->placePrizeLabels[0]->text(), CreditsEconomy::convertCreditsAbbreviated(500, true, 1));
    EXPECT_EQ(panel->placePrizeLabels[1]->text(), CreditsEconomy::convertCreditsAbbreviated(300, true, 1));
    EXPECT_EQ(panel->placePrizeLabels[2]->text(), CreditsEconomy::convertCreditsAbbreviated(0, true, 1))
        << "Two shares leave the third place at nothing.";
    EXPECT_EQ(panel->playersCountLabel->text(), "12");

    const Color sprite = panel->meterColorNormal;
    struct Tick {
        int secondsLeft;
        Color color;
    };
    for (const Tick& tick : {Tick{62, sprite}, Tick{60, panel->meterColorOrange}, Tick{10, panel->meterColorRed}}) {
        Tournaments::timer->startTimer(tick.secondsLeft);
        seconds(1.1);
        EXPECT_EQ(panel->timerMeter->sprite->color(), tick.color) << tick.secondsLeft;
    }
    EXPECT_GE(panel->timerMeter->currentValue(), 8);
    EXPECT_LE(panel->timerMeter->currentValue(), 10);
    EXPECT_FALSE(panel->floatingTimerLabel->text().empty());
}

TEST_F(TournamentsTest, TheWonDialogShowsTheTopThreeAndPaysOnceHoweverItCloses)
{
    startToLobby();
    Tournaments::processTournamentInfo(update(2, 9, element("me", 50, 2), element("me", 50)));
    const auto won = [&](const std::string& winners, const std::string& credits) {
        // The server holds the award that it announces, and pays a claim of it once.
        const int64_t award = credits.empty() ? 0 : 90000;
        server.withPlayer([award](standin::Player& player) { player.state("tournaments")["pending"]["t-1"] = award; });
        Tournaments::processTournamentWon(JSON::parse(
            R"({"type": "race_tournament_won", "event": "t-1")" + credits + R"(, "winners": [)" + winners + "]}"));
        waitForDialog("tournament_won");
        return Dialog::current().as<TournamentWonDialog>();
    };
    const std::string four = R"({"player_id": "a", "credits_won": 150000}, {"player_id": ")"
        + SlotsPlayer::instance()->socialMember->qId
        + R"(", "credits_won": 90000}, {"player_id": "c", "credits_won": 60000}, {"player_id": "d", "credits_won": 1})";

    // Four winners, three places; the player's place alone is blue. The back key pays as the button does.
    const int64_t before = credits();
    Ref<TournamentWonDialog> dialog = won(four, R"(, "credits": 90000)");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(dialog->friendInfos[i]->sceneObject()->isActiveSelf());
        EXPECT_EQ(dialog->playerBackgrounds[i]->isActiveSelf(), i == 1);
        EXPECT_EQ(dialog->nonPlayerBackgrounds[i]->isActiveSelf(), i != 1);
    }
    EXPECT_EQ(dialog->friendInfos[0]->otherSdfText->text(),
        "<size=70%><#ffffff>WON</color></size> " + CreditsEconomy::convertCreditsAbbreviated(150000, true, 2));
    screenshot("tournaments/won.png");
    Screen::setSize({1024, 768});
    frames(3);
    screenshot("tournaments/won_1024.png");
    Screen::setSize({1280, 720});
    pressKey(KeyCode::Escape);
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    settle();
    EXPECT_EQ(credits(), before + 90000);
    ASSERT_EQ(actionsOfType("claim_race_tournament_award").count(), 1);
    EXPECT_EQ(actionsOfType("claim_race_tournament_award")[0]["event"].asString(), "t-1");
    EXPECT_FALSE(Tournaments::cachedPlayers.userMember) << "The claim forgets the members.";

    // Two winners and no award named: the third place hides, nothing is added, and the claim still goes.
    dialog = won(R"({"player_id": "a", "credits_won": 5}, {"player_id": "b", "credits_won": 3})", "");
    EXPECT_FALSE(dialog->friendInfos[2]->sceneObject()->isActiveSelf());
    tap("Sizer/Ok");
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    settle();
    EXPECT_EQ(credits(), before + 90000);
    EXPECT_EQ(actionsOfType("claim_race_tournament_award").count(), 2);
    EXPECT_EQ(timesLogged("adjustKnownCredits was passed"), 0);

    // Without its data the dialog warns, closes itself and claims nothing.
    TournamentWonDialog::showDialog(nullptr);
    waitFor(
        "the empty dialog to come and go", [this] { return timesLogged("TournamentWonDialog: No data found.") == 1; });
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    settle();
    EXPECT_EQ(actionsOfType("claim_race_tournament_award").count(), 2);
}

// Rounds of several machines end together on the hour, and a start announces every award left unclaimed: each award
// is a dialog of its own, naming its machine and showing its round's winners, that pays and claims only its own award
// as it closes, and an award announced again while a dialog shows or waits with it is held once.
TEST_F(TournamentsTest, AwardsThatComeTogetherOpenOneAfterAnotherEachPaidOnce)
{
    startToLobby();
    const auto award = [&](const std::string& event, int64_t credits, const std::string& game) {
        server.withPlayer([&](standin::Player& player) { player.state("tournaments")["pending"][event] = credits; });
        Tournaments::processTournamentWon(JSON::parse(R"({"type": "race_tournament_won", "event": ")" + event
            + R"(", "credits": )" + std::to_string(credits) + R"(, "game_key": ")" + game
            + R"(", "winners": [{"player_id": "a", "first_name": "Ada", "credits_won": )" + std::to_string(credits * 2)
            + "}]}"));
    };
    const auto collectEach = [&](const List<std::pair<std::string, int64_t>>& shown) {
        const int64_t before = credits();
        int64_t paid = 0;
        for (const auto& [game, credits] : shown) {
            waitForDialog("tournament_won");
            waitFor("the dialog to stand", [] { return !Dialog::isAnimating(); });
            EXPECT_EQ(textOf("Sizer/Machine"), LobbyGame::find(game)->name + " tournament");
            tap("Sizer/Ok");
            waitFor("the dialog to go", [] { return !Dialog::isShowing() || !Dialog::isAnimating(); });
            settle();
            paid += credits;
            EXPECT_EQ(this->credits(), before + paid) << game;
        }
        seconds(3);
        EXPECT_FALSE(Dialog::isShowing()) << "An award shown again: " << Dialog::currentTypeKey();
        EXPECT_EQ(this->credits(), server.credits());
    };

    // The first opens at once and the others wait their turn; those announced again are not shown again.
    award("t-1", 90000, "orchard01");
    award("t-2", 40000, "ani04");
    award("t-1", 90000, "orchard01");
    award("t-2", 40000, "ani04");
    collectEach({{"orchard01", 90000}, {"ani04", 40000}});

    // Behind another dialog, both wait, each once.
    TournamentsRulesDialog::showDialog();
    waitForDialog("tournaments_rules");
    award("t-3", 30000, "million01");
    award("t-4", 20000, "orchard01");
    award("t-3", 30000, "million01");
    closeTopDialog();
    collectEach({{"million01", 30000}, {"orchard01", 20000}});
    List<std::string> claimed;
    for (const DataNode& claim : actionsOfType("claim_race_tournament_award"))
        claimed.push_back(claim["event"].asString());
    EXPECT_EQ(claimed, (List<std::string>{"t-1", "t-2", "t-3", "t-4"}));
}

TEST_F(TournamentsTest, TheServersTournamentFillsTheStripAfterEachSpinAndPaysItsWinnerOnce)
{
    openMachineInTheExperiment(true);
    waitFor("the player's place", [] { return strip()->didInit && strip()->sceneObject()->isActiveSelf(); });
    EXPECT_EQ(Tournaments::playerCount, 8) << "The player and the seven friends who play.";
    EXPECT_EQ(strip()->playerPanels[0]->sceneObject()->isActiveSelf(), true);

    // The update rides on the spin's reply, and the rows wait until the spin is over.
    server.force("orchard01", "win");
    tap("Go/Spin");
    waitFor("the spin's update", [] { return strip()->needsRefresh; });
    EXPECT_FALSE(isMachineIdle());
    waitUntilIdle();
    EXPECT_FALSE(strip()->needsRefresh) << "The spin's end draws the rows.";
    ASSERT_TRUE(Tournaments::cachedPlayers.userMember);
    EXPECT_GT(Tournaments::cachedPlayers.userMember->credits, 0);
    EXPECT_EQ(Tournaments::playerRank, 1) << "A win beats the friends' first minutes.";
    seconds(2.5);
    EXPECT_FLOAT_EQ(markerY(), localY(strip()->floatingPositionFirst));

    tap("Expanded/Rules");
    waitForDialog("tournaments_rules");
    closeDialogs();

    const int64_t before = server.credits();
    server.advanceClock(3600);
    Tournaments::getUpdatedInfo("orchard01");
    waitForDialog("tournament_won");
    screenshot("tournaments/won_in_game.png");
    tap("Sizer/Ok");
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    settle();
    EXPECT_EQ(actionsOfType("claim_race_tournament_award").count(), 1);
    EXPECT_GT(server.credits(), before);
    EXPECT_EQ(credits(), server.credits());
}

// When the hour turns while the player stands in the machine, the next reply brings the new round; with no spin under
// way its rows replace the ended round's at once, not after a spin under the new round's pool and clock.
TEST_F(TournamentsTest, TheNewRoundsRowsShowAsSoonAsItComesWhenNoSpinIsUnderWay)
{
    // Rivals far ahead, so that the round ends out of the prizes and no dialog stands in the way.
    openMachineInTheExperiment(true, "50,30,20", "2400000, 1500000, 900000, 500000, 250000, 90000, 30000");
    waitFor("the player's place", [] { return strip()->didInit && strip()->sceneObject()->isActiveSelf(); });
    server.force("orchard01", "win");
    tap("Go/Spin");
    waitUntilIdle();
    settle();
    ASSERT_NE(strip()->floatingPlayer->rankSdfText->text(), "") << "The win has a place in the round.";

    server.advanceClock(3600);
    // Nothing is played in the new round yet.
    waitFor("the new round", [] { return Tournaments::cachedPlayers.userMember->credits == 0; });
    settle();
    EXPECT_TRUE(isMachineIdle());
    EXPECT_FALSE(strip()->needsRefresh) << "No spin is under way, so nothing waits for one.";
    EXPECT_EQ(strip()->floatingPlayer->rankSdfText->text(), "") << "No place before a spin of the new round.";
    const auto own = std::find_if(strip()->playerPanels.begin(), strip()->playerPanels.end(),
        [](const Ref<TournamentsPlayerPanel>& row) { return row->spinToRankLabel->isActiveSelf(); });
    EXPECT_NE(own, strip()->playerPanels.end()) << "The player's own row asks for a spin.";
    screenshot("tournaments/new_round_while_idle.png");
}

TEST_F(TournamentsTest, ARoundEndedOutOfThePrizesShowsNoDialogAndTheNextSpinScoresInTheNextRound)
{
    openMachineInTheExperiment(true, "50,30,20", "2400000, 1500000, 900000, 500000, 250000, 90000, 30000");
    waitFor("the player's place", [] { return strip()->didInit && strip()->sceneObject()->isActiveSelf(); });
    // What a spin changed the balance by, and the player's score after it.
    const auto winningSpin = [&] {
        const int64_t before = credits();
        server.force("orchard01", "win");
        tap("Go/Spin");
        waitUntilIdle();
        settle();
        const Shared<FacebookMember>& own = Tournaments::cachedPlayers.userMember;
        return std::pair{credits() - before, own ? own->credits : 0};
    };
    // A round's score is what the machine paid in it, so a spin's bet is its score less its change.
    const auto [firstChange, firstScore] = winningSpin();
    ASSERT_GT(firstScore, 0);
    const int64_t bet = firstScore - firstChange;

    // The rivals end far ahead: the round pays its top three, none of them the player, who is told nothing; the
    // spin that comes after the end counts alone in the round that follows.
    server.advanceClock(3600);
    const auto [change, score] = winningSpin();
    EXPECT_EQ(score, change + bet) << "The new round counts this spin's win alone.";
    seconds(3);
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_TRUE(actionsOfType("claim_race_tournament_award").empty());
    EXPECT_EQ(credits(), server.credits());
    EXPECT_GT(Tournaments::playerRank, 3);
}

// A round that ends while a run of autospins plays lets the run go on to its end; then its dialog names the award,
// which is paid on OK, and the top bar shows it within a few seconds.
TEST_F(TournamentsTest, ARoundThatEndsDuringAutospinsNamesItsAwardAfterTheRunAndTheBarShowsItSoon)
{
    scoreInTheServedRound();
    const int spinsBefore = actionsOfType("slots_spin15").count();
    startTenAutospins();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the run", [&] { return game->autoSpins() == 9; });
    server.advanceClock(3600);
    bool wasShownInTheRun = false;
    waitFor(
        "the award",
        [&] {
            wasShownInTheRun = wasShownInTheRun || (Dialog::isShowing() && game->hasAutoSpinsRemaining());
            return Dialog::currentTypeKey() == "tournament_won" && !Dialog::isAnimating();
        },
        300);
    EXPECT_FALSE(wasShownInTheRun) << "A dialog stopped the run.";
    EXPECT_EQ(actionsOfType("slots_spin15").count(), spinsBefore + 10);
    const int64_t before = credits();
    seconds(10);
    EXPECT_EQ(credits(), before) << "Nothing is paid before OK.";
    const Ref<TournamentWonDialog> dialog = Dialog::current().as<TournamentWonDialog>();
    ASSERT_TRUE(dialog);
    const int64_t award = dialog->credits;
    ASSERT_GT(award, 0);
    EXPECT_EQ(textOf("Sizer/Machine"), LobbyGame::find(GameState::gameKey())->name + " tournament")
        << "The award names the machine whose round it was.";
    screenshot("tournaments/won_under_autospins.png");
    tap("Sizer/Ok");
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    waitFor(
        "the bar to show the award",
        [&] {
            return Overlay::instance()->top->creditsSdfText->text() == CreditsEconomy::convertCredits(credits(), true);
        },
        5);
    EXPECT_GE(credits(), before + award - 10000);
    settle();
    EXPECT_EQ(credits(), server.credits());
}

// An award collected while a batch is on its way, whose reply states the balance from before the claim, stays the
// player's: the next spin finds both balances agreeing, where the reply took the award back at that spin and the
// claim's own reply then paid it again with no word.
TEST_F(TournamentsTest, AnAwardCollectedWhileABatchIsOnItsWayIsNeitherTakenBackNorPaidAgain)
{
    scoreInTheServedRound();
    server.advanceClock(3600);
    Tournaments::getUpdatedInfo("orchard01");
    waitForDialog("tournament_won");
    waitFor("the dialog to settle", [] { return !Dialog::isAnimating(); });
    settle();
    const int64_t before = credits();

    ServerAction::processPendingActions(true);
    ASSERT_TRUE(Server::waitingForActionsResponse) << "A batch is on its way.";
    const Ref<TournamentWonDialog> dialog = Dialog::current().as<TournamentWonDialog>();
    ASSERT_TRUE(dialog);
    const int64_t award = dialog->credits;
    ASSERT_GT(award, 0);
    dialog->okClicked();
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    // At once, as a run of autospins goes on, before the claim has gone.
    EXPECT_FALSE(Server::waitingForActionsResponse);
    EXPECT_EQ(actionsOfType("claim_race_tournament_award").count(), 0);
    spinALoss("orchard01");
    settle();
    spinALoss("orchard01");
    settle();
    EXPECT_EQ(actionsOfType("claim_race_tournament_award").count(), 1);
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(credits(), before + award - 2 * SlotBaseGame::instance()->betAmount());
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

} // namespace

namespace {

/// Where the strip leaves the tag at the left no room beside the reels, it folds rather than go up by the title, and
/// its partner across the reels stays at its own place, beside them and within their height, clear of the overlay's
/// pieces.
void expectTheLeftTagFoldedAndTheRightAtHome(
    const Ref<SceneObject>& left, const Ref<SceneObject>& right, const Vec3& rightHome)
{
    SCOPED_TRACE(right->name());
    EXPECT_EQ(left->transform()->localScale().x, 0) << "The left tag folds.";
    EXPECT_EQ(right->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(right->transform()->localPosition().x, rightHome.x) << "The right tag stays at home.";
    EXPECT_FLOAT_EQ(right->transform()->localPosition().y, rightHome.y);
    const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(right);
    const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
    ASSERT_TRUE(shown && reels);
    EXPECT_GE(shown->min().x, reels->max().x) << "Right of the reels.";
    EXPECT_LT(shown->min().y, reels->max().y) << "Beside the reels, not above them by the title.";
    EXPECT_LE(shown->max().x, static_cast<float>(Screen::width())) << "On the screen.";
    if (Overlay::instance()->jackpotMystery) {
        for (const Ref<SceneObject>& part : Overlay::instance()->jackpotMystery->shownParts()) {
            if (const std::optional<Bounds> piece = ThemedSidebarFit::screenRectOf(part))
                EXPECT_TRUE(GameTest::areApart(*shown, *piece)) << "Clear of " << part->name() << ".";
        }
        for (const Ref<SceneObject>& tip : Overlay::instance()->jackpotMystery->shownTips()) {
            if (const std::optional<Bounds> piece = ThemedSidebarFit::screenRectOf(tip->find("Card")))
                EXPECT_TRUE(GameTest::areApart(*shown, *piece)) << "Clear of the tip " << tip->name() << ".";
        }
    }
}

} // namespace

// With the strip folded to its tab, the tab and its marker leave the Viking's lines no room beside the reels at 4:3:
// the tag there folds and its partner across the reels keeps its place beside them; with the strip gone, both show
// at home.
TEST_F(TournamentsTest, WhereTheTabLeavesTheTagOfLinesNoRoomItsPartnerStaysBesideTheReels)
{
    ASSERT_NO_FATAL_FAILURE(openAtFourToThreeWithTags("viking01"));
    const Ref<SceneObject>& left = tags[0];
    const Ref<SceneObject>& right = tags[1];
    const Vec3 rightHome = right->transform()->localPosition();
    placeThePlayerSecond();
    seconds(1);
    if (strip()->isExpanded)
        strip()->collapseClicked();
    seconds(2.2);
    screenshot("tournaments/viking_tags_by_the_tab_1024.png");
    expectTheLeftTagFoldedAndTheRightAtHome(left, right, rightHome);

    Screen::setSize({1280, 720});
    frames(3);
    EXPECT_EQ(right->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(right->transform()->localPosition().x, rightHome.x) << "At 16:9 the right tag is at home.";
    EXPECT_FLOAT_EQ(right->transform()->localPosition().y, rightHome.y);
}

// A jackpot machine's tip about the bet stands under its jackpot, above the reels: the tag of lines beside the reels
// keeps clear of it, whether the bet can win the jackpot or not.
TEST_F(TournamentsTest, WhereTheTabLeavesAJackpotMachinesTagNoRoomItsPartnerKeepsClearOfTheTip)
{
    ASSERT_NO_FATAL_FAILURE(openAtFourToThreeWithTags("bullion01"));
    const Ref<SceneObject>& left = tags[0];
    const Ref<SceneObject>& right = tags[1];
    const Vec3 rightHome = right->transform()->localPosition();
    placeThePlayerSecond();
    seconds(1);
    if (strip()->isExpanded)
        strip()->collapseClicked();
    seconds(2.2);
    for (const int index : {2, 0}) {
        SpinPanel::instance()->setWager(index);
        frames(3);
        ASSERT_EQ(Overlay::instance()->jackpotMystery->shownTips().count(), 1);
        screenshot(formatText("tournaments/jackpot_tags_and_tip_{0}_1024.png", index));
        expectTheLeftTagFoldedAndTheRightAtHome(left, right, rightHome);
    }
}

// Opened on a 4:3 screen the strip fills the side of the reels from bar to bar, where the tags of lines stand: both
// rows fold there, and their partners across the reels keep their places beside them; once the strip folds to its tab
// the tags at the left come back beside it.
TEST_F(TournamentsTest, OpenedWhereItFillsTheSideOfTheReelsTheTagsAcrossTheReelsStayBesideThem)
{
    ASSERT_NO_FATAL_FAILURE(openAtFourToThreeWithTags("hi03"));
    const Ref<SceneObject>& lower = tags[0];
    const Ref<SceneObject>& upper = tags[2];
    const Ref<SceneObject>& lowerRight = tags[1];
    const Ref<SceneObject>& upperRight = tags[3];
    const Vec3 lowerRightHome = lowerRight->transform()->localPosition();
    const Vec3 upperRightHome = upperRight->transform()->localPosition();
    placeThePlayerSecond();
    seconds(1);
    ASSERT_TRUE(strip()->isExpanded);
    seconds(1.5);
    screenshot("tournaments/strip_open_tags_1024.png");
    expectTheLeftTagFoldedAndTheRightAtHome(lower, lowerRight, lowerRightHome);
    expectTheLeftTagFoldedAndTheRightAtHome(upper, upperRight, upperRightHome);

    strip()->collapseClicked();
    seconds(2.2);
    expectTagBesideTheTab(lower, strip());
    expectTagBesideTheTab(upper, strip());
    EXPECT_EQ(lowerRight->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(lowerRight->transform()->localPosition().y, lowerRightHome.y)
        << "The right tag is back at its place.";
}

} // namespace casino

namespace casino {

namespace {

/// The player's score in the machine's round now running, as the stand-in keeps it.
int64_t serversScore(GameTest& game)
{
    int64_t score = 0;
    game.server.withPlayer([&](standin::Player& player) {
        score = player.state("tournaments")["machines"]["orchard01"]["score"].asLong();
    });
    return score;
}

/// Each shown row stands at its place with its own score, in the server's order, and the player's row shows the score
/// that the server keeps, or, without one, asks for a spin.
void expectTheRowsToShowTheServersWord(GameTest& game, const std::string& when)
{
    SCOPED_TRACE(when);
    const int64_t own = serversScore(game);
    int shown = 0;
    for (const Ref<TournamentsPlayerPanel>& row : tournamentStrip()->playerPanels) {
        if (!row->sceneObject()->isActiveSelf())
            continue;
        ++shown;
        const Shared<SocialMember> member = row->friendInfo->member();
        ASSERT_TRUE(member);
        if (member->qId != SlotsPlayer::instance()->socialMember->qId)
            continue;
        const std::string score = row->friendInfo->creditsSdfText->text();
        EXPECT_EQ(score, own > 0 ? CreditsEconomy::convertCreditsAbbreviated(own, true, 1) : "");
        EXPECT_EQ(row->spinToRankLabel->isActiveSelf(), own == 0);
        EXPECT_EQ(row->friendInfo->rankSdfText->text().empty(), own == 0);
        if (own > 0)
            EXPECT_EQ(row->friendInfo->rankSdfText->text(), "#" + std::to_string(Tournaments::playerRank));
    }
    EXPECT_GT(shown, 0);
}

} // namespace

// The rows are the server's word: the round that follows one the player won, which ends during a run of autospins,
// shows the player at the new round's place with the new round's score while the won dialog, which lists the last
// round's winners and their scores, stands over it; and as the run goes on, the player's row follows each spin that
// scored.
TEST_F(TournamentsTest, TheRowsShowTheServersScoresAtItsPlacesAfterAWonRoundAndThroughAutospins)
{
    scoreInTheServedRound();
    expectTheRowsToShowTheServersWord(*this, "after the winning spin");
    startTenAutospins();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the run", [&] { return game->autoSpins() == 9; });
    server.advanceClock(3600);
    waitForDialog("tournament_won", 30);
    seconds(2);
    screenshot("tournaments/rows_under_the_won_dialog.png");
    expectTheRowsToShowTheServersWord(*this, "under the won dialog");
    tap("Sizer/Ok");
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });

    waitFor("a spin of the new round to score", [&] { return serversScore(*this) > 0; }, 120);
    const int left = game->autoSpins();
    waitFor("the next spins", [&] { return game->autoSpins() <= left - 2 || !game->hasAutoSpinsRemaining(); }, 120);
    screenshot("tournaments/rows_in_autospins.png");
    EXPECT_FALSE(std::ranges::any_of(tournamentStrip()->playerPanels, [](const Ref<TournamentsPlayerPanel>& row) {
        return row->spinToRankLabel->isActive();
    })) << "A run that has scored still asks for a spin.";
    waitUntilIdle();
    settle();
    seconds(2);
    expectTheRowsToShowTheServersWord(*this, "after the run");
}

} // namespace casino

namespace casino {

// Opening and closing the strip change nothing that a spin shows, so they stay to hand while the reels spin.
TEST_F(TournamentsTest, TheStripOpensAndClosesWhileTheReelsSpin)
{
    openMachineInTheExperiment();
    placeThePlayerSecond();
    seconds(1);
    ASSERT_TRUE(strip()->isExpanded);
    tap("Go/Spin");
    frames(3);
    ASSERT_FALSE(isMachineIdle());
    tap("Expanded/Collapse");
    EXPECT_FALSE(strip()->isExpanded) << "The collapse arrow works during a spin.";
    seconds(0.6);
    ASSERT_FALSE(isMachineIdle());
    ASSERT_FALSE(strip()->isSliding);
    tap("Collapsed/Expand");
    EXPECT_TRUE(strip()->isExpanded) << "So does the expand arrow.";
    waitUntilIdle();
}

} // namespace casino
