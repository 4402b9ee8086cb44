#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "devtools/DevGUIMenuPlayer.h"
#include "dialogs/Dialog.h"
#include "features/levelup/LevelUpDialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotResourceMap.h"
#include "standin/core/Player.h"
#include "tests/devtools/DevPanelTest.h"

#include <algorithm>

namespace casino {

namespace {

class DevPlayerPagePlayTest : public DevPanelTest {
public:
    int64_t serverValue(const char* key)
    {
        // The record is reached only inside the callback, so the value is copied out to a local.
        // This relies on withPlayer() having run the callback by the time it returns.
        int64_t value = 0;
        server.withPlayer([&](standin::Player& player) { value = player.record.get(key).asLong(); });
        return value;
    }

    bool isUnlockedOnTheServer(const std::string& game)
    {
        bool isUnlocked = false;
        server.withPlayer([&](standin::Player& player) {
            isUnlocked = player.state("slots").get(game).get("is_permanent_unlock").asBool();
        });
        return isUnlocked;
    }

    // Passes over VIP games even when they are locked. The result is null when no other game is
    // locked, so callers assert it before use.
    static Shared<LobbyGame> lockedGame()
    {
        for (const Shared<LobbyGame>& game : LobbyGame::getAll()) {
            if (!game->isUnlocked && !game->isVIPGame())
                return game;
        }
        return nullptr;
    }

    int lockedOnTheServer()
    {
        int locked = 0;
        // Walks the resource map's keys and not the lobby's games, so a machine counts as locked
        // even if the lobby lists no game for it.
        for (const auto& [key, data] : SlotResourceMap::map())
            locked += isUnlockedOnTheServer(key) ? 0 : 1;
        return locked;
    }
};

TEST_F(DevPlayerPagePlayTest, GrantsAndALevelJumpAgreeWithTheServer)
{
    startToLobby();
    const Held<SlotsPlayer> player = SlotsPlayer::instance();
    openPage({"Player"});

    // The expected figures are differences from what the account holds now, so the test does not
    // depend on the starting balance.
    const int64_t credits = player->credits->amount;
    tapControl("+");
    tapControl("Add");
    exchangeBatch();
    EXPECT_EQ(player->credits->amount, credits + 200);
    EXPECT_EQ(server.credits(), player->credits->amount);

    const int64_t xp = player->xp->amount;
    const int vipPoints = player->vipPoints;
    int buttons = 0;
    for (const Gui::ShownControl& control : Gui::shownControls()) {
        // Several rows have a button with this text. Thanks to the short circuit only those are
        // counted: the first makes the count 1 and is passed over, the second makes it 2 and is
        // tapped, as are later ones.
        if (control.text == "Add" && ++buttons > 1) {
            tapAt(control.screenPoint);
            frames();
        }
    }
    exchangeBatch();
    EXPECT_EQ(player->xp->amount, xp + 100);
    EXPECT_EQ(serverValue("experience"), player->xp->amount);
    EXPECT_EQ(player->vipPoints, vipPoints + 100);
    EXPECT_EQ(serverValue("vip_points"), player->vipPoints);

    const int level = player->socialMember->experienceLevel;
    ASSERT_TRUE(showsControl("Jump")) << level;
    tapControl("Jump");
    exchangeBatch();
    waitFor("the level-up dialog", [] { return Dialog::isShowing(); });
    closeDialogs();
    EXPECT_EQ(player->socialMember->experienceLevel, level + 1);
    // The client's level is read once the dialog is closed, but the server's only after this
    // further exchange, which delivers what the closing queued.
    exchangeBatch();
    EXPECT_EQ(serverValue("level"), level + 1);
    EXPECT_EQ(serverValue("experience"), player->xp->amount);
    EXPECT_EQ(server.credits(), player->credits->amount);
    screenshot("devpanel/player.png");
}

// A tester who jumps again while the first jump's level-up still waits to be collected: the waiting one is taken in
// first, and the second jump's machines must still open without a dialog each.
TEST_F(DevPlayerPagePlayTest, AJumpAskedWhileALevelUpWaitsOpensItsMachinesWithoutADialogEach)
{
    startToLobby();
    closeDialogs();
    const Held<SlotsPlayer> player = SlotsPlayer::instance();
    const int level = player->socialMember->experienceLevel;
    openPage({"Player"});
    tapControl("Jump");
    exchangeBatch();
    waitFor("the first level-up", [] { return Dialog::currentTypeKey() == "level_up"; });

    // The field holds the first jump's level, one up, while that level waits: its "+" asks for a jump of dozens.
    openPage({"Player"});
    for (int i = 0; i < 27; ++i) {
        // The controls are listed afresh in each pass because frames() draws the page again. The
        // button is found by its place: the label, one control after it, then "+". At least three
        // controls must remain from the label on, or std::next(row, 2) would run past the end.
        const List<Gui::ShownControl> controls = Gui::shownControls();
        const auto row =
            std::ranges::find(controls, "Jump to Level (will suppress unlock dialogs):", &Gui::ShownControl::text);
        ASSERT_TRUE(row != controls.end() && std::distance(row, controls.end()) > 2);
        ASSERT_EQ(std::next(row, 2)->text, "+");
        tapAt(std::next(row, 2)->screenPoint);
        frames();
    }
    tapControl("Jump");
    exchangeBatch();
    // The target is read back from the server, so the test need not know how far one tap moves the
    // field.
    const int target = static_cast<int>(serverValue("level"));
    ASSERT_GT(target, level + 20);
    int unlockedBefore = 0;
    for (const Shared<LobbyGame>& game : LobbyGame::getAll())
        unlockedBefore += game->isUnlocked ? 1 : 0;

    // Each dialog as it comes, until none has come for three seconds.
    List<std::string> shown;
    // A dialog, two empty passes and another dialog take idle through 0, 1, 2 and back to 0, so a
    // short gap does not end the wait. The limit of 120 passes ends the loop if dialogs keep
    // coming.
    for (int i = 0, idle = 0; i < 120 && idle < 3; ++i) {
        idle = Dialog::isShowing() ? 0 : idle + 1;
        if (Dialog::isShowing()) {
            shown.push_back(Dialog::currentTypeKey());
            closeTopDialog();
        }
        seconds(1);
    }
    EXPECT_FALSE(shown.contains("game_unlocked")) << join(shown, ", ");
    // One is the first jump's, uncollected when the second was asked for, and the other is the
    // second jump's. One for each level would make more than twenty.
    EXPECT_EQ(std::ranges::count(shown, std::string("level_up")), 2) << join(shown, ", ");
    EXPECT_EQ(player->socialMember->experienceLevel, target);
    int unlockedAfter = 0;
    for (const Shared<LobbyGame>& game : LobbyGame::getAll())
        unlockedAfter += game->isUnlocked ? 1 : 0;
    EXPECT_GT(unlockedAfter, unlockedBefore + 5) << "The jump opened the machines of its levels.";
    EXPECT_FALSE(LevelUpDialog::isDevLevelUp) << "The jump's level-up ends the quiet.";
    exchangeBatch();
    EXPECT_EQ(server.credits(), player->credits->amount);
}

TEST_F(DevPlayerPagePlayTest, AnUnlockedGameStaysUnlockedAfterARestart)
{
    startToLobby();
    const Shared<LobbyGame> locked = lockedGame();
    ASSERT_TRUE(locked);
    openPage({"Player"});
    typeInto("Unlock Game", locked->keyName);
    tapControl("Unlock");
    exchangeBatch();
    EXPECT_TRUE(isUnlockedOnTheServer(locked->keyName));

    restart();
    // The object held here dates from before the restart, so the game is looked up again and the
    // old one only supplies the key.
    EXPECT_TRUE(LobbyGame::find(locked->keyName)->isUnlocked);
}

// On a slow frame a whole key name is typed before the next frame begins, and the tap on Unlock follows at once.
TEST_F(DevPlayerPagePlayTest, AKeyNameTypedWithinOneFrameIsInTheFieldAfterItAndTheUnlockTapIsTaken)
{
    startToLobby();
    const Shared<LobbyGame> locked = lockedGame();
    ASSERT_TRUE(locked);
    openPage({"Player"});
    typeInto("Unlock Game", "");
    // The field is read before Unlock is tapped, so a failure tells lost typing from a lost tap.
    typeOnKeyboard(locked->keyName);
    frames();
    EXPECT_EQ(DevGUIMenu::currentMenu.as<DevGUIMenuPlayer>()->unlockGame, locked->keyName);

    tapControl("Unlock");
    exchangeBatch();
    EXPECT_TRUE(isUnlockedOnTheServer(locked->keyName));
}

// The first unlock goes at once and the rest wait for its reply and the batch's quiet time, so a tester who quits
// right after the tap must not lose them, whether the first is answered by then or not.
TEST_F(DevPlayerPagePlayTest, UnlockAllGamesReachesTheServerEvenWhenTheGameQuitsRightAfter)
{
    startToLobby();
    openPage({"Player"});
    tapControl("Unlock All Games");
    ASSERT_TRUE(runUntil([] { return !Server::waitingForActionsResponse; }, 30));
    // Something must still be queued here, or the restart would have nothing to lose and the test
    // would prove nothing.
    ASSERT_GT(ServerAction::pendingActionCount(), 0);
    restart();
    EXPECT_EQ(lockedOnTheServer(), 0);
}

TEST_F(DevPlayerPagePlayTest, UnlockAllGamesReachesTheServerWhenTheGameQuitsWithTheFirstUnlockInFlight)
{
    startToLobby();
    openPage({"Player"});
    // The first unlock's reply has not come when the player quits.
    server.disturb({.kind = standin::Disturbance::Kind::Slow, .action = "add_game_key", .seconds = 0.3});
    // Waiting is off for this one tap, so that it can return while the slowed reply is still out.
    // The assertion after it confirms that, and waiting is back on before the restart.
    waitsForNetwork = false;
    tapControl("Unlock All Games");
    ASSERT_TRUE(Server::waitingForActionsResponse);
    waitsForNetwork = true;
    restart();
    EXPECT_EQ(lockedOnTheServer(), 0);
}

TEST(DevGUIMenuPlayerTest, TheJumpIsKeptBetweenTheNextLevelAndTheHighest)
{
    struct Case {
        int typed, level, maxLevel, expected;
    };
    // A target is held between level + 1 and maxLevel. At level 5 of 100, typing 0, -3 or 5 gives
    // 6, 50 stays 50 and 500 becomes 100; the current level itself counts as too low.
    for (const Case& c :
        {Case{0, 5, 100, 6}, Case{-3, 5, 100, 6}, Case{50, 5, 100, 50}, Case{500, 5, 100, 100}, Case{5, 5, 100, 6}}) {
        EXPECT_EQ(DevGUIMenuPlayer::jumpTarget(c.typed, c.level, c.maxLevel), c.expected) << c.typed;
    }
}

} // namespace
} // namespace casino
