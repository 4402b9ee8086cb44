/*
 * Plays the panel's machine and lobby pages in a running game against the test server. The tests
 * start to the lobby, open a machine by the lobby or by the panel, press a control of the panel
 * and wait until the machine is idle before they look at spin counts or credits. Several of them
 * end by comparing the player's credits with the server's, so a spin that one side missed would
 * show. Expected errors are announced before the step that logs them, because the fixture fails a
 * test on any logged error.
 */
#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "devtools/DevGUI.h"
#include "devtools/DevGUIMenuInGameOnly.h"
#include "devtools/DevGUIMenuLobbyOnly.h"
#include "devtools/DevGUIMenuPlayer.h"
#include "dialogs/Dialog.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Strings.h"
#include "platform/device/OtherApps.h"
#include "platform/gui/Gui.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/devtools/DevPanelTest.h"

#include <algorithm>

namespace casino {

namespace {

class DevMachinePagesPlayTest : public DevPanelTest {
public:
    void expectCreditsAgree()
    {
        // The exchange comes first, so that the server's balance is read after it has heard of the
        // latest spins.
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    }

    // Counts the controls whose text ends like a machine key with 01, 02 or 08, so machines with
    // other endings are left out and the result is a lower bound. A filter text such as " NILE "
    // has no such ending and does not count itself.
    static int machineButtons()
    {
        int count = 0;
        for (const Gui::ShownControl& control : Gui::shownControls())
            count += control.text.ends_with("01") || control.text.ends_with("02") || control.text.ends_with("08");
        return count;
    }
};

TEST_F(DevMachinePagesPlayTest, TheGKeyPlaysTheFreeSpinsToTheEndAndTheOutcomeShows)
{
    startToLobby();
    openMachine("nile01");
    EXPECT_TRUE(SlotBaseGame::instance()->checkForcedOutcomes("G")) << "Its free spins have a tier.";
    EXPECT_FALSE(SlotBaseGame::instance()->checkForcedOutcomes("Y"));
    openPage({"Game"});
    EXPECT_TRUE(showsControl("G Key"));
    EXPECT_TRUE(showsControl("Email Outcome"));

    // Taken before the key is pressed: equal balances on both sides would also be found if no spin
    // had happened, so the test asks for a changed amount as well.
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tapControl("G Key");
    EXPECT_FALSE(DevGUI::isActive()) << "A handled key closes the panel.";
    waitUntilIdle();
    expectCreditsAgree();
    EXPECT_NE(SlotsPlayer::instance()->credits->amount, before);
    EXPECT_NE(DevGUIMenuInGameOnly::slotOutcomeString.find("bonus"), std::string::npos)
        << DevGUIMenuInGameOnly::slotOutcomeString.substr(0, 200);

    openPage({"Game"});
    EXPECT_TRUE(showsControl(DevGUIMenuInGameOnly::slotOutcomeString));
    screenshot("devpanel/ingame_after_g.png");
    tapControl("Email Outcome");
    ASSERT_FALSE(OtherApps::current().requests.empty());
    // The latest request is the mail; its text has to begin with the same outcome string that the
    // page shows.
    const AppRequest& mail = OtherApps::current().requests.back();
    EXPECT_TRUE(mail.extras.valueOr("subject").starts_with("Outcome for nile01 Jax trelle Android"));
    EXPECT_TRUE(mail.extras.valueOr("text").starts_with(DevGUIMenuInGameOnly::slotOutcomeString));
}

TEST_F(DevMachinePagesPlayTest, TheGKeyForcesNothingWhileAWinCountsAndTheFreeSpinsOnceTheSpinHasEnded)
{
    startToLobby();
    openMachine("nile01");
    waitUntilIdle();
    // The forced win gives the test a rollup to catch; the wait below ends as soon as one is
    // running, while the spin is still being shown.
    server.force("nile01", "big_win");
    tap("Go/Spin");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the win to count", [&] { return !game->outcomeDisplayController->rollupsRunning.empty(); });
    // A forced spin never cuts into a spin that is still being shown, and the key closes the panel all the same.
    openPage({"Game"});
    // The big win is already in this count. If it is unchanged once the machine is idle, the key
    // added no spin, neither at once nor put off until the win had been counted.
    const int spins = GameExperience::totalSpinCount;
    tapControl("G Key");
    EXPECT_FALSE(DevGUI::isActive());
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount, spins);

    openPage({"Game"});
    tapControl("G Key");
    waitUntilIdle();
    // The same key from an idle machine adds exactly one to the count, however many free spins
    // follow.
    EXPECT_EQ(GameExperience::totalSpinCount, spins + 1);
    expectCreditsAgree();
}

TEST_F(DevMachinePagesPlayTest, KeysTypedIntoAFieldOfThePanelStayInItAndForceNothingUntilThePanelIsClosed)
{
    startToLobby();
    openMachine("nile01");
    waitUntilIdle();
    const int spins = GameExperience::totalSpinCount;
    openPage({"Player"});
    // Empty text makes this a mere tap that puts the field in focus. The name is then sent as key
    // presses, and its first letter is the very key that forces the free spins.
    typeInto("Unlock Game", "");
    typeOnKeyboard("gen18");
    frames();
    EXPECT_TRUE(DevGUI::isActive()) << "The G of the name closed the panel.";
    EXPECT_EQ(DevGUIMenu::currentMenu.as<DevGUIMenuPlayer>()->unlockGame, "gen18");
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount, spins) << "The G of the name forced the free spins.";

    touchWithThreeFingers();
    ASSERT_FALSE(DevGUI::isActive());
    pressKey(KeyCode::G);
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount, spins + 1) << "With the panel closed, the key is a key again.";
    expectCreditsAgree();
}

TEST_F(DevMachinePagesPlayTest, TheFakeJackpotWinsShowAWinnerOfTheMultiProgressivePools)
{
    startToLobby();
    openMachine("million01");
    ASSERT_TRUE(GameState::game()->isMultiProgressive);
    openPage({"Game"});
    tapControl("Progressive Medium Win");
    EXPECT_FALSE(DevGUI::isActive());
    EXPECT_TRUE(showsText("WON BY"));
    seconds(1.2);
    EXPECT_TRUE(showsText("RUDMER T"));
    screenshot("devpanel/fake_jackpot_win.png");
}

TEST_F(DevMachinePagesPlayTest, AnUnknownJackpotPoolIsReportedAndShowsNothing)
{
    // Given before the start, so that the game comes up with an empty jackpot list for million01;
    // the tap in canyon01 then looks for a pool that is not there.
    server.overrideTables(DataNode::parse(R"({"machines": {"million01": {"jackpots": []}}})"));
    startToLobby();
    openMachine("canyon01");
    openPage({"Game"});
    expectError("There is no jackpot pjp_pool_7");
    tapControl("Progressive Medium Win");
    EXPECT_FALSE(DevGUI::isActive());
}

TEST_F(DevMachinePagesPlayTest, TheSpeedSliderSetsTheReelSpeed)
{
    startToLobby();
    openMachine("nile01");
    // This is the machine's own data object and no copy, so the value written below is the one
    // that the page reads.
    const Shared<SlotGameData> data = SlotBaseGame::instance()->slotGameData;
    openPage({"Game"});
    const std::string label =
        "Spin Speed " + std::to_string(static_cast<int>(data->spinMovementNormal * data->symbolHeight));
    EXPECT_TRUE(showsControl(label)) << label;
    // The label shows the product of the two fields, cut to a whole number. With a symbolHeight of
    // 200 this would store 50, and 50 * 200 gives 10000. The last check makes sure that drawing
    // the slider did not write another value back.
    data->spinMovementNormal = 10000.0f / data->symbolHeight;
    frames(2);
    EXPECT_TRUE(showsControl("Spin Speed 10000"));
    EXPECT_FLOAT_EQ(data->spinMovementNormal * data->symbolHeight, 10000);
}

TEST_F(DevMachinePagesPlayTest, TheLobbyPageFiltersAndLoadsMachines)
{
    startToLobby();
    openPage({"Lobby"});
    EXPECT_GT(machineButtons(), 20);
    // Blanks around the filter and its capitals do not matter: " NILE " still leaves nile01, and
    // nothing else that machineButtons counts.
    typeInto("Key Name Filter:", " NILE ");
    frames();
    EXPECT_EQ(machineButtons(), 1);
    tapControl("nile01");
    EXPECT_FALSE(DevGUI::isActive());
    waitFor("the machine", [] { return isMachineIdle(); });
    EXPECT_EQ(SlotBaseGame::instance()->slotGameData->keyName, "nile01");
}

TEST_F(DevMachinePagesPlayTest, AMachineOpenedAgainWhileItLoadsAndOnceItIsOpenStillSpins)
{
    startToLobby();
    openPage({"Lobby"});
    typeInto("Key Name Filter:", "nile");
    tapControl("nile01");
    // A quick second click reaches the machine's lobby tile while its scene is still being made.
    frames(60);
    const Shared<LobbyGame> game = LobbyGame::find("nile01");
    // NO_LAUNCH is the right answer both while the machine loads and, further down, when it is
    // already open; a second load would pull the scene away from under the first.
    EXPECT_EQ(game->launch(false), LobbyGame::LaunchResult::NO_LAUNCH);
    waitFor("the machine", [] { return isMachineIdle(); });
    EXPECT_EQ(game->launch(false), LobbyGame::LaunchResult::NO_LAUNCH);
    // Gives a wrongly started second load time to show before the spin.
    frames(60);

    tap("Go/Spin");
    // Two frames are enough for the spin to have begun. Without this check a dead button would
    // pass, since an idle machine also satisfies waitUntilIdle.
    frames(2);
    EXPECT_TRUE(SlotBaseGame::instance()->isGameBusy());
    waitUntilIdle();
    expectCreditsAgree();
    returnToLobby();
    EXPECT_TRUE(GameState::isMainLobby());
}

// A tester may load a machine that the player has not opened yet; the server refuses its spins, and the way back to
// the lobby must stay: the top bar's lobby button first, and after a refused spin the lobby again.
TEST_F(DevMachinePagesPlayTest, ALockedMachineLoadedFromThePanelLeadsBackToTheLobby)
{
    startToLobby();
    closeDialogs();
    std::string key;
    // Takes the first locked machine that is not a VIP game. It must have a wager set, because the
    // panel refuses to load a machine without one.
    for (const Shared<LobbyGame>& game : LobbyGame::getAll()) {
        if (key.empty() && !game->isUnlocked && !game->isVIPGame()
            && SlotsWagerSets::doesGameHaveWagerSet(game->keyName))
            key = game->keyName;
    }
    ASSERT_FALSE(key.empty());
    const auto loadFromThePanel = [&] {
        openPage({"Lobby"});
        // In capitals, so that the field's text is not taken for the machine's button; the page keeps its filter.
        if (!showsControl(key)) {
            typeInto("Key Name Filter:", toUpper(key));
            frames();
        }
        tapControl(key);
        waitFor("the machine", [] { return isMachineIdle(); });
        // A failed ASSERT in here leaves the lambda and not the test, which goes on with the
        // failure recorded.
        ASSERT_EQ(GameState::gameKey(), key);
    };
    loadFromThePanel();
    pressKey(KeyCode::Escape);
    // The game state alone is not enough: the lobby object must exist and loading must be over
    // before the test touches anything.
    waitFor("the lobby", [] { return GameState::isMainLobby() && MainLobby::instance() && !Loading::isLoading(); });
    closeDialogs();

    loadFromThePanel();
    allowError("Server error returned! The machine " + key);
    tap("Go/Spin");
    // The server's refusal says that the game reloads, which it does once the player has read it.
    waitFor("the word of the refused spin", [] { return Dialog::isShowing(); });
    closeDialogs();
    waitFor(
        "the lobby after the refused spin",
        [] { return GameState::isMainLobby() && MainLobby::instance() && !Loading::isLoading(); }, 120);
    closeDialogs();
    openPage({"Lobby"});
    EXPECT_TRUE(showsControl(key)) << "The panel's lobby page is there again.";
    // openPage left the panel open, and it would cover the lobby that openMachine works with.
    DevGUI::setIsActive(false);
    // An ordinary machine must still spin and agree with the server after the refused one.
    openMachine("nile01");
    spin();
    expectCreditsAgree();
}

TEST_F(DevMachinePagesPlayTest, AMachineWithoutAWagerSetIsNotLoaded)
{
    startToLobby();
    openPage({"Lobby"});
    // The wager sets go once the lobby is up, so its page still lists canyon01 and the tap gets as
    // far as the missing set.
    SlotsWagerSets::resetStaticClassData();
    expectError("Missing Wager Set for: canyon01");
    tapControl("canyon01");
    waitFor("the error", [] { return Dialog::isShowing(); });
    EXPECT_TRUE(showsText("Missing Wager Set for: canyon01"));
    screenshot("devpanel/wager_set_error.png");
}

} // namespace
} // namespace casino
