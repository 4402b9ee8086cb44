/*
 * Drives a whole running game against a test server to check how locked machines get opened: by a
 * granted choice, by a new player's first-time choice, and through the sneak preview that
 * announces one. Server tables are overridden before the start or restart that is to read them,
 * then a test waits for a dialog by its type key, taps, and compares the client's state with the
 * actions the server received. The dialogs keep their lists, queue and flags in static members,
 * which the tests read and sometimes set directly. Two dialog samples at the end fill the same
 * static state by hand before showing their dialog.
 */
#include "app/player/SlotsPlayer.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/levelup/FTUEGameUnlockDialog.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/levelup/SneakPreviewMOTD.h"
#include "features/levelup/unlock/FTUEGameUnlockPanel.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "services/identity/SocialMember.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/Layering.h"

namespace casino {

namespace {

class GameUnlockTest : public GameTest {
protected:
    // Goes through the server's whole list of received actions at each call, so it can be polled
    // inside waitFor and gives a running total, not the number since the last call.
    int timesHeard(const std::string& type) const
    {
        int count = 0;
        for (const DataNode& action : server.received("action"))
            count += action["type"].asString() == type;
        return count;
    }

    List<DataNode> heard(const std::string& type) const
    {
        List<DataNode> found;
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == type)
                found.push_back(action);
        }
        return found;
    }

    // The type key alone does not say that a dialog has come to rest, so a running animation
    // counts as not open. Taps and screenshots after the wait depend on this.
    static bool isOpen(const std::string& type) { return Dialog::currentTypeKey() == type && !Dialog::isAnimating(); }

    /// The sneak preview of Kite Festival, whose window closes that many seconds from now, opened over the lobby.
    void openSneakPreviewEndingIn(int seconds)
    {
        startToLobby();
        closeDialogs();
        LobbyGame::sneakPreviewGame = LobbyGame::find("kite01");
        // The window began ten seconds ago, so it is already running when the dialog opens. Game
        // and range must both be set before showDialog is called.
        LoLa::sneakPreviewTimeRange =
            makeShared<GameTimerRange>(GameTimer::currentTime() - 10, GameTimer::currentTime() + seconds);
        SneakPreviewMOTD::showDialog("");
        waitFor("the preview", [] { return isOpen("sneak_preview_motd"); });
    }

    /// A player who has played, so that the game greets them with what the server grants.
    void startAsRegular(const std::string& tables)
    {
        startToLobby();
        openMachine("orchard01");
        spinALoss("orchard01");
        Settings::setInt("hasShownLoginDialog", 1);
        // The tables are replaced only after the first session has made its spin, so the grant is
        // first met at the restart, by a player who already has a history.
        server.overrideTables(DataNode::parse(tables));
        restart();
    }
};

/// The first-time choice of a new player, in the experiment's mode, from these machines.
std::string ftue(const std::string& mode, int gameCount, const std::string& extraLiveData = "")
{
    // Doubled braces come out as single ones, while {0}, {1} and {2} take the count, the mode and
    // the extra entries. The extra text lands right after the game list's closing bracket, so it
    // must begin with its own comma; an empty one leaves the JSON valid.
    return formatText(R"({{"settings": {{"game_unlocks": {{"ftue_game_count": {0}}}}},
        "login": {{"irka": {{"ftue": {{"enabled": "true", "experience": "{1}"}}}}}},
        "live_data": {{"FTUE_GAME_LIST": ["forest01", "gen08", "lagoon01", "kite01", "bazaar01"]{2}}}}})",
        gameCount, mode, extraLiveData);
}

TEST_F(GameUnlockTest, TheChoiceListsLockedMachinesByLevelThenName)
{
    startToLobby();
    closeDialogs();
    const List<Shared<LobbyGame>>& games = SelectGameUnlockDialog::gamesToDisplay;
    // Three machines give at least two neighbouring pairs; with fewer, the loop below could pass
    // without comparing anything.
    ASSERT_GE(games.count(), 3);
    for (int i = 1; i < games.count(); ++i) {
        EXPECT_FALSE(games[i]->isUnlocked);
        EXPECT_LE(SelectGameUnlockDialog::unlockLevelSortingFunction(games[i - 1], games[i]), 0)
            << games[i - 1]->keyName << " before " << games[i]->keyName;
    }
}

TEST_F(GameUnlockTest, AGrantedChoiceOpensTheMachineForGoodAndASecondGrantWaitsItsTurn)
{
    startAsRegular(R"({"settings": {"game_unlocks": {"features": {"generic": 1}}}})");
    waitFor("the choice", [] { return isOpen("select_game_unlock"); });
    screenshot("unlocks/select_game_unlock.png");
    // The pointer is held by value, because the list it comes from drops a machine once it is
    // open.
    const Shared<LobbyGame> first = SelectGameUnlockDialog::gamesToDisplay[0];

    // A second choice granted while the first is open waits behind it rather than replacing it.
    SelectGameUnlockDialog::showDialog("generic", "second_grant");
    EXPECT_EQ(SelectGameUnlockDialog::queuedDialogArgs.count(), 1);

    tap("Sizer/List/Pages/Unlock");
    // Both choices have the same type key, so isOpen could not tell the second from the first. The
    // event ID can.
    waitFor("the second choice", [] {
        const auto next = Dialog::current().as<SelectGameUnlockDialog>();
        return next && next->eventID == "second_grant" && !Dialog::isAnimating();
    });
    // One action so far: the second dialog has taken the first one's place without unlocking
    // anything itself.
    EXPECT_EQ(timesHeard("select_game_unlock"), 1);
    // The second choice is closed unused, which clears the way for the announcement of the machine
    // unlocked by the first.
    tap("Sizer/Close");
    waitFor("the announcement", [] { return isOpen("game_unlocked"); }, 120);
    EXPECT_EQ(heard("select_game_unlock")[0]["game_key"].asString(), first->keyName);
    EXPECT_TRUE(first->isUnlocked);
    closeDialogs();

    restart();
    // The machine is looked up again by its key, so the answer comes from the restarted game and
    // not from the object held since before.
    EXPECT_TRUE(LobbyGame::find(first->keyName)->isUnlocked) << "The machine stays open.";
}

TEST_F(GameUnlockTest, AChoiceDueDuringALevelUpWaitsUntilItIsApplied)
{
    startToLobby();
    closeDialogs();
    // Experience far beyond the current level makes a level-up due while none has been applied
    // yet. That is the state in which showDialog sets the waiting flag instead of opening.
    SlotsPlayer::instance()->socialMember->xp = 1'000'000'000;
    SelectGameUnlockDialog::showDialog("generic", "during_level_up");
    EXPECT_TRUE(SelectGameUnlockDialog::isWaitingForLevelUpEvent);
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), "select_game_unlock");
    // Clearing the flag plays the part of the level-up being applied. showDialog is not called
    // again, so the request made earlier has to notice the change by itself.
    SelectGameUnlockDialog::isWaitingForLevelUpEvent = false;
    waitFor("the choice", [] { return isOpen("select_game_unlock"); });
}

TEST_F(GameUnlockTest, DirectFirstTimeUnlocksOpenNothingUnlessTheCountMatches)
{
    // The count says 2 but three machines are named, so the direct unlock is dropped as a whole:
    // neither two of them nor all three are opened.
    server.overrideTables(
        DataNode::parse(ftue("direct", 2, R"(, "FTUE_AUTOSELECTED_GAME_LIST": ["forest01", "gen08", "lagoon01"])")));
    startToLobby();
    // A fixed wait, because there is no event to wait for when the right outcome is that nothing
    // happens.
    seconds(3);
    EXPECT_FALSE(LobbyGame::find("forest01")->isUnlocked) << "What the server was not told stays locked.";
    EXPECT_EQ(timesHeard("select_game_unlock"), 0);
}

TEST_F(GameUnlockTest, DirectFirstTimeUnlocksOpenTheForcedMachines)
{
    server.overrideTables(
        DataNode::parse(ftue("direct", 2, R"(, "FTUE_AUTOSELECTED_GAME_LIST": ["forest01", "gen08"])")));
    startToLobby();
    waitFor("the server to hear", [this] { return timesHeard("select_game_unlock") == 1; });
    // Both machines travel in one action, their keys joined by a comma in the order of the forced
    // list, so the server hears once and not twice.
    EXPECT_EQ(heard("select_game_unlock")[0]["game_key"].asString(), "forest01,gen08");
    EXPECT_TRUE(LobbyGame::find("forest01")->isUnlocked);
    closeDialogs();
    restart();
    EXPECT_TRUE(LobbyGame::find("gen08")->isUnlocked);
}

TEST_F(GameUnlockTest, ThePinnedMachineIsListedOnceAndNeverCounted)
{
    // The pinned machine is also the fifth entry of the game list, which is how it could come to
    // be listed twice. Of the five names, four remain to choose from.
    server.overrideTables(DataNode::parse(ftue("select", 2, R"(, "FTUE_PINNED_UNLOCK_GAME": "bazaar01")")));
    startToLobby();
    waitFor("the first-time choice", [] { return isOpen("ftue_game_select_dialog"); });
    const List<Shared<LobbyGame>>& listed = FTUEGameUnlockDialog::ftueGamesToDisplay;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), LobbyGame::find("bazaar01")), 1);
    EXPECT_EQ(FTUEGameUnlockDialog::numUnlockableGames, 4);
    EXPECT_TRUE(FTUEGameUnlockDialog::isPinnedUnlockValid);
    seconds(1);
    screenshot("unlocks/ftue_select.png");

    const auto dialog = Dialog::current().as<FTUEGameUnlockDialog>();
    ASSERT_TRUE(dialog);
    // Clicks the panels one after another, the pinned one included. With a limit of two, the first
    // two that accept a click fill the choice and later clicks must leave it as it is.
    for (const Ref<FTUEGameUnlockPanel>& panel : dialog->sceneObject()->componentsInChildren<FTUEGameUnlockPanel>()) {
        panel->selectButtonClicked();
    }
    EXPECT_EQ(dialog->selectedGames().count(), 2) << "The pinned machine takes no tap, and a full choice no more.";
    EXPECT_FALSE(dialog->selectedGames().contains(LobbyGame::find("bazaar01")));
    // The choice is kept in a local list for the checks after the tap, when the dialog may already
    // be gone.
    const List<Shared<LobbyGame>> chosen = dialog->selectedGames();
    EXPECT_TRUE(dialog->unlockButton->isClickable());
    tap("Sizer/Content/Unlock");
    waitFor("the server to hear", [this] { return timesHeard("select_game_unlock") == 1; });
    EXPECT_EQ(heard("select_game_unlock")[0]["game_key"].asString(), chosen[0]->keyName + "," + chosen[1]->keyName);
    EXPECT_TRUE(chosen[0]->isUnlocked && chosen[1]->isUnlocked);
    EXPECT_FALSE(SelectGameUnlockDialog::gamesToDisplay.contains(chosen[0])) << "An open machine is not offered again.";
}

TEST_F(GameUnlockTest, PlayThenSelectWaitsForTheFirstSpin)
{
    server.overrideTables(DataNode::parse(ftue("play_then_select", 1)));
    startToLobby();
    seconds(3);
    // The choice is known to be due but must not be on screen yet, so both halves are checked:
    // waiting, and not open.
    EXPECT_TRUE(FTUEGameUnlockDialog::hasFtueWaiting());
    EXPECT_NE(Dialog::currentTypeKey(), "ftue_game_select_dialog");
    openMachine("orchard01");
    spinALoss("orchard01");
    Settings::setInt("hasShownLoginDialog", 1);
    // The choice appears on the way back to the lobby, after the first spin, not on the machine
    // itself.
    returnToLobby();
    waitFor("the first-time choice", [] { return isOpen("ftue_game_select_dialog"); }, 120);
}

TEST_F(GameUnlockTest, TheSneakPreviewCountsDown)
{
    openSneakPreviewEndingIn(125);
    const std::string before = textOf("Sizer/Time");
    seconds(2);
    EXPECT_NE(textOf("Sizer/Time"), before);
    EXPECT_TRUE(showsText("Expires in"));
}

// The preview's time left reads as every countdown of the game does: with days, hours and minutes from a day up, and
// in hours, minutes and seconds below. Across the day's last second the one becomes the other, and it only counts down.
TEST_F(GameUnlockTest, TheSneakPreviewsTimeLeftCrossesADayAsEveryCountdownReads)
{
    openSneakPreviewEndingIn(86402);
    // With 86402 seconds left the text has no seconds and stays the same down to 86400, which is
    // exactly one day. At 86399 it turns into 23:59:59, then 23:59:58.
    const List<std::string> expected = {"Expires in <color=#F9F901FF>1d:0h:00m</color>",
        "Expires in <color=#F9F901FF>23:59:59</color>", "Expires in <color=#F9F901FF>23:59:58</color>"};
    List<std::string> read;
    // Steps one frame at a time until the last expected text shows, so that no reading is skipped.
    // The limit of 600 frames ends the loop if that text never comes.
    for (int frame = 0; frame < 600 && (read.empty() || read.back() != expected.back()); ++frame, frames(1)) {
        const std::string text = textOf("Sizer/Time");
        ASSERT_EQ(text,
            "Expires in <color=#F9F901FF>" + LoLa::sneakPreviewTimeRange->endTimer->timeRemainingFormatted()
                + "</color>");
        // Only changes are recorded. A text that jumped back or flickered would add an entry of
        // its own and break the comparison with the three expected.
        if (read.empty() || read.back() != text) {
            read.push_back(text);
            screenshot(formatText("sneak_preview/time_left_{0}.png", read.count()));
        }
    }
    EXPECT_EQ(read, expected);
}

// The previewed machine's tile stands in the envelope, its picture in front of the envelope's back: pressed that deep
// into the dialog, the tile's case and picture were hidden behind it and only the tile's frame showed.
TEST_F(GameUnlockTest, TheSneakPreviewShowsItsMachinesTileInTheEnvelope)
{
    openSneakPreviewEndingIn(86400);
    seconds(1);
    screenshot("sneak_preview_tile.png");
    // The picture fills most of the tile above the envelope's front, some 110 by 170 pixels.
    const Ref<SceneObject> picture = find("Sizer/Cabinet/Tile/Body/Art");
    ASSERT_TRUE(picture);
    // About 110 by 170 pixels is 18,700, so 10,000 allows for what the envelope covers and still
    // fails when much more of the picture is hidden.
    EXPECT_GT(pixelsShownBy({picture}), 10000) << "the machine's picture is hidden behind the envelope";
}

} // namespace

REGISTER_DIALOG_SAMPLE("ftue_game_select_dialog", [](GameTest&) {
    FTUEGameUnlockDialog::ftueGameList = {"forest01", "gen08", "lagoon01", "kite01", "bazaar01"};
    FTUEGameUnlockDialog::pinnedUnlockedGame = "bazaar01";
    // Builds the displayed list from the two fields set above, so it has to run after them and
    // before the dialog is shown.
    FTUEGameUnlockDialog::setupGameList();
    FTUEGameUnlockDialog::showDialogForReal(Dict::create(D::EVENT_ID, std::string("sample"), D::VALUES, 2));
});

REGISTER_DIALOG_SAMPLE("sneak_preview_motd", [](GameTest&) {
    LobbyGame::sneakPreviewGame = LobbyGame::find("kite01");
    LoLa::sneakPreviewTimeRange =
        makeShared<GameTimerRange>(GameTimer::currentTime() - 10, GameTimer::currentTime() + 86400);
    SneakPreviewMOTD::showDialog("");
});

} // namespace casino
