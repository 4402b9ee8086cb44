/*
 * Covers the themed lobby as a player meets it, through taps, spins, launch links and a reset, and
 * the campaign's rules for tiers, goals and goal texts on data built here. The played tests find a
 * machine's tile by its key and read the goal rows under it. Two of the rule tests swap the
 * campaign for one of five made-up missions. Much of what is checked is static state that outlives
 * a single lobby, so order matters: server tables and launch links are set before the game starts,
 * and the campaign is swapped only after the lobby is reached.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/data/CustomPlayerData.h"
#include "core/json/JSON.h"
#include "dialogs/scrollers/ListScroller.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DuvaVuVuAchievementListScript.h"
#include "features/campaigns/DuvaVuVuAchievementScript.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobbyMVL.h"
#include "features/campaigns/VOZMission.h"
#include "features/campaigns/VOZObjective.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "lobby/options/LobbyOptionButtonVOZGame.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/features/campaigns/ThemedLobbySteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

class ThemedLobbyTest : public GameTest {
protected:
    // Searches the open themed lobby afresh on each call, so the lobby must be there. Returns null
    // when no tile carries the key, which callers assert on before they keep a tile. Tiles without
    // an option or a game are passed over.
    static Ref<LobbyOptionButtonVOZGame> tileOf(const std::string& key)
    {
        for (const auto& tile : VOZLobby::mvl()->sceneObject()->componentsInChildren<LobbyOptionButtonVOZGame>()) {
            if (tile->option && tile->option->game && tile->option->game->keyName == key)
                return tile;
        }
        return nullptr;
    }
};

TEST_F(ThemedLobbyTest, APlayerTapsThroughThePortalIntoAThemedMachineAndBack)
{
    enterThemedLobby(*this);
    const Held<VOZLobbyMVL> lobby = VOZLobby::mvl();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(LobbyLoader::lastLobby, LobbyInfo::Type::VOZ);
    ASSERT_EQ(lobby->itemMap.count(), 5) << "Four machines of the campaign, then the jackpot.";
    // The last item's panel may not have been made yet, so the jackpot's button is demanded only
    // once that panel exists.
    EXPECT_TRUE(lobby->jackpotOptionButton || !lobby->itemMap.back()->panel) << "The jackpot ends the row.";
    EXPECT_TRUE(LobbyGame::find("candy01")->isUnlocked) << "The first mission's machine is open.";
    EXPECT_FALSE(LobbyGame::find("dragon01")->isUnlocked) << "A later tier's machine waits for its mission.";
    EXPECT_FALSE(MainLobby::instance()) << "The main lobby gives way.";
    screenshot("campaigns/themed_lobby.png");

    // Each machine lists its goals below it, with how far the player has come, and a locked one says what opens it.
    const Ref<LobbyOptionButtonVOZGame> dragon = tileOf("dragon01");
    ASSERT_TRUE(dragon);
    EXPECT_TRUE(dragon->sceneObject()->transform()->find("Lock/How")->sceneObject()->isActive());
    const auto goals = dragon->sceneObject()->componentsInChildren<DuvaVuVuAchievementScript>();
    // Five goals for one machine give five rows, indexed 0 to 4, so goals[4] is the last of them.
    ASSERT_EQ(goals.count(), 5);
    EXPECT_EQ(goals[0]->descriptionLabel->text(), "Spin 5 times");
    EXPECT_EQ(goals[4]->activeLabel->text(), "0/25");
    EXPECT_EQ(tileOf("candy01")->sceneObject()->componentsInChildren<DuvaVuVuAchievementScript>().count(), 1)
        << "A machine with one goal shows one row.";

    const Ref<LobbyOptionButtonVOZGame> first = tileOf("candy01");
    ASSERT_TRUE(first);
    // Looks at the lock's own switch, whatever the state of the objects above it.
    EXPECT_FALSE(first->lockElements->isActiveSelf());
    // The open machine shows its way in as the main lobby's machines do, and a tap on it plays.
    const Ref<SceneObject> play = first->sceneObject()->find("Play");
    ASSERT_TRUE(play && play->isActive());
    EXPECT_FALSE(play->find("Label")->component<RichText>()->text().empty());
    const std::optional<Bounds> playArea = screenAreaOf(play);
    ASSERT_TRUE(playArea);
    // The tap goes to a point on the screen and not to the object, so the place where a player
    // sees the button is what gets tested.
    tapAt({playArea->center.x, playArea->center.y});
    // The scene's name alone is not enough: loading must be over and the game's key must be that
    // of the tapped machine.
    waitFor("the themed machine", [] {
        return Scenes::currentName() == Glb::GAME_SCENE && !Loading::isLoading() && GameState::gameKey() == "candy01";
    });

    // Leaves the machine by code: the game is popped from the state, the loading screen goes up
    // and the lobby loads. No lobby is named in these calls, so the return to the themed one is
    // the behaviour under test.
    GameState::pop();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
    waitFor("the themed lobby again", [] { return VOZLobby::instance() && VOZLobby::didFinishIntro; });
    EXPECT_FALSE(MainLobby::instance()) << "Leaving a themed machine returns to the themed lobby.";

    pressKey(KeyCode::Escape);
    waitFor("the main lobby", [] { return MainLobby::instance() && !VOZLobby::instance(); });
    EXPECT_EQ(LobbyLoader::lastLobby, LobbyInfo::Type::MAIN);
    // Static, so it can still be read here although the lobby that set it is gone.
    EXPECT_GE(VOZLobby::pageBeforeGame, 0) << "The row's scroll is kept for the next visit.";
}

// A machine's five goals end a little above the foot of the screen, since the row scrolls only sideways, and a locked
// machine's word on what opens it reads no smaller than the goals under it, at either shape of screen.
TEST_F(ThemedLobbyTest, TheGoalsEndAboveTheFootOfTheScreenAndTheLocksWordReadsAsLargeAsThem)
{
    enterThemedLobby(*this);
    const Ref<LobbyOptionButtonVOZGame> dragon = tileOf("dragon01");
    ASSERT_TRUE(dragon);
    const auto goals = dragon->sceneObject()->componentsInChildren<DuvaVuVuAchievementScript>();
    ASSERT_EQ(goals.count(), 5);
    const Ref<RichText> how =
        dragon->sceneObject()->transform()->find("Lock/How")->sceneObject()->component<RichText>();
    ASSERT_TRUE(how);
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        // Positions and font sizes are read only after the layout has had frames to follow the new
        // size.
        frames(2);
        const std::optional<Bounds> list = screenAreaOf(dragon->achievementList->sceneObject());
        ASSERT_TRUE(list);
        // The margin is 3% of the height: 21.6 at 720 and 23.04 at 768.
        EXPECT_GE(list->min().y, 0.03f * static_cast<float>(size.height)) << "The last goal runs to the screen's foot.";
        EXPECT_GE(how->fontSize(), goals[0]->descriptionLabel->fontSize());
        screenshot("campaigns/themed_lobby_goals_" + std::to_string(size.width) + ".png");
    }
    // The loop ends on 1024x768, so the wide shape is put back for whatever runs next.
    Screen::setSize({1280, 720});
}

TEST_F(ThemedLobbyTest, TheIntroScrollsFromTheJackpotBackToTheCurrentMachineOnlyOnTheFirstVisit)
{
    // The steps are spelled out here because enterThemedLobby() returns only after the intro, and
    // this test has to look while it is still playing.
    startToLobby();
    closeDialogs();
    waitFor("the portal tile", [] { return static_cast<bool>(LobbyOptionButtonVOZ::instance()); });
    tap(LobbyOptionButtonVOZ::instance()->sceneObject());
    waitFor("the themed lobby", [] { return static_cast<bool>(VOZLobby::mvl()); });
    // Long enough for the intro to have begun and short enough to catch it before it ends. The
    // second visit is looked at after the same delay, so the two readings can be compared.
    seconds(0.6);
    const Ref<ListScroller> list = VOZLobby::mvl()->scroller;
    EXPECT_FALSE(VOZLobby::didFinishIntro) << "Tiles ignore taps while the intro plays.";
    // The scroll runs from 0 at the first machine towards 1 at the jackpot.
    EXPECT_GT(list->normalizedScroll(), 0.5f) << "The intro starts at the jackpot.";
    waitFor("the intro", [] { return VOZLobby::didFinishIntro; });
    EXPECT_NEAR(list->normalizedScroll(), 0, 0.01f) << "and ends on the first mission's machine.";
    // Two records of the visit: a static for the running game, and a flag in the player's data.
    EXPECT_FALSE(VOZLobby::isFirstTime);
    EXPECT_TRUE(CustomPlayerData::getBool(CustomPlayerData::VOZ_LOBBY_COMPLETE_SEEN));

    VOZLobby::instance()->backClicked();
    VOZLobby::instance()->backClicked(); // A second tap during the way back starts nothing more.
    // The tile must be there and tappable as well, since the main lobby can exist before its
    // portal takes a tap.
    waitFor("the main lobby", [this] {
        return MainLobby::instance() && !VOZLobby::instance() && LobbyOptionButtonVOZ::instance()
            && canTap(LobbyOptionButtonVOZ::instance()->sceneObject());
    });
    tap(LobbyOptionButtonVOZ::instance()->sceneObject());
    waitFor("the themed lobby", [] { return static_cast<bool>(VOZLobby::mvl()); });
    seconds(0.6);
    EXPECT_NEAR(VOZLobby::mvl()->scroller->normalizedScroll(), 0, 0.01f) << "A later visit plays no intro.";
}

TEST_F(ThemedLobbyTest, ALaunchLinkOpensTheThemedLobbyWithItsFirstMachineOpen)
{
    // The link has to be set before the engine restarts, as it is read on launch.
    options.launchUrl = "jaxtrelle://?destination=voz_lobby";
    restartEngine();
    startToLobby();
    // Nothing taps the portal here; the link alone has to lead into the themed lobby.
    waitFor("the themed lobby's intro", [] { return VOZLobby::instance() && VOZLobby::didFinishIntro; });
    EXPECT_FALSE(MainLobby::instance());
    const Ref<LobbyOptionButtonVOZGame> first = tileOf("candy01");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->lockElements->isActiveSelf()) << "The tile shows the state worked out as the lobby opens.";
    // The contrast to candy01: cove01 still waits for a mission, so its lock shows.
    EXPECT_TRUE(tileOf("cove01")->lockElements->isActiveSelf());
}

TEST_F(ThemedLobbyTest, ALinkToAMachineOnlyTheThemedLobbyListsLeadsNowhereWhileAnOrdinaryMachinesLinkIsTaken)
{
    // A machine of the campaign opens by its missions, from inside the themed lobby: a link to it is not an action.
    options.launchUrl = "jaxtrelle://?destination=game:frost01";
    restartEngine();
    startToLobby();
    // There is no event to wait for when nothing should happen, so the link gets two seconds in
    // which it could still act.
    seconds(2);
    EXPECT_TRUE(MainLobby::instance());
    EXPECT_FALSE(VOZLobby::instance());
    EXPECT_FALSE(ReelGame::activeGame());
    EXPECT_EQ(MOTDFramework::callToActionGameKey, "");
    EXPECT_FALSE(LobbyOption::activeGameOption("frost01"));
    // The same form of action is judged by its game: frost01 is refused, and orchard01 in the next
    // line is accepted.
    EXPECT_FALSE(DoSomething::isValidString("game:frost01"));
    EXPECT_TRUE(DoSomething::isValidString("game:orchard01"));
}

/// Five missions: three of the first tier, one game each, then two that ask five goals of each of two games.
Shared<JSON> fiveMissions()
{
    std::string events;
    // Writes the given number of equal goals, joined by commas. Each asks for 2 spins, so
    // spins("cove01", 1) gives {"definition":"spin","count":2,"games":"cove01"}.
    const auto spins = [](const std::string& game, int count) {
        std::string goals;
        for (int i = 0; i < count; ++i)
            goals +=
                std::string(goals.empty() ? "" : ",") + R"({"definition":"spin","count":2,"games":")" + game + R"("})";
        return goals;
    };
    // candy01 opens the first mission and comes back in the last, which lets a test tell a
    // machine's first mission from a later one.
    const char* games[] = {"candy01", "cove01", "dragon01", "frost01", "candy01"};
    for (int i = 0; i < 5; ++i) {
        // Missions 0 to 2 hold one goal each. Missions 3 and 4 hold ten: objectives 0 to 4 for
        // their own game and 5 to 9 for cove01. The tests below rely on that order.
        const std::string goals = i < 3 ? spins(games[i], 1) : spins(games[i], 5) + "," + spins("cove01", 5);
        // The rewards rise from 1000 to 5000 credits, so an amount tells which mission it came
        // from.
        events += std::string(events.empty() ? "" : ",") + R"({"rewards":[{"definition":"credits","count":")"
            + std::to_string((i + 1) * 1000) + R"("}],"types":[)" + goals + "]}";
    }
    return JSON::parse(R"({"experiment":"challenge_voz","enabled":true,"start_time":1,"end_time":2000000000,)"
                       R"("events":[)"
        + events + "]}");
}

/// The themed campaign made afresh of fiveMissions().
Shared<VOZCampaign> campaignOfFiveMissions()
{
    // Reaching the lobby has already set up a campaign from the login, so callers do that first
    // and this clears it before the made-up one is read in.
    CampaignDirector::resetStaticClassData();
    CampaignDirector::populateAll({fiveMissions()});
    return CampaignDirector::voz;
}

TEST_F(ThemedLobbyTest, TheTiersFollowTheLastThreeMissionsAndALaterMissionCountsFiveGoalsAGame)
{
    startToLobby();
    const Shared<VOZCampaign> campaign = campaignOfFiveMissions();
    ASSERT_TRUE(campaign);
    // Tiers are counted from the end: of five missions the last three carry tiers 1, 2 and 3, with
    // 3000, 4000 and 5000 credits.
    EXPECT_EQ(VOZCampaign::tierCredits.valueOr("tier1"), 3000);
    EXPECT_EQ(VOZCampaign::tierCredits.valueOr("tier3"), 5000);
    // Pairs of event index and expected tier. Index 0 already belongs to tier 1, although that
    // tier's jackpot is the reward of index 2.
    for (const auto& [index, tier] : List<std::pair<int, int>>{{0, 1}, {2, 1}, {3, 2}, {4, 3}}) {
        campaign->currentEventIndex = index;
        EXPECT_EQ(campaign->tier(), tier) << "event index " << index;
        // Tier 1 gives (1 + 2) * 1000 = 3000, the reward of the third mission, and tier 3 gives
        // 5000, that of the fifth.
        EXPECT_EQ(VOZCampaign::currentJackpot(), (tier + 2) * 1000);
    }

    const auto later = campaign->missions[3].as<VOZMission>();
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->isFirstTier());
    EXPECT_TRUE(campaign->missions[0].as<VOZMission>()->isFirstTier());
    // Fills the five frost01 goals at 2 of 2 and leaves the five for cove01 untouched, so one
    // mission is complete for one game and not for the other.
    for (int i = 0; i < 5; ++i)
        later->objectives[i]->currentAmount = 2;
    EXPECT_TRUE(later->isCompleteByGame("frost01"));
    EXPECT_FALSE(later->isCompleteByGame("cove01"));
    // One goal back at 1 of 2 is enough to make the whole game incomplete again.
    later->objectives[2]->currentAmount = 1;
    EXPECT_FALSE(later->isCompleteByGame("frost01"));
}

TEST_F(ThemedLobbyTest, AMachinesGoalsComeFromTheCurrentMissionWhenItHasTheMachineElseFromItsFirstMission)
{
    startToLobby();
    const Shared<VOZCampaign> campaign = campaignOfFiveMissions();
    ASSERT_TRUE(campaign);
    // Makes the fourth mission current, the one that asks for frost01 and cove01.
    campaign->currentEventIndex = 3;
    // candy01 comes back in the last mission, but a card that is not the current mission's shows the first one.
    for (const auto& [key, mission, goals] : List<std::tuple<std::string, int, int>>{
             {"candy01", 0, 1}, {"cove01", 3, 5}, {"dragon01", 2, 1}, {"frost01", 3, 5}}) {
        // cove01 occurs in missions 1, 3 and 4, and the current one, 3, wins over its first.
        // dragon01 occurs only in mission 2, so it shows that one.
        SCOPED_TRACE(key);
        // A bare row without a tile is enough, since it works out its mission and goals from the
        // game it is given.
        const Ref<DuvaVuVuAchievementScript> row =
            SceneObject::create("Row")->addComponent<DuvaVuVuAchievementScript>();
        row->refresh(LobbyGame::find(key), 0, nullptr);
        EXPECT_EQ(row->mission(), campaign->missions[mission]);
        // Mission 3 holds ten goals, but a row counts just the five of its own game.
        EXPECT_EQ(row->objectives().count(), goals);
    }
}

TEST_F(ThemedLobbyTest, AGoalOfSymbolsNamesItsKeyPartByPartAndKeepsItsArgumentsInOrder)
{
    // A goal as the server would send it, the text key it must lead to, and a pattern that shows
    // the arguments with bars between them.
    struct Case {
        const char* goal;
        const char* key;
        const char* text;
        const char* pattern;
    };
    // In the first case 4, M1 and candy01 fill {0}, {1} and {2}, and a count of 3 gives the key
    // its "_plural" ending. In the second the count is 1, so there is no such ending, and the
    // reels "1,3" become "1 and 3" between the symbol and the wager.
    const Case cases[] = {
        {R"({"definition":"of_a_kind","symbol_match_count":4,"symbol":"M1","count":3,"games":"candy01"})",
            "robust_challenges_desc_V2_of_a_kind_{0}_symbol_{1}_plural", "4|M1|candy01", "{0}|{1}|{2}"},
        {R"({"definition":"symbol_collect","symbol":"M2","reels":"1,3","full_stack":1,"min_wager":500,)"
         R"("count":1,"games":"cove01"})",
            "robust_challenges_desc_V2_symbol_collect_{0}_full_stack_min_wager_{1}", "M2|1 and 3|500|cove01",
            "{0}|{1}|{2}|{3}"},
    };
    startToLobby();
    for (const Case& test : cases) {
        // The pattern must be in the table before parse(), because the description is read right
        // after it. It is stored under the expected key, so a wrong key would spoil the
        // description too.
        Localize::addText(test.key, test.pattern);
        VOZObjective objective;
        objective.parse(*JSON::parse(test.goal));
        EXPECT_EQ(objective.locString, test.key);
        EXPECT_EQ(objective.description, test.text);
    }
}

// The first mission is met at the tenth spin of its machine, in the middle of a run of autospins, and the PLAY of the
// machine that it opens takes the player there at once: the spin that the run stopped at is over as its machine is
// left, so the new machine's first spin starts afresh rather than overlap it.
TEST_F(ThemedLobbyTest, PlayingTheMachineThatAMissionOpensDuringAutospinsLeavesNoSpinOpenBehind)
{
    startToLobby();
    closeDialogs();
    openMachine("candy01");
    // Nine losses bring the mission to 9 of 10, so the first autospin is the one that meets it.
    for (int count = 0; count < 9; ++count) {
        server.force("candy01", "loss");
        spin();
    }
    server.force("candy01", "loss");
    startTenAutospins();
    waitForDialog("game_unlocked_simple_zizu");
    // Without spins left the run would be over, and leaving the machine would no longer happen in
    // the middle of it.
    ASSERT_GT(SlotBaseGame::instance()->autoSpins(), 0) << "The run holds under the mission's dialogs.";
    tap("Sizer/Play");
    waitFor("the opened machine", [] { return GameState::gameKey() == "cove01" && isMachineIdle(); });
    closeDialogs();
    server.force("cove01", "loss");
    spin();
    // An overlap shows up as a log message, so the log is what gets checked.
    EXPECT_EQ(timesLogged("Overlapping spin transaction"), 0);
}

// The goals under the machines tell how far the player has come when the themed lobby is next shown, where they kept
// what the login had said: "0/10" after seven spins of the ten.
TEST_F(ThemedLobbyTest, TheGoalsCountTheSpinsPlayedSinceTheLogin)
{
    enterThemedLobby(*this);
    // Finds the tile anew each time, because the lobby is left for the machine and loaded again,
    // and a tile kept from before would belong to the old one.
    const auto candyGoal = [] {
        return tileOf("candy01")
            ->sceneObject()
            ->componentsInChildren<DuvaVuVuAchievementScript>()[0]
            ->activeLabel->text();
    };
    EXPECT_EQ(candyGoal(), "0/10");
    openMachine("candy01");
    for (int count = 0; count < 7; ++count) {
        server.force("candy01", "loss");
        spin();
    }
    GameState::pop();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
    waitFor("the themed lobby again", [] { return VOZLobby::instance() && VOZLobby::didFinishIntro; });
    // The count may arrive after the intro has ended, so it gets up to five seconds.
    waitFor("the goal's count", [&] { return candyGoal() == "7/10"; }, 5);
    EXPECT_EQ(candyGoal(), "7/10");
    screenshot("campaigns/themed_lobby_goal_counted.png");
}

TEST_F(ThemedLobbyTest, ThePortalSaysTheCampaignIsCompleteOnceItsLastMissionIsMet)
{
    // Three missions of a spin each on the campaign's first machine.
    const std::string mission = R"({"rewards": [{"definition": "credits", "count": "1000"}],
        "types": [{"definition": "spin", "count": 1, "games": "candy01", "min_wager": 0}]})";
    // The campaign comes with the login's answer, so the tables are replaced before the game
    // starts. The same mission is listed three times.
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}, "login": {"challenges": [
        {"experiment": "challenge_voz", "enabled": true, "start_time": 1, "end_time": 2000000000, "events": [)"
        + mission + "," + mission + "," + mission + "]}]}}"));
    startToLobby();
    closeDialogs();
    openMachine("candy01");
    // Each spin meets one mission, so the third one ends the campaign.
    for (int count = 0; count < 3; ++count) {
        server.force("candy01", "loss");
        spin();
    }
    waitFor("the campaign's end", [] { return CampaignDirector::voz->state == ChallengeCampaign::COMPLETE; });
    closeDialogs();
    returnToLobby();
    closeDialogs();
    waitFor("the portal tile", [] { return bool(LobbyOptionButtonVOZ::instance()); });

    // A completed campaign is no longer active, yet its portal tile stays and shows the state in
    // the label that otherwise holds the jackpot.
    EXPECT_FALSE(CampaignDirector::voz->isActive());
    EXPECT_EQ(LobbyOptionButtonVOZ::instance()->jackpotLabel->text(), "COMPLETE");
    screenshot("campaigns/themed_portal_complete.png");
    EXPECT_EQ(timesLogged("Localization key not found"), 0) << "The state's text is in the table.";
}

TEST_F(ThemedLobbyTest, ALobbyThatLacksAGameOfTheCampaignEndsItUntilTheNextReset)
{
    startToLobby();
    ASSERT_TRUE(CampaignDirector::voz);
    EXPECT_EQ(VOZCampaign::validatedLobby, 1) << "The served lobby holds every game of the campaign.";
    // Forgets the result of the login's check. The last line of this test shows that a stored
    // result is otherwise used again.
    VOZCampaign::validatedLobby = -1;
    // A newly made lobby lists no games, so it lacks those of the campaign.
    auto lobby = makeShared<LoLaLobby>();
    EXPECT_FALSE(VOZCampaign::validateLobby(lobby));
    EXPECT_FALSE(CampaignDirector::voz->isActive());
    EXPECT_TRUE(VOZCampaign::hasActiveInstance()) << "The themed lobby still exists, and says why it is closed.";
    // Even the served lobby, which passed before, is refused now, because the failure just
    // recorded is what answers.
    EXPECT_FALSE(VOZCampaign::validateLobby(LoLaLobby::voz)) << "The check is not made twice.";
}

// What the themed lobby showed goes with it: a reset from it, or the end of the game, leaves none of its machines' art.
TEST_F(ThemedLobbyTest, AResetFromTheThemedLobbyLetsGoOfItsArt)
{
    // Names the live textures from the folder of candy machine art, which stands for all that the
    // lobby showed.
    const auto themedArt = [] {
        List<std::string> names;
        for (const Texture::Report& report : Texture::liveTextures()) {
            if (report.name.starts_with("Images/lobby_options/candy/"))
                names.push_back(report.name);
        }
        return names;
    };
    enterThemedLobby(*this);
    // Without this check the test could pass simply because no art had ever been loaded.
    ASSERT_FALSE(themedArt().empty());
    Glb::resetGame("A test asks for it.");
    // The reset scene is waited for first, so that reachLobby() does not take the lobby being left
    // for the new one.
    waitFor("the reset", [] { return Scenes::currentName() == Glb::RESET_SCENE; });
    reachLobby();
    EXPECT_FALSE(VOZLobby::instance());
    // Compared with an empty list instead of asking for emptiness, so that a failure prints the
    // names of the textures left behind.
    EXPECT_EQ(themedArt(), List<std::string>());
}

} // namespace
} // namespace casino
