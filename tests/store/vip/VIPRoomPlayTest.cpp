#include "app/player/SlotsPlayer.h"
#include "dialogs/scrollers/ListScroller.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "lobby/options/LobbyOptionButtonPremium.h"
#include "lobby/options/LobbyOptionButtonVIP.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "slots/display/ProgressiveJackpot.h"
#include "standin/core/Player.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLobby.h"
#include "store/vip/VIPLobbyJXT.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class VIPRoomPlayTest : public GameTest {
public:
    /// From the lobby's bar into the room, once its bars have slid in.
    Held<VIPLobby> enterRoom()
    {
        tap("Bottom/Bar/VIP");
        waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });
        seconds(1.5);
        return VIPLobby::instance();
    }

    static Ref<LobbyOptionButtonVIP> tileOf(const std::string& key)
    {
        for (const Shared<LobbyOption>& option : VIPLobby::instance()->options) {
            if (option->game && option->game->keyName == key)
                return option->button.as<LobbyOptionButtonVIP>();
        }
        return nullptr;
    }

    static bool isLocked(const Ref<LobbyOptionButtonVIP>& tile) { return tile->lockedIcon->isActiveSelf(); }

    void becomeSilver(int points)
    {
        server.withPlayer([points](standin::Player& player) { player.record["vip_points"] = points; });
        restart();
        closeDialogs();
    }
};

TEST_F(VIPRoomPlayTest, TheBarsButtonOpensTheRoomWithEarlyAccessFirstThenTheMachinesByLevel)
{
    startToLobby();
    closeDialogs();
    const Held<VIPLobby> room = enterRoom();
    ASSERT_TRUE(room.as<VIPLobbyJXT>());
    EXPECT_FALSE(MainLobby::instance());
    screenshot("vip/room_bronze.png");

    List<std::string> shown;
    for (const Shared<LobbyOption>& option : room->options)
        shown.push_back(option->game ? option->game->keyName : "coming soon");
    EXPECT_EQ(shown, (List<std::string>{"orbit01", "temple01", "viking01", "coming soon"}));
    EXPECT_EQ(room->options.back()->type, LobbyOption::Type::VIP_COMING_SOON);

    // A bronze player sees every machine locked, with the members that may play it.
    ASSERT_TRUE(tileOf("temple01"));
    EXPECT_TRUE(isLocked(tileOf("temple01")));
    EXPECT_EQ(textOf("Bottom/Bar/Progress/Meter/Percent"), "0%");
    EXPECT_TRUE(ProgressiveJackpot::vipJackpot);
    EXPECT_FALSE(textOf("Bottom/Bar/Jackpot/Amount").empty());
    EXPECT_EQ(textOf("Bottom/Bar/Details/Label"), "BENEFITS");
}

TEST_F(VIPRoomPlayTest, ASilverMemberPlaysTheSilverMachineAndSeesHowFarTheNextLevelIs)
{
    startToLobby();
    closeDialogs();
    // Half-way from silver's 150 points to gold's 1,000.
    becomeSilver(575);
    ASSERT_EQ(SlotsPlayer::instance()->vipNewLevel, 1);
    enterRoom();
    screenshot("vip/room_silver.png");
    EXPECT_FALSE(isLocked(tileOf("temple01")));
    EXPECT_TRUE(isLocked(tileOf("viking01")));
    EXPECT_EQ(textOf("Bottom/Bar/Progress/Meter/Percent"), "50%");
}

TEST_F(VIPRoomPlayTest, BackReturnsOnceEvenWhenPressedTwiceInAFrame)
{
    startToLobby();
    closeDialogs();
    const Held<VIPLobby> room = enterRoom();
    room->backClicked();
    room->backClicked();
    waitFor("the main lobby", [] { return static_cast<bool>(MainLobby::instance()); });
    seconds(1.5);
    EXPECT_FALSE(VIPLobby::instance());
    int lobbies = 0;
    for (const Ref<SceneObject>& root : Scenes::roots())
        lobbies += root->componentsInChildren<MainLobby>().count();
    EXPECT_EQ(lobbies, 1);
    screenshot("vip/back_in_main.png");

    // A second entry shows the room again, and the top bar's lobby button leads back.
    enterRoom();
    tap("Home");
    waitFor("the main lobby again", [] { return static_cast<bool>(MainLobby::instance()); });
}

/// The machines whose tiles in a lobby's list a camera draws on the screen with neither their picture nor their name.
List<std::string> blackTilesOf(const Ref<ListScroller>& list)
{
    List<std::string> black;
    if (!list)
        return black;
    for (const Ref<LobbyOptionButtonActive>& tile :
        list->sceneObject()->componentsInChildren<LobbyOptionButtonActive>()) {
        const Ref<Renderer> picture = tile->image ? tile->image->component<Renderer>() : nullptr;
        if (!picture || !picture->sceneObject()->isActive() || !tile->option)
            continue;
        for (const Ref<Camera>& camera : Camera::allByDepth()) {
            if (!camera->draws(*picture->sceneObject()))
                continue;
            const Vec3 at = camera->worldToScreenPoint(picture->transform()->position());
            const bool isOnScreen = at.y >= 0 && at.y <= Screen::height() && at.x >= 0 && at.x <= Screen::width();
            const bool isNamed = tile->gameNameLabel && tile->gameNameLabel->sceneObject()->isActive();
            if (isOnScreen && !picture->material()->mainTexture() && !isNamed)
                black.push_back(tile->option->game ? tile->option->game->keyName : tile->option->name);
            break;
        }
    }
    return black;
}

List<std::string> blackTilesOfTheLobby()
{
    const Held<MainLobbyJXT> lobby = MainLobby::jxt();
    return lobby ? blackTilesOf(lobby->scroller) : List<std::string>();
}

// Nor does anything cover the room as it comes in after the hall's move: its machines come with the bars, painted.
TEST_F(VIPRoomPlayTest, TheWayIntoTheRoomShowsNoTileBlack)
{
    startToLobby();
    closeDialogs();
    tap("Bottom/Bar/VIP");
    waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });
    const Held<VIPLobbyJXT> room = VIPLobby::instance().as<VIPLobbyJXT>();
    ASSERT_TRUE(room);
    bool sawTiles = false;
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_EQ(blackTilesOf(room->scroller), List<std::string>()) << "frame " << frame << " of the room";
        sawTiles = sawTiles || room->viewportCamera->isEnabled();
        frames(1);
    }
    EXPECT_TRUE(sawTiles);
}

// Nothing covers the lobby on the way back from the room, so it shows only once the tiles in view have their posters.
TEST_F(VIPRoomPlayTest, TheWayBackFromTheRoomShowsNoTileBlack)
{
    startToLobby();
    closeDialogs();
    enterRoom()->backClicked();
    waitFor("the main lobby", [] { return static_cast<bool>(MainLobby::instance()); });
    bool sawTiles = false;
    for (int frame = 0; frame < 180; ++frame) {
        EXPECT_EQ(blackTilesOfTheLobby(), List<std::string>()) << "frame " << frame << " of the main lobby";
        sawTiles = sawTiles || MainLobby::jxt()->viewportCamera->isEnabled();
        frames(1);
    }
    EXPECT_TRUE(sawTiles);
    screenshot("vip/back_in_main_painted.png");
}

// The way back answers at once: the machines leave with the bars, so the hall's move to the lobby is what the player
// watches, rather than an unchanged room for the three seconds that the move takes.
TEST_F(VIPRoomPlayTest, TheMachinesLeaveWithTheBarsAsSoonAsBackIsTapped)
{
    startToLobby();
    closeDialogs();
    const Held<VIPLobby> room = enterRoom();
    const Ref<SceneObject> tile = tileOf("temple01")->sceneObject();
    const float restingY = drawnAt(tile).y;
    room->backClicked();
    seconds(0.7);
    ASSERT_TRUE(VIPLobby::instance());
    EXPECT_GT(std::abs(drawnAt(tile).y - restingY), Screen::height() / 2);
}

// A level reached while the room is shown opens the machine on its own tile: no lock, taps taken, and its colours back.
TEST_F(VIPRoomPlayTest, AMachineUnlockedInPlaceLosesItsLockAndTint)
{
    startToLobby();
    closeDialogs();
    enterRoom();
    const Ref<LobbyOptionButtonVIP> tile = tileOf("temple01");
    ASSERT_TRUE(isLocked(tile));
    tile->imageTint = Color::grey();
    SlotsPlayer::instance()->vipNewLevel = 1;
    tile->option->game->setIsUnlocked();
    EXPECT_FALSE(isLocked(tile));
    EXPECT_EQ(tile->imageTint, Color::white());
    EXPECT_TRUE(tile->componentInChildren<TouchArea>()->isEnabled());
}

// The early-access machine is the room's premium tile: chained until the player may play it and has, and without its
// PLAY while it is locked, since a tap then opens the lock.
TEST_F(VIPRoomPlayTest, TheEarlyAccessMachineStaysChainedUntilItIsOpenAndPlayed)
{
    startToLobby();
    closeDialogs();
    const auto premiumTile = [](const Held<VIPLobby>& room) {
        return room->earlyAccessOption->button.as<LobbyOptionButtonPremium>();
    };
    const auto isChained = [](const Ref<LobbyOptionButtonPremium>& tile) {
        EXPECT_EQ(tile->premiumLocks[0]->isActiveSelf(), tile->premiumLocks[1]->isActiveSelf());
        return tile->premiumLocks[0]->isActiveSelf();
    };
    Ref<LobbyOptionButtonPremium> tile = premiumTile(enterRoom());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->option->game->keyName, "orbit01");
    EXPECT_TRUE(isChained(tile));
    EXPECT_FALSE(tile->playPlate->isActiveSelf());
    // The padlock's plate names the level that opens the machine, which a player below it has to reach.
    ASSERT_TRUE(tile->option->game->vipLevel);
    EXPECT_EQ(tile->option->game->vipLevel->name, "Emerald");
    EXPECT_EQ(tile->vipLevelLabel->text(), "EMERALD VIP ONLY");
    screenshot("vip/room_premium_locked.png");

    // Open to a gold member, but never played.
    server.withPlayer([](standin::Player& player) { player.record["vip_points"] = 100000; });
    restart();
    closeDialogs();
    tile = premiumTile(enterRoom());
    ASSERT_TRUE(tile->option->game->isUnlocked);
    EXPECT_TRUE(isChained(tile));
    EXPECT_TRUE(tile->playPlate->isActiveSelf());
    screenshot("vip/room_premium_open.png");

    server.withPlayer([](standin::Player& player) { player.state("slots")["orbit01"]["spin_count"] = 3; });
    restart();
    closeDialogs();
    tile = premiumTile(enterRoom());
    EXPECT_FALSE(isChained(tile));
    EXPECT_TRUE(tile->playPlate->isActiveSelf());
    screenshot("vip/room_premium.png");
}

} // namespace

} // namespace casino
