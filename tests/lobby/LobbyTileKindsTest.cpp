/*
 * Runs the lobby's tiles inside a started game and checks what they show and what a tap on them
 * does. Some tests hang a single tile template under the lobby's list camera and set it up with an
 * option made by hand; the others search the lobby's own tree for the tiles that it built. Every
 * test starts to the lobby first, because both ways go through MainLobby::instance(). Tests that
 * change the player's, the device's or the settings' state then reload or restart, and look up
 * tiles and machines again afterwards.
 */
#include "app/player/SlotsPlayer.h"
#include "core/scene/CommonSceneObject.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobby.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/data/Pinned.h"
#include "lobby/options/LobbyOption1X1Container.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "lobby/options/LobbyOptionButtonComingSoon.h"
#include "lobby/options/LobbyOptionButtonLearnMore.h"
#include "lobby/options/LobbyOptionButtonLearnMore3D.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "lobby/options/LobbyOptionButtonVOZGame.h"
#include "lobby/options/LobbyOptionParticleMode.h"
#include "platform/device/OtherApps.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "services/AppsManager.h"
#include "standin/core/Player.h"
#include "tests/lobby/MVLLobby.h"
#include "tests/support/GameTest.h"
#include "ui/MobileUIUtil.h"

namespace casino {

namespace {

class LobbyTileKindsTest : public GameTest {
public:
    /// The tiles that the container holds, top first.
    static List<Ref<LobbyOptionButton>> slotsOf(const Ref<SceneObject>& container)
    {
        // The search also reaches buttons deeper in the tree, so only those whose parent is the
        // container itself count as slots. Nothing sorts them: the order is the one in which the
        // search finds them.
        List<Ref<LobbyOptionButton>> slots;
        for (const Ref<LobbyOptionButton>& button : container->componentsInChildren<LobbyOptionButton>()) {
            if (button->sceneObject()->transform()->parent() == container->transform())
                slots.push_back(button);
        }
        return slots;
    }

    /// A tile as the lobby's list camera shows it, centred on the screen, with the lobby's own tiles put away.
    /// A camera draws only what hangs under it, so a tile left at the scene's root would never be seen.
    Ref<SceneObject> spawnTemplate(const std::string& path)
    {
        closeDialogs();
        const Ref<SceneObject> lobby = MainLobby::instance()->sceneObject();
        // Nothing here turns the lobby's own tiles on again, so they stay hidden for the rest of
        // the test.
        CommonSceneObject::findChild(lobby, "Machines")->setActive(false);
        // The path is pasted into the JSON as it stands, so it must hold no quotes or backslashes:
        // "lobby/voz_game" becomes {"extends": "lobby/voz_game"}.
        const Ref<SceneObject> tile =
            spawnJson(R"({"extends": ")" + path + R"("})", CommonSceneObject::findChildTransform(lobby, "Viewport"));
        // Half the width to the left and half the height up, (-234, 357), brings the middle of a
        // tile that is laid out from its top left corner onto the viewport's origin. Every
        // template gets this same offset, whatever its own size.
        tile->transform()->setLocalPosition({-TILE_WIDTH / 2, TILE_HEIGHT / 2, 0});
        return tile;
    }

    // These only centre a spawned tile; they do not size it.
    static constexpr float TILE_WIDTH = 468;
    static constexpr float TILE_HEIGHT = 714;

    // Makes the data that a tile is set up with. Without a key the option has no machine, as the
    // portal and the coming-soon tile need; with one it also gets the machine's image path, which
    // must be there before loadImages runs.
    static Shared<LobbyOption> optionOf(LobbyOption::Type type, const std::string& gameKey = {})
    {
        auto option = makeShared<LobbyOption>();
        option->type = type;
        option->game = gameKey.empty() ? nullptr : LobbyGame::find(gameKey);
        if (option->game) {
            option->isNormal = true;
            option->imageFilename = option->game->lobbyImagePath();
        }
        return option;
    }
};

TEST_F(LobbyTileKindsTest, ThePortalIgnoresTapsWithoutACampaignAndShowsItsJackpot)
{
    startToLobby();
    // Comes after the start, which may have filled the campaign's data, and before setup, so that
    // the portal finds no campaign when it chooses whether to show its lock.
    CampaignDirector::resetStaticClassData();
    const Ref<SceneObject> tile = spawnTemplate("lobby/voz_portal");
    const Ref<LobbyOptionButtonVOZ> portal = tile->component<LobbyOptionButtonVOZ>();
    auto option = optionOf(LobbyOption::Type::ACTION);
    option->action = "voz_lobby";
    portal->setup(option);
    EXPECT_EQ(LobbyOptionButtonVOZ::instance().get(), portal.get());
    EXPECT_FALSE(portal->lockElements->isActiveSelf()) << "No campaign, no lock.";
    EXPECT_EQ(portal->jackpotLabel->text(), "0");
    portal->OnClick();
    EXPECT_EQ(option->button.get(), portal.get());
    screenshot("lobby/voz_portal.png");
}

TEST_F(LobbyTileKindsTest, AThemedMachineWaitsForTheIntroAndShowsItsLock)
{
    startToLobby();
    const Ref<SceneObject> tile = spawnTemplate("lobby/voz_game");
    const Ref<LobbyOptionButtonVOZGame> button = tile->component<LobbyOptionButtonVOZGame>();
    const std::string key = LobbyGame::getAll().back()->keyName;
    // Locked before setup, and through the same key that optionOf looks up, so the tile meets a
    // locked machine when it first shows itself.
    LobbyGame::find(key)->isUnlocked = false;
    const auto option = optionOf(LobbyOption::Type::GAME, key);
    button->setup(option);
    // The images come from a coroutine that moves on only as frames pass, so the bitmap can be
    // checked only after the wait that follows.
    RoutineRunner::instance()->StartCoroutine(option->loadImages());
    seconds(0.5);
    EXPECT_TRUE(option->bitmap) << "The machine's art is on the tile.";
    EXPECT_TRUE(button->lockElements->isActiveSelf());
    EXPECT_FALSE(button->finishedBox->isActiveSelf());
    // The flag is static and not part of the tile, so it is set by hand here to put the tap before
    // the intro whatever value it held.
    VOZLobby::didFinishIntro = false;
    button->OnClick();
    frames(2);
    EXPECT_TRUE(isShown("Lobby Main Panel")) << "Before the intro a tap does nothing.";
    screenshot("lobby/voz_game.png");
}

TEST_F(LobbyTileKindsTest, TheContainerRemakesOnlyASlotWhoseKindChanges)
{
    startToLobby();
    const std::string key = LobbyGame::getAll().front()->keyName;
    const Ref<SceneObject> object = spawnTemplate("lobby/mvl/container_1x1");
    const Ref<LobbyOption1X1Container> container = object->component<LobbyOption1X1Container>();
    container->setup({optionOf(LobbyOption::Type::GAME, key), optionOf(LobbyOption::Type::COMING_SOON)});
    frames(1);
    const auto buttons = slotsOf(object);
    ASSERT_EQ(buttons.count(), 2);
    // Kept to compare by identity later: a tile that was made again would look the same but be
    // another object.
    const Ref<SceneObject> top = buttons[0]->sceneObject();
    EXPECT_TRUE(buttons[1]->sceneObject()->component<LobbyOptionButtonComingSoon>());
    // The second slot has index 1, so it lies exactly one spacing from the container's origin.
    EXPECT_FLOAT_EQ(buttons[1]->sceneObject()->transform()->localPosition().y, LobbyOption1X1Container::SPACING_Y);

    // Both options are new objects, yet the top one is again a GAME, so its tile stays. The lower
    // one goes from COMING_SOON to GAME and needs another template. What decides is the option's
    // kind, not which option object it is.
    container->setup({optionOf(LobbyOption::Type::GAME, key), optionOf(LobbyOption::Type::GAME, key)});
    seconds(0.5);
    const auto remade = slotsOf(object);

    // Two and not three: the replaced tile has left the container by now and does not linger
    // beside the new one.
    ASSERT_EQ(remade.count(), 2);
    EXPECT_EQ(remade[0]->sceneObject().get(), top.get()) << "The top slot is kept.";
    EXPECT_FALSE(remade[1]->sceneObject()->component<LobbyOptionButtonComingSoon>());
    screenshot("lobby/container_1x1.png");
}

TEST_F(LobbyTileKindsTest, TheMVLLobbyGivesAMachineThatAnotherAppUnlocksItsLearnMoreTile)
{
    startToLobby();
    closeDialogs();
    const Shared<LobbyGame> game = LobbyGame::getAll().front();
    // The machine is marked before the lobby is swapped, because the new lobby chooses its tiles
    // while it is being built.
    game->xp->isSkuGameUnlock = true;
    game->xp->xpromoTarget = "pqn";
    allowError("Could not load texture"); // The other app's picture is not among our content; the tile keeps its own.
    swapInTheMVLLobby(*this);
    closeDialogs();
    seconds(2);
    // The instance is asked for again, since the swap destroyed the lobby that the test started
    // with.
    const auto tiles = MainLobby::instance()->sceneObject()->componentsInChildren<LobbyOptionButtonLearnMore>();
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles.front()->option->game.get(), game.get());
    EXPECT_TRUE(tiles.front()->sceneObject()->isActive());
    EXPECT_EQ(
        CommonSceneObject::findChild(tiles.front()->sceneObject(), "Message")->componentInChildren<RichText>()->text(),
        "FREE IN OUR OTHER APP")
        << "Never a raw text key.";
    EXPECT_FLOAT_EQ(tiles.front()->option->button->sceneObject()->component<TouchArea>()->size.y, 338)
        << "The tile fits its one-row spot.";
    screenshot("lobby/mvl_learn_more.png");
}

// The JXT lobby's machines are cabinets, and a machine that another app unlocks shows its art on the cabinet's screen
// with the first of its messages until the second picture has come.
// Kitchen Cauldron opens through our other app: its cabinet stands among the first machines, turns between its art and
// its second picture, and a tap tells how to get it.
TEST_F(LobbyTileKindsTest, TheJXTLobbyGivesAMachineThatAnotherAppUnlocksALearnMoreCabinet)
{
    startToLobby();
    closeDialogs();
    const Shared<LobbyGame> game = LobbyGame::find("gen01");
    ASSERT_TRUE(game);
    // Nothing is marked by hand in this test: the offer must already be in the data that the game
    // starts with, and these checks make sure of that before the tile is judged.
    EXPECT_TRUE(game->xp->isSkuGameUnlock);
    EXPECT_EQ(game->xp->xpromoTarget, "pqn");
    EXPECT_EQ(LobbyGame::skuGameUnlock.get(), game.get());
    seconds(1);
    const auto tiles = MainLobby::instance()->sceneObject()->componentsInChildren<LobbyOptionButtonLearnMore3D>();
    ASSERT_EQ(tiles.count(), 1);
    const Ref<LobbyOptionButtonLearnMore3D> tile = tiles.front();
    EXPECT_EQ(tile->option->game.get(), game.get());
    ASSERT_TRUE(tile->option->pinned) << "It stands on the lobby's first screen.";
    EXPECT_EQ(tile->option->pinned->x, 3);
    // The bitmap is empty until the picture has loaded, and the checks below compare the screen's
    // texture with it by identity, so they would mean nothing before then.
    waitFor("the machine's art", [&] { return static_cast<bool>(tile->option->pinnedBitmap); });
    ASSERT_TRUE(tile->screenMaterial());
    EXPECT_EQ(tile->screenMaterial()->mainTexture().get(), tile->option->pinnedBitmap.get())
        << "The art is on the screen.";
    // Reads the label anew at each call, because the caption changes along with the picture.
    const auto message = [&] {
        return CommonSceneObject::findChild(tile->sceneObject(), "Message")->componentInChildren<RichText>()->text();
    };
    EXPECT_EQ(message(), "FREE IN OUR OTHER APP");
    // Its button says what a tap does: it does not open the machine.
    const Ref<SceneObject> unlock = CommonSceneObject::findChild(tile->sceneObject(), "Unlock");
    ASSERT_TRUE(unlock && unlock->isActive());
    EXPECT_EQ(unlock->componentInChildren<RichText>()->text(), "LEARN HOW");
    // The checks fall about 4.5, 8.5 and 12.5 seconds after the art has come, and find the art,
    // the second picture and the art again. A change to the tile's pace means changing these waits
    // too.
    seconds(4.5);
    EXPECT_EQ(tile->screenMaterial()->mainTexture().get(), tile->option->pinnedBitmap.get())
        << "The first turn keeps it.";
    seconds(4);
    // The second picture is painted from the machine's theme, under the name the tile asked for.
    EXPECT_NE(tile->screenMaterial()->mainTexture()->name.find("pqn_game_unlock_gen01_2_1X2"), std::string::npos)
        << tile->screenMaterial()->mainTexture()->name;
    EXPECT_EQ(message(), "TAP TO LEARN HOW");
    screenshot("lobby/jxt_learn_more.png");
    seconds(4);
    EXPECT_EQ(tile->screenMaterial()->mainTexture().get(), tile->option->pinnedBitmap.get());

    tile->OnClick();
    waitForDialog("motd");
    EXPECT_EQ(textOf("Subheading"), "Kitchen Cauldron is free with our other app");
}

// The message's "Get the app" goes to the device's store, which offers to install our other app; the next tap tells
// the server, which opens the machine for good: it is announced as our other game's thanks, and the lobby reloads with
// it to play.
TEST_F(LobbyTileKindsTest, GettingTheOtherAppOpensKitchenCauldronForGoodAndTheLobbyReloadsWithIt)
{
    startToLobby();
    closeDialogs();
    // Searches at each call, because the lobby is rebuilt along the way and an older reference
    // would point to a tile that is gone. An empty reference stands for "no such tile", which the
    // end of the test relies on.
    const auto learnMoreTile = [] {
        const auto tiles = MainLobby::instance()->sceneObject()->componentsInChildren<LobbyOptionButtonLearnMore3D>();
        return tiles.empty() ? Ref<LobbyOptionButtonLearnMore3D>() : tiles.front();
    };
    seconds(1);
    ASSERT_TRUE(learnMoreTile());
    learnMoreTile()->OnClick();
    waitForDialog("motd");
    // A device with no record of the app counts as not having it.
    EXPECT_FALSE(OtherApps::current().installed.valueOr(AppsManager::PQN_SLOTS_ID, false));
    tap("Sizer/Content/Option1");
    waitFor("the store's sheet", [] { return showsText("installing only records the app"); });
    EXPECT_FALSE(OtherApps::current().installed.valueOr(AppsManager::PQN_SLOTS_ID, false)) << "Not before it is asked.";
    screenshot("lobby/xpromo_store_sheet.png");
    tap("Sheet/Buy");
    EXPECT_TRUE(OtherApps::current().installed.valueOr(AppsManager::PQN_SLOTS_ID, false))
        << "The device's store installs the app of the page.";
    waitFor("the message to close", [] { return !Dialog::isShowing(); });
    // Asks the server's own record of the player and not the game's copy, which is checked only
    // after the reload. The answer leaves the callback through a local variable.
    const auto isOpenForGood = [this] {
        bool isOpen = false;
        server.withPlayer([&](standin::Player& player) {
            isOpen = player.state("slots").get("gen01").get("is_permanent_unlock").asBool();
        });
        return isOpen;
    };
    EXPECT_FALSE(isOpenForGood()) << "Nothing is open before the app is.";

    // The same tap as before, but with the app now installed it leads to the announcement and no
    // longer to the offer.
    learnMoreTile()->OnClick();
    waitForDialog("game_unlocked");
    EXPECT_TRUE(isOpenForGood());
    EXPECT_TRUE(showsText("Thank you for playing our other game!"));
    seconds(2);
    screenshot("lobby/xpromo_unlocked.png");
    tap("Sizer/Close");
    waitForText("The game will reload to add your new machine.");
    closeDialogs();
    reachLobby();
    closeDialogs();
    // Looked up after the reload, so that the checks read the machine as the server now gives it.
    const Shared<LobbyGame> game = LobbyGame::find("gen01");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->xp->isPermanentUnlock);
    EXPECT_FALSE(game->xp->isSkuGameUnlock) << "The offer is over.";
    EXPECT_TRUE(game->isUnlocked);
    EXPECT_FALSE(learnMoreTile());
    EXPECT_EQ(game->tryLaunch(false), LobbyGame::LaunchResult::LAUNCHED);

    // A restart shows that the installed app is remembered beyond the running game.
    restart();
    EXPECT_TRUE(OtherApps::current().installed.valueOr(AppsManager::PQN_SLOTS_ID, false)) << "The device keeps it.";
}

// The settings' performance switch takes the glow from behind every machine of the lobby, and gives it back.
TEST_F(LobbyTileKindsTest, PerformanceModeDropsTheMachinesGlow)
{
    const auto glows = [] {
        int shown = 0;
        int tiles = 0;
        for (const Ref<LobbyOptionButtonActive>& tile :
            MainLobby::instance()->sceneObject()->componentsInChildren<LobbyOptionButtonActive>()) {
            ++tiles;
            const Ref<SceneObject> glow = CommonSceneObject::findChild(tile->sceneObject(), "Glow");
            // The condition is worked out before the addition: a tile adds one only if it has a
            // glow and that glow is active, so a missing glow counts as not shown.
            shown += glow && glow->isActive() ? 1 : 0;
        }
        return std::pair{shown, tiles};
    };
    startToLobby();
    // The last round repeats the first, to show that the glow comes back and is not merely taken
    // away.
    for (const bool isOn : {false, true, false}) {
        // Written before the restart, so that the lobby is built with the setting already in
        // place.
        platform::Settings::setInt(MobileUIUtil::PERFORMANCE_MODE_KEY, isOn ? 1 : 0);
        restart();
        closeDialogs();
        seconds(0.5);
        const auto [shown, tiles] = glows();
        // Without this, a lobby with no tiles would pass in both modes, as zero glows out of zero
        // tiles. With ten tiles the rounds expect 10, 0 and 10.
        ASSERT_GT(tiles, 4);
        EXPECT_EQ(shown, isOn ? 0 : tiles) << "performance mode " << isOn;
    }
}

// The test starts no event itself, so the sparkle meets the state that a plain start leaves.
TEST_F(LobbyTileKindsTest, TheSparkleTakesItsNormalLookOutsideTheComebackEvent)
{
    startToLobby();
    const Ref<SceneObject> sparkle = spawnTemplate("lobby/press_sparkle");
    EXPECT_TRUE(CommonSceneObject::findChild(sparkle, "Normal")->isActiveSelf());
}

} // namespace

} // namespace casino
