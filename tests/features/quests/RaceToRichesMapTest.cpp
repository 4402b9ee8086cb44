/*
 * Checks the race's map, its pick game and its announcement, mostly by setting the state behind
 * them by hand: the player's token count, the friends' list, the active quest's timer or Quest's
 * records, after which the dialog is opened directly. One test spins a machine instead, so that
 * the server really pays a stop. How a pick game's total is shared out is checked apart, on plain
 * values and without a running game. Much of this state is static and outlives a dialog, so the
 * tests that add friends clear them again.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesGame.h"
#include "features/quests/RaceToRichesMOTDDialog.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "features/quests/RaceToRichesMapNode.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"
#include "tests/features/quests/RacePicks.h"
#include "tests/features/quests/RaceTables.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace casino {

namespace {

using Pick = RaceToRichesGame::PickemPickFloat;

// Builds an entry with a weight rather than coins; with isReward false it is a reveal, which
// shareOut prices but leaves out of the sum.
Shared<Pick> pickOf(float weight, bool isReward = true)
{
    const auto pick = makeShared<Pick>();
    pick->creditsFloat = weight;
    pick->isReward = isReward;
    return pick;
}

// Each case expects one amount per entry, in the order given, reveals included. For 10,000 over
// the weights 1, 2 and 3, a sixth rounds up to 1,667; the first two entries take 1,667 and 3,334,
// and the third gets the 4,999 that are left instead of 5,001. With weights 1 and 1 and an end
// award of 2, a quarter is 2,500, so the end award comes to 5,000.
TEST(RaceToRichesGameSharesTest, ThePicksAndTheEndAwardAddUpToTheTotal)
{
    struct Case {
        int64_t total;
        List<Shared<Pick>> picks;
        float endAward;
        List<int64_t> credits;
        int64_t endAwardCredits;
    };
    const List<Case> cases = {
        // The unit is 1,667, and the last pick gives back what rounding added.
        {10000, {pickOf(1), pickOf(2), pickOf(3)}, 0, {1667, 3334, 4999}, 0},
        // The end award takes the remainder.
        {10000, {pickOf(1), pickOf(1)}, 2, {2500, 2500}, 5000},
        // A reveal is worth its share but is no part of the total.
        {100, {pickOf(1), pickOf(2, false)}, 0, {100, 200}, 0},
        // Without any weight there is nothing to share by.
        {10000, {pickOf(0), pickOf(0, false)}, 0, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        const RaceToRichesGame::Shares shares = RaceToRichesGame::shareOut(c.total, c.picks, c.endAward);
        EXPECT_EQ(shares.credits, c.credits) << c.total;
        EXPECT_EQ(shares.endAward, c.endAwardCredits) << c.total;
    }
}

// Starts a race and opens its map without a spin, so that a test can first set the tokens, the
// friends or the time left that the map is to show.
class RaceToRichesMapTest : public GameTest {
public:
    // Waits for the theme's name as well as for the race, since the dialogs' type keys depend on
    // the theme, and closes what the start has shown so that a test begins on a clear screen.
    void startRace(const std::string& theme = "vault")
    {
        server.overrideTables(raceTables(theme));
        startToLobby();
        waitFor("the race", [] { return RaceToRiches::isActive() && !RaceToRiches::themeName.empty(); });
        closeDialogs();
    }

    // A null milestone opens a map to look at, and a given one is presented with its token's
    // flight. The wait ends once the map stands still, so positions and taps can be relied on from
    // there.
    void openMap(const Shared<JSON>& milestone = nullptr)
    {
        RaceToRichesMapDialog::showDialog(milestone, false, "");
        waitFor("the map", [] { return map() && !Dialog::isAnimating(); });
    }

    // Asks for the instance at every call, so it follows a map that replaces another and turns
    // false once the map is gone, which is what the tests wait for.
    static Held<RaceToRichesMapDialog> map() { return RaceToRichesMapDialog::instance(); }

    // The node is the count of tokens the friend has collected; 0 leaves the friend at the start.
    static Shared<SocialMember> friendOn(int node)
    {
        const auto member = makeShared<SocialMember>();
        member->firstName = "Friend";
        member->questCollectibles = node;
        return member;
    }

    static Vec3 at(const Ref<FacebookFriendInfo>& picture);
};

// A local position, which can be compared with the sum of a stop's local position and one of the
// offsets.
Vec3 RaceToRichesMapTest::at(const Ref<FacebookFriendInfo>& picture)
{
    return picture->transform()->localPosition();
}

TEST_F(RaceToRichesMapTest, FriendsShareAStopUpToTheOffsetsAndThoseAtTheStartAreLeftOut)
{
    startRace();
    SocialMember::friendPlayers = {friendOn(3), friendOn(3), friendOn(0)};
    openMap();
    // The player and the two friends on stop 3 make three pictures; the friend at 0 gets none.
    ASSERT_EQ(map()->playerInfos.count(), 3);
    const Vec3 stop3 = map()->nodeParents[3]->localPosition();
    // The player's picture comes first in the list, so the friend at offset 0 is picture 1. The
    // depths step by 2 from -50: the first friend lies at -50 and the second at -48.
    for (int offset = 0; offset < 2; ++offset) {
        const Vec3 expected = stop3 + map()->playerPositionOffsets[offset]->localPosition();
        EXPECT_NEAR(at(map()->playerInfos[offset + 1]).x, expected.x, 1e-3);
        EXPECT_NEAR(at(map()->playerInfos[offset + 1]).y, expected.y, 1e-3);
        EXPECT_FLOAT_EQ(at(map()->playerInfos[offset + 1]).z, 2.0f * offset - 50);
    }
    // The player still has no token and so stands at the start, on the first offset.
    EXPECT_NEAR(at(map()->playerInfos[0]).x,
        (map()->nodeParents[0]->localPosition() + map()->playerPositionOffsets[0]->localPosition()).x, 1e-3);
    // The friends' pictures are copies of the player's, and only the player's says that it is theirs.
    for (int picture = 0; picture < 3; ++picture) {
        const Ref<SceneObject> tag = map()->playerInfos[picture]->sceneObject()->find("You");
        ASSERT_TRUE(tag) << picture;
        EXPECT_EQ(tag->isActive(), picture == 0) << picture;
    }

    // The old map has to be gone before the next one is asked for, or openMap's wait would be met
    // by the old one at once.
    Dialog::close(Ref<DialogBase>(&*map()));
    waitFor("the map to close", [] { return !map(); });
    SlotsPlayer::instance()->questCollectibles = 2;
    // Four people now want stop 2, the player included, and there are three offsets, so one of the
    // friends gets no picture.
    SocialMember::friendPlayers = {friendOn(2), friendOn(2), friendOn(2)};
    openMap();
    EXPECT_EQ(map()->playerInfos.count(), 3) << "The player takes the first of three offsets, two friends the others.";
    // The list is static and would carry these friends over into the next test.
    SocialMember::friendPlayers.clear();
}

// Puts the player and two friends on the same stop and compares their rings as drawn on the
// screen, first at rest and then with the player's at its largest.
TEST_F(RaceToRichesMapTest, PicturesThatShareAStopStandApartEvenAtThePlayersThrob)
{
    startRace();
    SlotsPlayer::instance()->questCollectibles = 3;
    SocialMember::friendPlayers = {friendOn(3), friendOn(3)};
    openMap();
    ASSERT_EQ(map()->playerInfos.count(), 3);
    // Measures the ring around a picture. It uses EXPECT because a fatal assertion cannot stand in
    // a function that returns a value; a missing ring then counts as an empty rectangle.
    const auto ringOf = [](int picture) {
        const std::optional<Bounds> ring =
            ThemedSidebarFit::screenRectOf(map()->playerInfos[picture]->sceneObject()->find("Border"));
        EXPECT_TRUE(ring) << picture;
        return ring.value_or(Bounds{});
    };
    // Two rectangles are apart when a gap divides them along at least one axis; edges that just
    // touch still count as apart.
    const auto apart = [](const Bounds& a, const Bounds& b) {
        return a.max().x <= b.min().x || b.max().x <= a.min().x || a.max().y <= b.min().y || b.max().y <= a.min().y;
    };
    // The player's picture throbs to half as big again: a friend beside it must still show its face then.
    const Bounds player = ringOf(0);
    // Grows the ring about its own centre, so that the check needs no wait for the throb's peak.
    const Bounds throbbing{player.center, player.size * 1.5f};
    for (int picture = 1; picture < 3; ++picture) {
        SCOPED_TRACE(picture);
        const Bounds ring = ringOf(picture);
        EXPECT_TRUE(apart(player, ring)) << "the pictures overlap at rest";
        // At the peak some overlap is allowed: the face counts as covered only if the centre of
        // the friend's ring falls inside the enlarged rectangle, that is, nearer than half its
        // size on both axes.
        const bool faceCovered = std::abs(ring.center.x - throbbing.center.x) < throbbing.extents().x
            && std::abs(ring.center.y - throbbing.center.y) < throbbing.extents().y;
        EXPECT_FALSE(faceCovered) << "the throbbing picture covers the friend's face";
        const std::optional<Bounds> tag =
            ThemedSidebarFit::screenRectOf(map()->playerIcon->sceneObject()->find("You/Plate"));
        ASSERT_TRUE(tag);
        EXPECT_TRUE(apart(*tag, ring)) << "the friend covers the player's tag";
    }
    EXPECT_TRUE(apart(ringOf(1), ringOf(2)));
    seconds(1); // the map page fades in
    screenshot("race_map_shared_stop.png");
    SocialMember::friendPlayers.clear();
}

TEST_F(RaceToRichesMapTest, ItShowsTheTimeLeftTheReachedStopsAndTheNextReward)
{
    startRace();
    SlotsPlayer::instance()->questCollectibles = 4;
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1, so days, hours and minutes each read one and
    // take the singular word.
    Quest::activeQuest->timer = GameTimer::createWithEndDateTimestamp(GameTimer::currentTime() + 90061);
    openMap();
    seconds(1);
    screenshot("race_map_four_stops.png");
    EXPECT_EQ(textOf("Time/Days") + textOf("Time/Days Word"), "1DAY");
    EXPECT_EQ(textOf("Time/Hours") + textOf("Time/Hours Word"), "1HR");
    EXPECT_EQ(textOf("Time/Minutes") + textOf("Time/Minutes Word"), "1MIN");
    for (int stop = 1; stop <= 4; ++stop) {
        const Ref<RaceToRichesMapNode> node = map()->nodes[stop];
        EXPECT_EQ(node->nodeSprite->spriteName(), RaceToRichesMapNode::HILIGHTED_NODE_SPRITE_NAME);
        // A stop's number has to go with its sprite: it is shown exactly when the sprite's own
        // object is switched on.
        EXPECT_EQ(node->numberLabel->sceneObject()->isActive(), node->nodeSprite->sceneObject()->isActiveSelf());
    }
    EXPECT_NE(map()->nodes[5]->nodeSprite->spriteName(), RaceToRichesMapNode::HILIGHTED_NODE_SPRITE_NAME);
    // The timer is replaced under the open map, whose labels must follow within two frames. Two
    // days and 30 seconds leave no full minute, and zero takes the plural word.
    Quest::activeQuest->timer = GameTimer::createWithEndDateTimestamp(GameTimer::currentTime() + 2 * 86400 + 30);
    frames(2);
    EXPECT_EQ(textOf("Time/Days") + textOf("Time/Days Word"), "2DAYS");
    EXPECT_EQ(textOf("Time/Minutes") + textOf("Time/Minutes Word"), "0MINS");
    EXPECT_TRUE(isShown("Next/Daily Double")) << "Stop 5 holds the daily bonus.";

    Dialog::close(Ref<DialogBase>(&*map()));
    waitFor("the map to close", [] { return !map(); });
    // With ten tokens no stop lies ahead, so the panel says that there is none instead of offering
    // a payout.
    SlotsPlayer::instance()->questCollectibles = 10;
    openMap();
    EXPECT_TRUE(isShown("Next/None"));
    EXPECT_FALSE(isShown("Next/Payout"));
}

// Sends a milestone of 14, beyond the map's stops and without a reward, and checks that the token
// still lands and that the player can leave.
TEST_F(RaceToRichesMapTest, ATokenCountPastTheLastStopStaysOnItAndAStopWithoutARewardCanStillBeLeft)
{
    startRace();
    // Announced before the map opens, since the missing reward is logged while the milestone is
    // presented.
    expectError("RaceToRichesMapDialog: Could not find QuestReward for milestone 14");
    // Goes through the same dispatch as a server's reply, so Quest's records are filled by its own
    // handling and not by the test.
    Server::dispatchEvents({JSON::parse(R"({"type": "quest_milestone", "inventory": 14})")});
    ASSERT_TRUE(Quest::milestone);
    EXPECT_FALSE(Quest::reward) << "A reply with only the milestone leaves the other records empty.";
    openMap(Quest::milestone);
    // The close button is off while a milestone is presented; its coming back on is the sign that
    // the presentation has ended.
    EXPECT_FALSE(map()->closeButton->isEnabled());
    waitFor("the token to land", [] { return map()->closeButton->isEnabled(); }, 10);
    // The count keeps the server's 14 although the picture has no stop of that number to stand on.
    EXPECT_EQ(SlotsPlayer::instance()->questCollectibles, 14);
    const Vec3 last = map()->nodeParents.back()->localPosition();
    // Gives the picture time to finish its walk before its place is compared with the last stop's.
    seconds(3);
    EXPECT_NEAR(at(map()->playerIcon).x, (last + map()->playerPositionOffsets[0]->localPosition()).x, 1e-3);
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });
}

// The server books the stop's coins with the spin, while the player's balance takes them in on the
// map. Equal balances therefore mean that the coins were neither lost nor paid twice.
TEST_F(RaceToRichesMapTest, AMapThatTheRacesEndClosesBeforeTheCoinsLandStillPaysThemOnce)
{
    server.overrideTables(raceTables());
    startToLobby();
    waitFor("the race", [] { return RaceToRiches::isActive() && !RaceToRiches::themeName.empty(); });
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the map", [] { return map() && !Dialog::isAnimating(); });
    // Leaves the race two seconds while the map is still presenting its stop, so the map closes by
    // itself and no tap is needed.
    Quest::activeQuest->timer = GameTimer::createWithEndDateTimestamp(GameTimer::currentTime() + 2);
    waitFor("the map to close", [] { return !map(); }, 10);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    // Time enough for a leftover of the closed map's presentation to pay again, which the second
    // comparison would show.
    seconds(3);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(RaceToRichesMapTest, APickGameWithFewerEntriesThanPicksEndsWhenTheyRunOut)
{
    startRace();
    Quest::reward = JSON::parse(R"({"credits": 900})");
    // The outcome allows eight picks but brings three entries in all, two picks and one reveal, so
    // the game cannot wait for max_picks to be used up.
    Quest::rewardOutcome = JSON::parse(
        R"({"outcomes": [{"max_picks": 8, "picks": [{"credits": 1}, {"credits": 2}], "reveals": [{"credits": 3}]}]})");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    RaceToRichesGame::showDialog();
    waitFor(
        "the game", [] { return Dialog::currentTypeKey() == "race_to_riches_game_vault" && !Dialog::isAnimating(); });
    // Three taps use up all the entries. The result of a tap is not checked, because the game may
    // have stopped taking picks by then.
    for (int i = 0; i < 3 && !isShown("Sizer/Summary"); ++i) {
        tapAnOpenRacePick(*this);
        seconds(3);
    }
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 20);
    EXPECT_EQ(textOf("Sizer/Summary/Amount"), "900");
    EXPECT_FALSE(map()) << "There is no map to come back to.";
    tap("Sizer/Summary/Collect");
    waitFor("the game to close", [] { return Dialog::currentTypeKey() != "race_to_riches_game_vault"; });
    // The reward was set by hand and the server knows nothing of it, so the balance is compared
    // with the one before. The weights 1 and 2 make a unit of 300 and pay 300 + 600 = 900; the
    // reveal's weight of 3 would be worth another 900.
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 900)
        << "The reveal that the picks ran into is not paid.";
}

TEST_F(RaceToRichesMapTest, AnUnknownThemeFallsBackToTheVaultWhileAnotherKeepsItsMap)
{
    // The message names the theme in lower case although the tables send it as "Nowhere". It has
    // to be expected before the start, during which the theme is looked up.
    expectError("RaceToRiches: cant find dialog for LiveData theme: 'nowhere' (check if that themeKey is valid), "
                "swapping to Default theme: vault");
    startRace("Nowhere");
    EXPECT_EQ(RaceToRiches::themeKey, "vault");
    EXPECT_EQ(RaceToRichesMapDialog::getDialogType()->keyName(), "race_to_riches_map_vault");

    server.overrideTables(raceTables("carnival"));
    restart();
    // Waits for the new name itself, since a race that is merely active with some theme could
    // still be the one before the restart.
    waitFor("the race", [] { return RaceToRiches::isActive() && RaceToRiches::themeName == "Carnival"; });
    closeDialogs();
    openMap();
    EXPECT_EQ(Dialog::currentTypeKey(), "race_to_riches_map_carnival");
    EXPECT_EQ(map()->initSound, "PTRInitCarnival");
}

// Follows the two messages through their conditions, then opens the announcement twice, the second
// time with other rewards in the quest, to see that its list is made anew.
TEST_F(RaceToRichesMapTest, TheAnnouncementListsTheRacesOwnRewardsOncePerRaceAndTheMapMessageOnlyOnTheLastDay)
{
    startRace();
    const Shared<MOTDDialogData> announcement = MOTDDialogData::find("motd_race_to_riches");
    const Shared<MOTDDialogData> mapMessage = MOTDDialogData::find("motd_race_to_riches_map");
    EXPECT_TRUE(announcement->shouldShow());
    announcement->markSeen();
    EXPECT_FALSE(announcement->shouldShow());
    // Stands for the start of another race: having been seen counts for one value of this counter,
    // so a new value makes the announcement due again.
    ++Quest::resetCounter;
    EXPECT_TRUE(announcement->shouldShow()) << "A new race is announced again.";

    EXPECT_FALSE(mapMessage->shouldShow());
    // The tables give the race a week, too long for the map's message; with one day left it
    // becomes due.
    Quest::activeQuest->timer = GameTimer::createWithEndDateTimestamp(GameTimer::currentTime() + 86400);
    EXPECT_TRUE(mapMessage->shouldShow());

    // The start has shown its dialog, so the announcement comes as the next return's.
    ToDoList::beginArrival();
    RaceToRichesMOTDDialog::showDialog("");
    waitFor("the announcement",
        [] { return Dialog::currentTypeKey() == "race_to_riches_motd_vault" && !Dialog::isAnimating(); });
    EXPECT_TRUE(showsText("COIN PAYOUT"));
    // Only the announcement's own labels count: the lobby behind may name a mystery-gift machine.
    const auto announces = [](const std::string& text) {
        for (const Ref<RichText>& label : Dialog::current()->sceneObject()->componentsInChildren<RichText>()) {
            if (label->sceneObject()->isActive() && label->text().find(text) != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(announces("MYSTERY GIFT"));
    // Each reward's name stands whole in its box, at whatever size the box lets it take.
    for (const Ref<RichText>& label : Dialog::current()->sceneObject()->componentsInChildren<RichText>()) {
        // A label that is hidden, empty or without a box width has nothing to be measured against.
        if (!label->sceneObject()->isActive() || label->boxSize.x <= 0 || label->plainText().empty())
            continue;
        const Bounds printed = label->bounds();
        EXPECT_LE(printed.size.x, label->boxSize.x + 1) << label->plainText() << " is cut by its box";
        EXPECT_LE(printed.size.y, label->boxSize.y + 1) << label->plainText() << " is cut by its box";
    }
    // and the rewards' cards stand side by side, clear of each other, so no name runs under the next card.
    List<float> across;
    for (const Ref<RaceToRichesMOTDReward>& reward :
        Dialog::current()->sceneObject()->componentsInChildren<RaceToRichesMOTDReward>()) {
        if (reward->sceneObject()->isActive())
            across.push_back(reward->sceneObject()->transform()->localPosition().x);
    }
    ASSERT_EQ(across.count(), 3);
    // The cards may be found in any order. Once sorted from left to right, it is enough to compare
    // each with its neighbour.
    std::sort(across.begin(), across.end());
    constexpr float cardWidth = 290; // the reward card's width in the announcement's template
    for (int i = 1; i < across.count(); ++i)
        EXPECT_GE(across[i] - across[i - 1], cardWidth) << "reward " << i << " overlaps the one before";
    screenshot("race_announcement.png");
    tap("Sizer/Play");
    waitFor("it to close", [] { return !Dialog::isShowing(); });

    // A later race of the same run has rewards of its own.
    Quest::activeQuest->staticData = JSON::parse(R"({"rewards": [{"milestone": 1, "quest_reward_type": "mystery_gift"},
        {"milestone": 2, "quest_reward_type": "avg_wager_reward"}, {"milestone": 3, "quest_reward_type": "mystery_gift"}]})");
    ToDoList::beginArrival();
    RaceToRichesMOTDDialog::showDialog("");
    waitFor("the announcement",
        [] { return Dialog::currentTypeKey() == "race_to_riches_motd_vault" && !Dialog::isAnimating(); });
    ASSERT_TRUE(RaceToRichesMOTDDialog::rewardTypes);
    // The three stops give a single entry: the two mystery gifts are listed once, and the
    // avg_wager_reward between them is not listed at all.
    EXPECT_EQ(*RaceToRichesMOTDDialog::rewardTypes, List<std::string>{"mystery_gift"});
    EXPECT_TRUE(announces("MYSTERY GIFT"));
    EXPECT_FALSE(showsText("COIN PAYOUT"));
}

TEST_F(RaceToRichesMapTest, ReopeningWithoutAMapDoesNothingAndNoWinningsKeepTheAmountShared)
{
    startRace();
    RaceToRichesMapDialog::milestoneCredits = 700;
    // With no map open the call must neither show one nor store its 500, so the 700 set above
    // stay.
    RoutineRunner::instance()->StartCoroutine(RaceToRichesMapDialog::reShowIfNecessary(500));
    seconds(1);
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_EQ(RaceToRichesMapDialog::milestoneCredits, 700);

    // Now a map is open, so the call replaces it; winnings of 0 must not wipe the amount that is
    // there to be shared.
    openMap();
    RoutineRunner::instance()->StartCoroutine(RaceToRichesMapDialog::reShowIfNecessary(0));
    // The map from openMap would meet the first two conditions at once; the option flag is what
    // tells the fresh map from it.
    waitFor("a fresh map", [] { return map() && !Dialog::isAnimating() && map()->dialogArgs->get<bool>(D::OPTION); });
    EXPECT_EQ(RaceToRichesMapDialog::milestoneCredits, 700);
}

TEST_F(RaceToRichesMapTest, ClosingAMapThatOffersToShareShowsTheSharePageFirst)
{
    startRace("carnival");
    // The share page takes its figures from here: three tokens, and the 30,000 coins of the line
    // below.
    SlotsPlayer::instance()->questCollectibles = 3;
    RaceToRichesMapDialog::milestoneCredits = 30000;
    openMap();
    map()->shouldShowShare = true;
    // The first tap on close brings up the share page and leaves the map standing; it takes the
    // page's own close button to end both.
    tap("Sizer/Close");
    waitFor("the share page", [] { return isShown("Sizer/Share/Share"); });
    seconds(1);
    screenshot("race_map_share.png");
    EXPECT_EQ(textOf("Sizer/Share/Credits"), "30,000 COINS AWARDED");
    EXPECT_EQ(textOf("Sizer/Share/Tokens"), "TOKENS COLLECTED: 3");
    // The map's own button stays, disabled, so the page's lies over it rather than showing a second one.
    const Vec3 pageClose = drawnAt(find("Sizer/Share/Close"));
    const Vec3 mapClose = drawnAt(find("Sizer/Close"));
    EXPECT_NEAR(pageClose.x, mapClose.x, 2);
    EXPECT_NEAR(pageClose.y, mapClose.y, 2);
    tap("Sizer/Share/Close");
    waitFor("the map to close", [] { return !map(); });
}

} // namespace

} // namespace casino
