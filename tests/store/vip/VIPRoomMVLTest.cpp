/*
 * Checks the MVL edition of the VIP room by loading its panel into a started game and reading the
 * live widgets. Both tests start to the lobby, close the dialogs and then swap the room in through
 * the fixture's helper, which needs a main lobby to be present because it destroys that lobby's
 * object first. They also share static state: the player's VIP level, the room's instance and the
 * highlight level. One test follows a tile from locked to unlocked, the other follows the
 * highlight and the return to the main lobby.
 */
#include "app/player/SlotsPlayer.h"
#include "dialogs/scrollers/PageScroller.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVIP.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Sprite.h"
#include "store/vip/VIPLobby.h"
#include "store/vip/VIPLobbyMVL.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class VIPRoomMVLTest : public GameTest {
public:
    /// The MVL room in place of the lobby, as the loader would make it for that edition.
    Held<VIPLobbyMVL> openRoom()
    {
        destroy(MainLobby::instance()->sceneObject());
        seconds(0.1);
        instantiate(Templates::load("Templates/Lobby/Lobby VIP Panel MVL"));
        seconds(1);
        const Held<VIPLobbyMVL> room = VIPLobby::instance().as<VIPLobbyMVL>();
        // ASSERT_TRUE can't stand in a function that returns a value, so a missing room is only
        // recorded here and the empty handle still goes back to the caller.
        EXPECT_TRUE(room);
        return room;
    }

    static Ref<LobbyOptionButtonVIPMVL> earlyAccessSlot()
    {
        return find("Early Access/Slot")->componentInChildren<LobbyOptionButtonVIPMVL>();
    }
};

TEST_F(VIPRoomMVLTest, TheEarlyAccessMachineHasItsSlotAndTheRowShowsTheOthersLockedUntilTheirLevel)
{
    startToLobby();
    closeDialogs();
    const Held<VIPLobbyMVL> room = openRoom();
    screenshot("vip/room_mvl.png");
    ASSERT_TRUE(room->earlyAccessOption);
    EXPECT_EQ(room->earlyAccessOption->game->keyName, "orbit01");
    EXPECT_TRUE(earlyAccessSlot()->vipEarlyAccess->isActiveSelf());
    for (const Shared<LobbyOption>& option : room->options)
        EXPECT_NE(option->game, LobbyGame::vipEarlyAccessGame)
            << "MVL shows the early-access machine in its slot only.";

    const auto tile = room->options[0]->button.as<LobbyOptionButtonVIPMVL>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(room->options[0]->game->keyName, "temple01");
    EXPECT_TRUE(tile->lockedIcon->isActiveSelf());
    EXPECT_EQ(tile->frame->color(), Color::grey());

    // Reaching silver opens the machine where it stands, with its frame and art as they were.
    SlotsPlayer::instance()->vipNewLevel = 1;
    tile->option->game->setIsUnlocked();
    EXPECT_FALSE(tile->lockedIcon->isActiveSelf());
    EXPECT_EQ(tile->frame->color(), Color::white());
    EXPECT_EQ(VIPLobby::vipIconIndexOffset, 0);
    EXPECT_EQ(room->getTrackedScrollPosition(), 1);
}

TEST_F(VIPRoomMVLTest, TheCurtainsCloseOverTheWayBackAndTheHighlightIsUsedOnce)
{
    startToLobby();
    closeDialogs();
    // Has to be set before the room is made, since opening the room consumes it and puts it back
    // to -1.
    VIPLobby::highlightGameLevel = 1;
    const Held<VIPLobbyMVL> room = openRoom();
    EXPECT_EQ(VIPLobby::highlightGameLevel, -1);
    EXPECT_EQ(room->vipPageScroller->scrollPos(), 0) << "The row that ends on silver's machine starts the list.";
    room->backClicked();
    frames(30);
    EXPECT_TRUE(isShown("Left/Half/Cloth"));
    screenshot("vip/curtains_mvl.png");
    waitFor("the main lobby", [] { return static_cast<bool>(MainLobby::instance()); });
    seconds(1.5);
    EXPECT_FALSE(VIPLobby::instance());
}

} // namespace

} // namespace casino
