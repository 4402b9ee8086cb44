#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/levelup/LevelUpDialog.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "features/unlocks/GameUnlockedSimpleDialog.h"
#include "features/unlocks/PreviewExpiredDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/scene/Scenes.h"
#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"
#include "store/vip/VIPLevel.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/LogRecorder.h"

#include <string>
#include <utility>

namespace casino {

namespace {

/// Queues a dialog as a prompt that comes by itself, not at the player's ask.
void comeByItself(const std::string& key, Shared<Dict> args)
{
    const ToDoList::ByItself byItself;
    ToDoList::addDialog(key, std::move(args));
}

class UnlockTest : public GameTest {
protected:
    /// Announces a new machine in the lobby at an arrival that has had its dialog, so that a prompt that comes by
    /// itself from now on waits for a return.
    void announceAfterTheArrivalsDialog()
    {
        startToLobby();
        closeDialogs();
        ToDoList::beginArrival();
        comeByItself("generic", Dict::create(D::TITLE, "Notice", D::MESSAGE, "The arrival's own."));
        waitForDialog("generic");
        closeDialogs();
        GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), LobbyGame::find("manor01"));
    }
};

TEST_F(UnlockTest, PlayOnTheAnnouncementOpensTheMachine)
{
    startToLobby();
    openMachine("orchard01");
    GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), LobbyGame::find("manor01"));
    waitFor("the button", [] { return isShown("Sizer/Share"); });
    screenshot("game_unlocked.png");
    tap("Sizer/Share");
    waitFor("the new machine", [] { return GameState::gameKey() == "reef01" && !Loading::isLoading(); });
}

// The other machines' announcements of a level-up wait for the lobby while the player plays the one they chose, and
// can come up levels later. The next machine each names was worked out when it was queued: once the player's level has
// reached it, "from level 8" no longer holds and the announcement names no next machine. One still ahead stays.
TEST_F(UnlockTest, AnAnnouncementShownLevelsLaterNamesNoNextMachineThePlayerHasReached)
{
    startToLobby();
    closeDialogs();
    ASSERT_LT(LobbyGame::playerLevel(), LobbyGame::find("manor01")->unlockLevel());
    for (const auto& [next, named] : {std::pair{"orchard01", false}, std::pair{"manor01", true}}) {
        SCOPED_TRACE(next);
        GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), LobbyGame::find(next));
        waitFor("the close button", [] { return isShown("Sizer/Close"); });
        EXPECT_EQ(isShown("Sizer/Next"), named);
        closeDialogs();
    }
}

TEST_F(UnlockTest, ClosingTheAnnouncementInTheLobbyBuildsTheLobbyAgainBehindABriefLoadingScreen)
{
    startToLobby();
    closeDialogs();
    const Ref<MainLobby> before = MainLobby::instance();
    GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), LobbyGame::find("manor01"));
    waitFor("the close button", [] { return isShown("Sizer/Close"); });
    tap("Sizer/Close");

    // The meter runs to its end in under a second once the lobby is made; a lobby that never said it was ready
    // would leave the screen creeping for twelve seconds and more.
    int framesShown = 0;
    waitFor("the loading screen", [] { return Loading::isLoading(); }, 2);
    waitFor(
        "the lobby again",
        [&framesShown] {
            framesShown += Loading::isLoading();
            return !Loading::isLoading() && GameState::isMainLobby() && MainLobby::instance();
        },
        3);
    EXPECT_LE(framesShown, 90);
    EXPECT_FALSE(before) << "The lobby is made afresh, so its tiles show the machine open.";
    EXPECT_FALSE(Dialog::isShowing());
}

// The lobby built again behind a closed announcement is no return to it: a prompt that comes by itself once this
// arrival has had its dialog waits for a real return, where the rebuilt lobby used to open it at once.
TEST_F(UnlockTest, TheLobbyBuiltAgainBehindTheAnnouncementKeepsTheArrivalsLaterPromptsForAReturn)
{
    announceAfterTheArrivalsDialog();
    waitFor("the close button", [] { return isShown("Sizer/Close"); });
    tap("Sizer/Close");
    waitFor("the loading screen", [] { return Loading::isLoading(); }, 2);
    waitFor(
        "the lobby again", [] { return !Loading::isLoading() && GameState::isMainLobby() && MainLobby::instance(); });
    comeByItself("daily_race_motd", Dict::create(D::MOTD_KEY, ""));
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey();

    openMachine("orchard01");
    returnToLobby();
    waitForDialog("daily_race_motd", 30);
    closeDialogs();
}

// PLAY on the announcement in the lobby builds the lobby again and goes on from it into the machine before any lobby
// stands: the way back from that machine is a return, where the arrival's kept prompts come up.
TEST_F(UnlockTest, TheReturnFromTheMachineThatTheAnnouncementsPlayOpenedIsAnArrival)
{
    announceAfterTheArrivalsDialog();
    waitFor("the button", [] { return isShown("Sizer/Share"); });
    tap("Sizer/Share");
    waitFor("the new machine", [] { return GameState::gameKey() == "reef01" && !Loading::isLoading(); }, 30);
    returnToLobby();
    comeByItself("daily_race_motd", Dict::create(D::MOTD_KEY, ""));
    waitForDialog("daily_race_motd", 30);
    closeDialogs();
}

// Closing the announcement in the lobby queues the lobby's rebuild, and a dialog already queued goes before it: here
// the bet of a machine that the player asked for. The bet chosen opens that machine, and the rebuild, now late, must
// not begin the lobby's loading over the machine's, which took the player back out of it.
TEST_F(UnlockTest, AMachineOpenedFromADialogBeforeTheLobbysRebuildStaysOpen)
{
    constexpr const char* machine = "gen08";
    startToLobby();
    closeDialogs();
    LobbyGame::find(machine)->isUnlocked = true;
    GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), LobbyGame::find("manor01"));
    waitFor("the close button", [] { return isShown("Sizer/Close"); });
    ASSERT_EQ(LobbyGame::find(machine)->askInitialBetOrTryLaunch(true), LobbyGame::LaunchResult::ASK_INITIAL_BET);

    LogRecorder log;
    tap("Sizer/Close");
    waitForDialog(MysteryGiftBaseSelectBetDialog::DIALOG_TYPE);
    seconds(1);
    tap("Sizer/Bets/Bet 2");
    waitFor("the machine", [] { return GameState::gameKey() == machine && !Loading::isLoading() && isMachineIdle(); });
    seconds(3);
    EXPECT_EQ(GameState::gameKey(), machine);
    EXPECT_FALSE(ToDoList::isFunctionQueued(&MainLobby::refresh)) << ToDoList::printQueue();
    log.expectNoWarnings();
}

TEST_F(UnlockTest, AnExpiredPreviewLeadsBackToTheLobby)
{
    startToLobby();
    openMachine("manor01");
    server.raise("game_locked", DataNode::object());
    exchangeBatch();
    waitForText("Reach level 8");
    seconds(1);
    tap("Sizer/Lobby");
    reachLobby();
    EXPECT_FALSE(GameState::game());
}

TEST_F(UnlockTest, AVipRoomMachineIsNotAnnouncedAtItsLevelAndItsLockNamesTheVipLevel)
{
    startToLobby();
    closeDialogs();
    const Shared<LobbyGame> voyager = LobbyGame::find("orbit01");
    ASSERT_TRUE(voyager && voyager->isVIPGame());
    ASSERT_FALSE(voyager->isUnlocked);
    // The level is raised without the experience that it takes.
    allowError("Level progress is below 0, which should never happen! Figure out the source of the issue!");
    LevelUpDialog::applyLevelUp(voyager->unlockLevel() - 1, voyager->unlockLevel(), {});
    List<std::string> announced;
    for (int frame = 0; frame < 900 && (Dialog::isShowing() || frame < 120); ++frame) {
        frames(1);
        if (Dialog::currentTypeKey() != "game_unlocked")
            continue;
        announced.push_back(Dialog::current()->dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>())->keyName);
        Dialog::close(Dialog::current());
    }
    EXPECT_FALSE(announced.contains("orbit01")) << "The level alone does not open it.";
    EXPECT_FALSE(voyager->isUnlocked);
    EXPECT_NE(LobbyGame::getNextUnlocked(voyager->unlockLevel() - 1), voyager);
    closeDialogs();

    voyager->tryLaunch();
    waitForDialog("locked_game");
    EXPECT_EQ(textOf("Sizer/By Level"), "Reach " + voyager->vipLevel->name + " VIP status to unlock this machine.");
    EXPECT_FALSE(isShown("Sizer/By Level/Level Pill")) << "No player level to reach is named.";
    screenshot("locked_vip_game.png");
}

/// A machine named by a link opens only as its lobby tile would: the level locks it, and a robust challenge whose
/// mission names it unlocks it for good, whatever the level.
struct LinkedMachine {
    const char* name;
    const char* key;
    bool isNamedByChallenge;
    /// Empty when the machine opens.
    const char* lockText;
};

class LinkedMachineTest : public GameTest, public testing::WithParamInterface<LinkedMachine> {
protected:
    void serveChallengeOn(const std::string& key)
    {
        server.overrideTables(DataNode::parse(R"({"login": {"challenges": [{"experiment": "challenge_campaigns",
            "enabled": true, "start_time": 1, "end_time": 2000000000, "events": [{"rewards":
            [{"definition": "credits", "count": "25000"}], "types": [{"definition": "spin", "count": 2, "games": ")"
            + key + R"("}]}]}]}})"));
    }
};

TEST_P(LinkedMachineTest, OpensOnlyWhenItsTileWould)
{
    const LinkedMachine& machine = GetParam();
    if (machine.isNamedByChallenge)
        serveChallengeOn(machine.key);
    // A player who has played before comes back by the link, so that nothing asks how to play first.
    startToLobby();
    options.launchUrl = std::string("jaxtrelle://?destination=game:") + machine.key;
    restartEngine();
    launch();
    if (*machine.lockText) {
        waitForDialog("locked_game");
        EXPECT_TRUE(showsText(machine.lockText));
        EXPECT_FALSE(GameState::game());
        EXPECT_FALSE(LobbyGame::find(machine.key)->isUnlocked);
    } else {
        waitFor("the machine", [&] {
            return GameState::gameKey() == machine.key && Scenes::currentName() == Glb::GAME_SCENE
                && !Loading::isLoading();
        });
        EXPECT_NE(Dialog::currentTypeKey(), "locked_game");
        EXPECT_LT(LobbyGame::playerLevel(), LobbyGame::find(machine.key)->unlockLevel());
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedMachineTest,
    testing::Values(LinkedMachine{"ArcadeAtLevel33", "gen18", false, "Reach level 33 to unlock this machine."},
        LinkedMachine{"HolidayAtLevel61", "hol02", false, "Reach level 61 to unlock this machine."},
        LinkedMachine{"ArcadeNamedByAChallenge", "gen18", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

REGISTER_DIALOG_SAMPLE("locked_game", [](GameTest&) { LobbyGame::find("manor01")->tryLaunch(); });

REGISTER_DIALOG_SAMPLE("preview_expired", [](GameTest& game) {
    game.openMachine("manor01");
    PreviewExpiredDialog::showDialog();
});

REGISTER_DIALOG_SAMPLE(
    "game_unlocked", [](GameTest&) { GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), nullptr); });

REGISTER_DIALOG_SAMPLE("game_unlocked_simple_zizu",
    [](GameTest&) { GameUnlockedSimpleDialog::showDialog(LobbyGame::find("reef01"), "ZIZU"); });

} // namespace casino
