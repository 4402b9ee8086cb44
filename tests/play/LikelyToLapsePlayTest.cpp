/*
 * Plays the likely-to-lapse event through the running game and checks what the player sees against
 * the state the client and the test server hold. The lobby tests load event tables into the
 * server, start the game, pick a machine by its marker, press the panel's Play and then spin. They
 * read results from the event's static instance, the dialogs' texts, screen rectangles and the
 * actions the server received. Where a server is played against, most runs end by comparing the
 * client's credits with the server's. The second fixture skips the tables and builds events
 * straight from JSON, and as they too become the current instance, each test starts a game before
 * it builds one.
 */
#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/colors/CommonColor.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "features/campaigns/LTLDialogProgress.h"
#include "features/campaigns/LTLInGameIcon.h"
#include "features/campaigns/LTLLobbyMachineSelect.h"
#include "features/campaigns/LTLLobbySelectInfo.h"
#include "features/campaigns/LeftOfReelsFit.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/campaigns/RightOfReelsFit.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/races/Tournaments.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"
#include "tests/support/DialogPlayers.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/LikelyToLapseMarker.h"
#include "tests/support/ScreenRows.h"
#include "tests/support/TournamentStrip.h"

namespace casino {

namespace {

// Parses the text as it stands, so a test passes the event's own fields at the top level, with
// nothing wrapped around them.
Shared<JSON> section(const std::string& text)
{
    return JSON::parse(text);
}

// Fixture for tests that reach the event through the lobby. Its helpers act on the objects of the
// running game, so they need a started game behind them, and the marker needs a lobby on show.
class LikelyToLapsePlayTest : public GameTest {
public:
    static Ref<LTLLobbyMachineSelect> markerOf(const std::string& gameKey) { return likelyToLapseMarkerOf(gameKey); }

    // The balance as the client holds it. Tests compare it with server.credits() after the play
    // has settled, which catches a win or a gift that was credited on one side and not on the
    // other.
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    /// A new player's event of that length, its machine chosen in the lobby and opened.
    void chooseInTheLobby(const std::string& gameKey, int minutes)
    {
        // The tables go in before the game starts, so that the session begins with this event in
        // place.
        server.overrideTables(DataNode::parse(likelyToLapseTables(minutes)));
        startToLobby();
        closeDialogs();
        // The order matters: Play stays hidden until a machine is marked, and pressing it does
        // away with the panel, so lobbySelectInfo can't be used after the next line.
        markerOf(gameKey)->onSelectButtonPressed();
        LikelyToLapse::instance()->lobbySelectInfo->onPlayButtonPressed();
        // The key tells that the right machine is current and the idle check that it can take a
        // spin, so a caller may spin as soon as this returns.
        waitFor("the chosen machine", [&] { return GameState::gameKey() == gameKey && isMachineIdle(); });
    }
};

// Follows one event from its intro dialog to the gift: choose in the lobby, play, look at the
// progress from inside the machine, make the three spins, open the gift. Each stage relies on the
// state the one before it left.
TEST_F(LikelyToLapsePlayTest, TheChosenMachineIsPlayedToItsGiftWithCreditsAsTheServerHasThem)
{
    server.overrideTables(DataNode::parse(likelyToLapseTables(0)));
    startToLobby();
    ASSERT_TRUE(LikelyToLapse::instance());
    waitForDialog("likely_to_lapse_intro");
    // The 3 is the event's target. The same number comes back below as the "0/3" of the progress
    // bar and as the three spins that bring up the completion dialog.
    EXPECT_EQ(textOf("Sizer/Message"),
        "Spin <color=yellow><b>3</b></color> times in ANY GAME\nof your choice to earn a <color=yellow><b>SWEET "
        "SURPRIZE!</b></color>");
    screenshot("campaigns/ltl_intro.png");
    closeDialogs();

    // Choosing mode has to hold before the panel is looked at, since the steps below work on the
    // panel and on the markers that go with it.
    ASSERT_TRUE(LikelyToLapse::isInGameSelectionMode());
    const auto event = LikelyToLapse::instance();
    ASSERT_TRUE(event->lobbySelectInfo) << "The lobby shows the choosing panel.";
    EXPECT_FALSE(isShown(std::string(LikelyToLapse::LTL_LOBBY_SELECT_INFO_NAME) + "(Clone)/Play"))
        << "Play waits for a machine.";
    // The lobby's top bar is hidden while the player chooses, and the panel keeps the balance in sight.
    EXPECT_EQ(textOf(std::string(LikelyToLapse::LTL_LOBBY_SELECT_INFO_NAME) + "(Clone)/Balance/Amount"),
        CreditsEconomy::convertCredits(credits(), true));
    const Ref<LTLLobbyMachineSelect> first = markerOf("orchard01");
    ASSERT_TRUE(first);
    first->onSelectButtonPressed();
    EXPECT_EQ(event->gameKey, "orchard01");
    EXPECT_TRUE(first->checkMarkIcon->isActiveSelf());
    seconds(1);
    // The two windows are 16:9 (1280 / 720 = 1.78) and 4:3 (1024 / 768 = 1.33). A few frames pass
    // after each change so that the layout has followed the new size before the picture is taken.
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        screenshot("campaigns/ltl_select_" + std::to_string(size.width) + ".png");
    }
    // The loop leaves the window at 1024x768, so the wide one is put back before the test goes on.
    Screen::setSize({1280, 720});

    first->onSelectButtonPressed();
    EXPECT_EQ(event->gameKey, "orchard01") << "Choosing it again changes nothing.";

    // The two checks after the press run without a wait: the choice is recorded and the panel gone
    // at once, while the machine itself still has to load.
    event->lobbySelectInfo->onPlayButtonPressed();
    EXPECT_TRUE(event->isSlotGameSelected);
    EXPECT_FALSE(event->lobbySelectInfo);
    waitFor("the chosen machine", [] { return GameState::gameKey() == "orchard01" && isMachineIdle(); });
    // Asserted rather than expected, because back() on an empty list in the next line would be
    // undefined.
    ASSERT_FALSE(actionsOfType("ltl_reengagement_game_select").empty());
    EXPECT_EQ(actionsOfType("ltl_reengagement_game_select").back()["game_key"].asString(), "orchard01");
    ASSERT_TRUE(SpinPanel::jxt()->ltlIcon) << "The spin panel shows the event's icon.";
    EXPECT_TRUE(SpinPanel::jxt()->ltlIcon->isAnimating) << "At no spins it wiggles.";
    seconds(1);
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        screenshot("campaigns/ltl_in_game_" + std::to_string(size.width) + ".png");
        // Clear of the reels and their frame, and whole on the screen.
        const auto icon = ThemedSidebarFit::screenRectOf(SpinPanel::jxt()->ltlIcon->sceneObject());
        // The icon is measured against the frame around the reels, not just the symbols. Both
        // rectangles are optional, so they are asserted before they are dereferenced.
        const auto reels = ThemedSidebarFit::frameOnScreen();
        ASSERT_TRUE(icon && reels);
        EXPECT_TRUE(areApart(*icon, *reels)) << size.width;
        EXPECT_LE(icon->max().x, static_cast<float>(size.width)) << size.width;
    }
    Screen::setSize({1280, 720});
    // The badge takes its wide form again as the window changes.
    frames(3);

    // A tap on the icon shows how far the player has got, the machine's poster in its own proportions.
    tap(std::string(LikelyToLapse::LTL_SPIN_ICON_PATHNAME) + "(Clone)/Button");
    // The instance exists while the dialog is still moving in. Waiting for the animation as well
    // means that the texts are read and Play is tapped with the dialog at rest.
    waitFor("the progress dialog", [] { return LTLDialogProgress::instance && !Dialog::isAnimating(); });
    EXPECT_EQ(textOf("Sizer/Bar/Progress"), "0/3");
    EXPECT_EQ(textOf("Sizer/Play/Label"), "OK");
    // The quad's scale must have the texture's ratio of width to height. A picture of 400x300 has
    // 1.333, so a scale ratio from about 1.313 to 1.353 passes, while a poster stretched to a
    // square would give 1.0 and fail.
    const Ref<MeshRenderer> poster = LTLDialogProgress::instance->gameIconRenderer;
    ASSERT_TRUE(poster->material()->mainTexture());
    const PixelSize picture = poster->material()->mainTexture()->size();
    const Vec3 shown = poster->sceneObject()->transform()->localScale();
    EXPECT_NEAR(shown.x / shown.y, static_cast<float>(picture.width) / static_cast<float>(picture.height), 0.02f);
    screenshot("campaigns/ltl_progress_in_game.png");
    tap("Sizer/Play");
    waitFor("it to close", [] { return !LTLDialogProgress::instance && !Dialog::isShowing(); });

    // Two losses bring the count to 2 of 3. The third spin is tapped by hand with its outcome
    // forced, because what follows it is the completion dialog and that is what the test waits
    // for.
    spinALoss("orchard01");
    spinALoss("orchard01");
    EXPECT_EQ(event->spinProgress, 2);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitForDialog("likely_to_lapse_complete");
    EXPECT_TRUE(event->isLTLOver);
    // Checked while the completion dialog is still up, so the icon has to go on completion and not
    // later with the gift.
    EXPECT_FALSE(SpinPanel::jxt()->ltlIcon) << "Completion takes the icon away.";
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        screenshot("campaigns/ltl_complete_" + std::to_string(size.width) + ".png");
    }
    Screen::setSize({1280, 720});
    tap("Sizer/Open");
    waitFor("the gift", [] { return Dialog::currentTypeKey() == "mystery_gift"; });
    screenshot("campaigns/ltl_gift.png");
    closeDialogs();
    settle();
    // Compared after settle(), when the spins and the gift have been worked through on both sides.
    EXPECT_EQ(credits(), server.credits());
}

// The lobby in which the player picks the machine: the panel in the bottom bar's place covers none of the shown tiles'
// buttons at 16:9 and at 4:3, where it cut the themed lobby's ENTER and the marks, and a machine that our other app
// promotes shows open as the panel says every machine is, where it turned to its padlock and "TAP TO LEARN HOW";
// picked, it is played, where its PLAY offered our other app and left the event on a machine that could not be spun.
TEST_F(LikelyToLapsePlayTest, TheChoosingLobbyShowsEveryTileWholeAndOpenAndPlaysAPromotedMachinePicked)
{
    server.overrideTables(DataNode::parse(likelyToLapseTables(0)));
    startToLobby();
    closeDialogs();
    const auto event = LikelyToLapse::instance();
    ASSERT_TRUE(event && event->lobbySelectInfo);
    // The panel's backing stands for the area it covers. Its top edge is the line that the tiles'
    // buttons and marks are held against below.
    const Ref<SceneObject> footer = event->lobbySelectInfo->sceneObject()->find("Offset/Back");
    // The lobby option leads from a machine's key to the tile drawn for it. It and its button are
    // asserted because the tile's component is taken from them next.
    const Shared<LobbyOption> promoted =
        LobbyOption::activeGameOptionInLobby(LobbyGame::find("gen01"), LobbyInfo::Type::MAIN);
    ASSERT_TRUE(promoted && promoted->button);
    const Ref<LobbyOptionButtonActive> promotedTile =
        promoted->button->sceneObject()->component<LobbyOptionButtonActive>();
    ASSERT_TRUE(promotedTile);
    seconds(1);
    // The checks run at each window shape. A failed ASSERT in here returns from this lambda and
    // not from the test body, so the steps after the call still run.
    atBothScreenShapes("campaigns/ltl_choosing", 5 * frameSeconds, [&] {
        // Screen rectangles are in pixels with y growing upward from the window's foot, so min().y
        // is a lower edge. The -1 allows a pixel of rounding.
        const std::optional<Bounds> panel = screenAreaOf(footer);
        ASSERT_TRUE(panel);
        EXPECT_GE(panel->min().y, -1) << "The panel runs off the foot.";
        // The top bar is hidden meanwhile: the balance stands whole in the window where the bar shows it.
        const Ref<SceneObject> balance = event->lobbySelectInfo->sceneObject()->find("Balance/Amount");
        const std::optional<Bounds> shown = balance ? screenAreaOf(balance) : std::nullopt;
        ASSERT_TRUE(shown) << "The balance is out of sight.";
        // Besides lying inside the window, the amount must start above the panel's top edge, so
        // the panel can't hide it.
        EXPECT_TRUE(shown->min().x >= 0 && shown->max().x <= static_cast<float>(Screen::width())
            && shown->max().y <= static_cast<float>(Screen::height()) && shown->min().y > panel->max().y)
            << "The balance runs off the window: " << shown->min().x << ".." << shown->max().x;
        EXPECT_EQ(textOf(std::string(LikelyToLapse::LTL_LOBBY_SELECT_INFO_NAME) + "(Clone)/Balance/Amount"),
            CreditsEconomy::convertCredits(credits(), true));
        // Counts the tiles that were really examined. Without the minimum at the end, a lobby
        // whose tiles were all skipped would pass with nothing checked.
        int whole = 0;
        for (const Ref<LobbyOptionButton>& tile :
            MainLobby::jxt()->scroller->sceneObject()->componentsInChildren<LobbyOptionButton>()) {
            // The tile's case is its visible body. A tile without one is measured as a whole.
            const Ref<SceneObject> body = tile->sceneObject()->find("Body/Case");
            // A tile is taken when its lower edge is at most half its height below the panel's
            // top. With the top at 120 and a tile 200 tall the limit is 120 - 100 = 20: a tile
            // starting at y = 20 is checked and one at 19 is skipped. A tile that starts above the
            // window's upper edge is skipped too.
            const std::optional<Bounds> area = screenAreaOf(body ? body : tile->sceneObject());
            // The tiles of the rows that show above the panel; those below it slide under it as under the bar.
            if (!area || area->min().y < panel->max().y - area->size.y / 2 || area->min().y > Screen::height())
                continue;
            ++whole;
            // Going through the transforms reaches the tile's parts at any depth, and the names
            // pick out those that must stay clear: the button plates, the select button and the
            // check mark. A part with no area on the screen is passed over.
            for (const Ref<Transform>& part : tile->componentsInChildren<Transform>()) {
                const std::string name = part->sceneObject()->name();
                if (name != "Plate" && name != "Select" && name != "Check")
                    continue;
                const std::optional<Bounds> shown = screenAreaOf(part->sceneObject());
                if (shown)
                    EXPECT_GE(shown->min().y, panel->max().y - 1)
                        << part->sceneObject()->path() << " lies under the panel";
            }
        }
        EXPECT_GE(whole, 4);
    });
    frames(2);
    EXPECT_FALSE(promotedTile->sceneObject()->find("Body/Message")->isActive())
        << "The promoted machine still tells how to unlock it.";

    // Picking and playing the promoted machine must lead into that very machine, and the spin
    // there must count towards the event like one in any other chosen machine.
    markerOf("gen01")->onSelectButtonPressed();
    frames(3);
    screenshot("campaigns/ltl_choosing_picked.png");
    event->lobbySelectInfo->onPlayButtonPressed();
    waitFor("the promoted machine", [] { return GameState::gameKey() == "gen01" && isMachineIdle(); });
    spinALoss("gen01");
    EXPECT_EQ(event->spinProgress, 1);
    settle();
    EXPECT_EQ(credits(), server.credits());
}

// One spin of the three is made before going back to the lobby, so the tile must read "1/3 Spins".
// The event is given 30 minutes so that it is still running by then.
TEST_F(LikelyToLapsePlayTest, TheChosenMachinesTileShowsTheProgressAboveItsPlayButton)
{
    chooseInTheLobby("orchard01", 30);
    spinALoss("orchard01");
    returnToLobby();
    closeDialogs();

    const Shared<LobbyOption> option =
        LobbyOption::activeGameOptionInLobby(LobbyGame::find("orchard01"), LobbyInfo::Type::MAIN);
    ASSERT_TRUE(option && option->button);
    const Ref<SceneObject> tile = option->button->sceneObject();
    // This constant is used as it stands, while the names of the panel and the spin icon need
    // "(Clone)" added to find the live object.
    const Ref<SceneObject> icon = CommonSceneObject::findChild(tile, LikelyToLapse::LTL_LOBBY_PROGRESS_ICON_CLONE_NAME);
    ASSERT_TRUE(icon);
    EXPECT_EQ(
        textOf(std::string(LikelyToLapse::LTL_LOBBY_PROGRESS_ICON_CLONE_NAME) + "/Offset/Bar/Progress"), "1/3 Spins");
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        screenshot("campaigns/ltl_lobby_progress_" + std::to_string(size.width) + ".png");
        // Taken again for each window size, since the tile's place on the screen changes with it.
        // With y growing upward, a part is above the button when its lower edge is no lower than
        // the button's upper edge.
        const auto play = ThemedSidebarFit::screenRectOf(tile->find("Body/Base/Plate"));
        ASSERT_TRUE(play);
        for (const char* part : {"Offset/Gift", "Offset/Bar/Track", "Offset/Timer/Back"}) {
            const auto shown = ThemedSidebarFit::screenRectOf(icon->find(part));
            ASSERT_TRUE(shown) << part;
            EXPECT_GE(shown->min().y, play->max().y) << part << " stays above the play button at " << size.width;
        }
    }
    Screen::setSize({1280, 720});
}

// Once the spins are made and the gift opened, the chosen machine's tile drops the event's meter and clock, where it
// still read "3/3 Spins" and ran its time down, as if the challenge were still to finish.
TEST_F(LikelyToLapsePlayTest, TheChosenMachinesTileShowsNoMeterOrClockOnceTheGiftIsGiven)
{
    chooseInTheLobby("ani04", 30);
    // Three spins in all finish the event. The last is forced and tapped directly because the
    // completion dialog follows it.
    spinALoss("ani04");
    spinALoss("ani04");
    server.force("ani04", "loss");
    tap("Go/Spin");
    waitForDialog("likely_to_lapse_complete");
    tap("Sizer/Open");
    waitFor("the gift", [] { return Dialog::currentTypeKey() == "mystery_gift"; });
    // Looks up the routine that plays this kind of dialog through. The assertion stops the test if
    // none is registered, before the loop calls it.
    const DialogPlayer play = dialogPlayers().valueOr(MysteryGiftBaseDialog::DIALOG_TYPE);
    ASSERT_TRUE(play);
    // Each call takes the gift dialog a step further, and the loop ends as soon as another dialog,
    // or none, is current. The limit of 400 keeps a gift that never finishes from hanging the run.
    for (int step = 0; step < 400 && Dialog::currentTypeKey() == MysteryGiftBaseDialog::DIALOG_TYPE; ++step)
        play(*this);
    closeDialogs();
    returnToLobby();
    closeDialogs();
    seconds(1);
    const Shared<LobbyOption> option =
        LobbyOption::activeGameOptionInLobby(LobbyGame::find("ani04"), LobbyInfo::Type::MAIN);
    ASSERT_TRUE(option && option->button);
    const Ref<SceneObject> icon =
        CommonSceneObject::findChild(option->button->sceneObject(), LikelyToLapse::LTL_LOBBY_PROGRESS_ICON_CLONE_NAME);
    screenshot("campaigns/ltl_lobby_after_the_gift.png");
    // Either outcome passes: the icon has been removed from the tile, or it is still there but
    // switched off.
    EXPECT_FALSE(icon && icon->isActive()) << textOf(std::string(LikelyToLapse::LTL_LOBBY_PROGRESS_ICON_CLONE_NAME));
    // Nor does any machine's spin panel bring back the icon that the gift took away, in the chosen machine or another.
    for (const std::string key : {"bazaar01", "ani04"}) {
        openMachine(key);
        closeDialogs();
        EXPECT_FALSE(isShown(std::string(LikelyToLapse::LTL_SPIN_ICON_PATHNAME) + "(Clone)")) << key;
        returnToLobby();
        closeDialogs();
    }
    settle();
    EXPECT_EQ(credits(), server.credits());
}

// Lets the event run out in a machine with its spins unmade, then logs in again to see that the
// server remembers it as over.
TEST_F(LikelyToLapsePlayTest, AnEventOverAtLoginShowsTheOverDialogAndTellsTheServer)
{
    // One minute gives the event's timer its 60 seconds. The 61 that pass below carry it one
    // second beyond the end.
    chooseInTheLobby("orchard01", 1);
    ASSERT_TRUE(LikelyToLapse::instance()->timer);
    EXPECT_EQ(LikelyToLapse::instance()->timer->timeRemaining(), 60);

    seconds(61);
    waitFor("the over dialog", [] { return Dialog::currentTypeKey() == "likely_to_lapse_over"; });
    EXPECT_FALSE(LikelyToLapse::isActive()) << "Run out, the machine locks again.";
    // The opening sentence is exactly 44 characters long, so the comparison covers it and leaves
    // the rest of the message open.
    EXPECT_EQ(textOf("Sizer/Message").substr(0, 44), "Thanks for spinning towards a Sweet Surprize");
    screenshot("campaigns/ltl_over.png");
    closeDialogs();
    settle();
    EXPECT_FALSE(actionsOfType("ltl_reengagement_over_shown").empty());

    // The new session gets its event from the server, so isLTLOver now comes from the login data
    // and not from a timer that ran out here. The dialog must then come up without the test asking
    // for it.
    restart();
    ASSERT_TRUE(LikelyToLapse::instance());
    EXPECT_TRUE(LikelyToLapse::instance()->isLTLOver) << "The server now says it is over.";
    waitFor("the over dialog again", [] { return Dialog::currentTypeKey() == "likely_to_lapse_over"; });
    EXPECT_EQ(credits(), server.credits());
}

// Walks every machine with the event's badge on the spin panel, at 16:9 and at 4:3: its caption reads, and it stands
// whole on the screen, clear of the reels, everything of their frame and the machine's title. Beside the reels of a
// wide frame at 4:3 it had shrunk to some 40 pixels, its caption a smudge.
class LikelyToLapseBadgeTest : public LikelyToLapsePlayTest, public testing::WithParamInterface<std::string> {
public:
    /// The height of the caption's letters below which a player cannot read it.
    static constexpr float readablePixels = 10;
};

// Runs once for each machine. The event is chosen on one fixed machine and the machine under test
// is opened afterwards, which works because the badge shows on the spin panel of other machines
// too.
TEST_P(LikelyToLapseBadgeTest, TheInGameBadgeReadsClearOfTheReelsAndTheirFrame)
{
    const std::string key = GetParam();
    // With the tournaments, whose strip and the spin panel's tags move up beside the title at 4:3 as the badge does.
    server.overrideTables(DataNode::parse(tournamentTables(true, "50,30,20", "3000, 2000, 1000, 500, 0, 0, 0", false)));
    chooseInTheLobby("orchard01", 0);
    // The choice has already opened orchard01, so that one needs no second trip through the lobby.
    if (key != "orchard01") {
        returnToLobby();
        closeDialogs();
        openMachine(key);
    }
    // As the lobby's launch of a machine does in the experiment.
    Tournaments::getUpdatedInfo(key);
    // The strip is measured as one of the badge's neighbours, so it must exist and have found the
    // player's row before any rectangle is taken.
    waitFor("the player's place", [] { return tournamentStrip() && tournamentStrip()->didFindUserMember; });
    ASSERT_TRUE(SpinPanel::jxt()->ltlIcon);
    const Ref<SceneObject> badge = SpinPanel::jxt()->ltlIcon->sceneObject();
    // At rest, so that the box of its letters is not that of a turned caption.
    SpinPanel::jxt()->ltlIcon->stopWiggle();
    // Measures the badge as it stands at the moment of the call, so the caller brings the strip to
    // rest in the wanted state first. The shot's name keeps the pictures of the different states
    // apart.
    const auto expectReadableAndClear = [&](const std::string& shot) {
        // The spin panel's tags and the badge follow the strip.
        seconds(0.5);
        screenshot("campaigns/ltl_badge_" + key + "_" + shot + ".png");
        const float width = static_cast<float>(Screen::width());
        const float height = static_cast<float>(Screen::height());
        // Two measures of the same badge: the box of its printed letters decides whether it can be
        // read, and the rectangle of the whole object decides whether it collides or runs off the
        // screen.
        const std::optional<Bounds> caption = ThemedSidebarFit::printedOnScreen(badge);
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(badge);
        const std::optional<Bounds> frame = ThemedSidebarFit::frameOnScreen();
        ASSERT_TRUE(caption && shown && frame);
        EXPECT_GE(caption->size.y, readablePixels) << "The caption prints " << caption->size.y << " pixels tall";
        EXPECT_TRUE(areApart(*shown, *frame))
            << "The badge (" << shown->min().x << ".." << shown->max().x << ", " << shown->min().y << ".."
            << shown->max().y << ") lies on the frame (" << frame->min().x << ".." << frame->max().x << ", "
            << frame->min().y << ".." << frame->max().y << ")";
        EXPECT_TRUE(shown->min().x >= 0 && shown->max().x <= width && shown->min().y >= 0 && shown->max().y <= height)
            << "The badge runs off the screen: " << shown->min().x << ".." << shown->max().x << ", " << shown->min().y
            << ".." << shown->max().y;
        // A title with no printed area on the screen counts as clear.
        const std::optional<Bounds> title =
            ThemedSidebarFit::printedOnScreen(ReelGame::activeGame()->sceneObject()->find("Frame/Title"));
        EXPECT_TRUE(!title || areApart(*shown, *title)) << "The badge stands on the machine's title";
        const Ref<SceneObject> game = ReelGame::activeGame()->sceneObject();
        // The neighbours are gathered with their paths first and compared in one loop at the end,
        // so a failure names the piece that the badge stands on. A piece without a rectangle isn't
        // on the screen and passes.
        List<std::pair<std::string, std::optional<Bounds>>> pieces;
        for (const Ref<RightOfReelsFit>& piece : game->componentsInChildren<RightOfReelsFit>())
            pieces.push_back({piece->sceneObject()->path(), piece->shownOnScreen()});
        for (const Ref<LeftOfReelsFit>& piece : game->componentsInChildren<LeftOfReelsFit>())
            pieces.push_back({piece->sceneObject()->path(), ThemedSidebarFit::screenRectOf(piece->sceneObject())});
        // The jackpot's well, the gift or the slice under the top bar, and the words of the tip about the bet.
        if (const Ref<OverlayJackpotMystery> marker = Overlay::instance()->jackpotMystery) {
            for (const Ref<SceneObject>& part : marker->shownParts()) {
                // Not every part has all of these children, and some are switched off, so a
                // missing or inactive one is left out.
                for (const char* name : {"Well", "Yes", "No", "More"}) {
                    const Ref<SceneObject> piece = part->find(name);
                    if (piece && piece->isActive())
                        pieces.push_back({piece->path(), ThemedSidebarFit::screenRectOf(piece)});
                }
            }
            // Tips are measured by their printed words and not by the rectangle of the whole
            // object.
            for (const Ref<SceneObject>& tip : marker->shownTips())
                pieces.push_back({tip->path(), ThemedSidebarFit::printedOnScreen(tip)});
        }
        for (const Ref<SceneObject>& tag : SpinPanel::instance()->shownSideInfo())
            pieces.push_back({tag->path(), ThemedSidebarFit::screenRectOf(tag)});
        for (const auto& [part, rect] : tournamentStripOnScreen(tournamentStrip()))
            pieces.push_back({"tournament strip's " + part, rect});
        for (const auto& [path, rect] : pieces)
            EXPECT_TRUE(!rect || areApart(*shown, *rect)) << "The badge stands on the machine's " << path;
    };
    atBothScreenShapes("campaigns/ltl_badge_" + key, 0, [&] {
        waitFor("the strip to come to rest", [] { return !tournamentStrip()->isSliding; });
        const std::string width = std::to_string(Screen::width());
        // At the default width or wider, one look with the strip as it stands is enough. The rest
        // of this lambda is for narrower windows, where the badge is checked with the strip open
        // and again with it closed.
        if (Screen::width() >= Screen::defaultSize.width)
            return expectReadableAndClear(width);
        // At 4:3 the strip stands as a machine entered there shows it, as its tab, which it is again once a spin
        // starts; opened there by the player it takes the band left of the title, and the badge reads beside it.
        if (!tournamentStrip()->isExpanded) {
            // The strip slides to its new place, so the wait keeps the check from measuring it
            // halfway.
            tournamentStrip()->expandClicked();
            waitFor("the strip to open", [] { return !tournamentStrip()->isSliding; });
        }
        {
            // The braces end the trace with this block, so its note is attached to failures with
            // the strip open and not to the closed check below.
            SCOPED_TRACE("with the tournament strip open");
            expectReadableAndClear(width + "_strip_open");
        }
        tournamentStrip()->collapseClicked();
        waitFor("the strip to close", [] { return !tournamentStrip()->isSliding; });
        expectReadableAndClear(width);
    });
}

// The parameters are the folder names under machines, so a machine added there is tested without a
// change here. The folder name also becomes the test's name, and GoogleTest accepts only letters,
// digits and underscores in it, without duplicates.
INSTANTIATE_TEST_SUITE_P(Machines, LikelyToLapseBadgeTest,
    testing::ValuesIn(Files::folderNames(Resources::folder() + "/machines")),
    [](const auto& info) { return info.param; });

// The icon stands where a pick board has its bottom-right tile, so it goes with the rest of the panel while a
// bonus game runs and comes back with it after.
TEST_F(LikelyToLapsePlayTest, TheInGameIconKeepsOutOfTheWayOfABonusGame)
{
    chooseInTheLobby("ani04", 0);
    const std::string button = std::string(LikelyToLapse::LTL_SPIN_ICON_PATHNAME) + "(Clone)/Button";
    // Shows that the button can be tapped before the bonus. Without this the check during the
    // bonus would also pass for an icon that could never be reached.
    ASSERT_TRUE(isShown(button) && canTap(find(button)));

    server.force("ani04", "ani04_challenge");
    tap("Go/Spin");
    // The presenter may be absent until the bonus starts, so it is tested for null before its
    // state is read.
    waitFor("the pick board", [] {
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        return presenter && presenter->isGameActive;
    });
    seconds(2);
    screenshot("campaigns/ltl_in_pick_bonus.png");
    EXPECT_FALSE(isShown(button) && canTap(find(button))) << "A tap on the board's corner reaches the tile.";
    // Being out of reach of taps doesn't mean being out of sight, so each camera is asked as well
    // whether it would draw the button.
    for (const Ref<Camera>& camera : Camera::allByDepth())
        EXPECT_FALSE(camera->draws(*find(button))) << "Nothing of the icon is drawn over the board.";

    waitUntilIdle();
    EXPECT_TRUE(isShown(button) && canTap(find(button))) << "Back in the base game the icon shows again.";
    // The spin that set off the bonus counts once, and the bonus game adds nothing to the count.
    EXPECT_EQ(LikelyToLapse::instance()->spinProgress, 1);
    EXPECT_EQ(credits(), server.credits());
}

// Fixture for the event's own rules. Its tests build events from JSON after the game has started,
// so any count, machine or end time can be set without playing up to it.
class LikelyToLapseTest : public GameTest {};

// Spins each target out and notes which spins pass a milestone. With a target of 4 the shares are
// 0.25, 0.5, 0.75 and 1, and the first three spins pass one while the last passes none. With a
// target of 2 both spins do.
TEST_F(LikelyToLapseTest, EachSpinCountsAndReachesAtMostOneMilestone)
{
    startToLobby();
    struct Case {
        int target;
        List<int> wiggledAfter;
    };
    for (const Case& sample : {Case{4, {1, 2, 3}}, Case{2, {1, 2}}}) {
        const auto event = makeShared<LikelyToLapse>(section(R"({"spins_completed": 0, "total_spins": )"
            + std::to_string(sample.target) + R"(, "status": "orchard01", "event_end_ts": 0})"));
        List<int> crossed;
        for (int spin = 1; spin <= sample.target; ++spin) {
            const float before = static_cast<float>(spin - 1) / sample.target;
            event->incrementSpinProgress();
            const float after = static_cast<float>(spin) / sample.target;
            // A milestone belongs to the spin that reaches it: at a target of 4, one at 0.5 counts
            // for spin 2 (0.25 to 0.5) and not for spin 3 (0.5 to 0.75). The break records a spin
            // once even when its step passes several milestones, as large steps with a small
            // target can.
            for (const float percent : event->milestonePercents) {
                if (before < percent && after >= percent) {
                    crossed.push_back(spin);
                    break;
                }
            }
        }
        EXPECT_EQ(crossed, sample.wiggledAfter) << "target " << sample.target;
        EXPECT_EQ(event->spinProgress, sample.target);
    }
}

// A missing end time is reported as an error but doesn't end the event: there is no timer, the
// machine stays unlocked and the completion is still taken in.
TEST_F(LikelyToLapseTest, AChosenMachineWithoutAnEndStillWaitsForItsGiftUntimed)
{
    startToLobby();
    // Announced before the event is built, since building it raises the error. The expected text
    // has the numbers in quotes, as the JSON is printed that way, although they are given without
    // quotes below.
    expectError(
        R"(LTL Json error: missing 'event_end_ts' field in {"spins_completed":"5","total_spins":"10","status":"orchard01"})");
    const auto event =
        makeShared<LikelyToLapse>(section(R"({"spins_completed": 5, "total_spins": 10, "status": "orchard01"})"));
    EXPECT_FALSE(event->timer);
    EXPECT_TRUE(LikelyToLapse::isActive());
    EXPECT_TRUE(LikelyToLapse::isGameLTLUnlocked("orchard01"));
    // Sends the outcome the way a server response would, by its type, so this also proves that the
    // event listens for it. The bet it carries ends up in initialBet.
    Server::dispatchEvents({JSON::parse(R"({"type": "ltl_reengagement_outcome", "initial_bet": 500})")});
    EXPECT_TRUE(event->isLTLOver) << "The completion reaches the event.";
    EXPECT_EQ(event->initialBet, 500);
}

TEST_F(LikelyToLapseTest, StatesAndQueries)
{
    startToLobby();
    // Without an event the static queries answer false instead of failing.
    EXPECT_FALSE(LikelyToLapse::isActive());
    EXPECT_FALSE(LikelyToLapse::lobbyIconFooterEnabled("orchard01"));
    // The result isn't kept, yet the queries below answer for this event, so building one is
    // enough to make it current. The next one built takes its place.
    makeShared<LikelyToLapse>(section(R"({"spins_completed": 0, "total_spins": 10, "status": "not_selected"})"));
    EXPECT_TRUE(LikelyToLapse::isInGameSelectionMode());
    // While the player is still choosing, the footer is on for any key at all. Once a machine is
    // chosen it is on for that machine alone, as the checks on the timed event show.
    EXPECT_TRUE(LikelyToLapse::lobbyIconFooterEnabled("anything"));
    // Ends five seconds from the game's present time, so the six seconds that pass below take it
    // beyond its end. Nothing else is called in between: the queries must turn false by the clock
    // alone.
    const auto timed = makeShared<LikelyToLapse>(section(R"({"spins_completed": 0, "total_spins": 10, "status":
        "orchard01", "event_end_ts": )"
        + std::to_string(GameTimer::currentTime() + 5) + "}"));
    EXPECT_TRUE(LikelyToLapse::lobbyIconFooterEnabled("orchard01"));
    EXPECT_FALSE(LikelyToLapse::lobbyIconFooterEnabled("other01"));
    EXPECT_TRUE(LikelyToLapse::isActive());
    seconds(6);
    EXPECT_FALSE(LikelyToLapse::isActive()) << "Its time is up.";
    EXPECT_FALSE(LikelyToLapse::isGameLTLUnlocked("orchard01"));
}

// Supplies the status dialog on demand: it makes an event at 25 of 100 spins current and then
// shows the dialog, which takes its count from that event.
REGISTER_DIALOG_SAMPLE("likely_to_lapse_status", [](GameTest&) {
    makeShared<LikelyToLapse>(
        JSON::parse(R"({"spins_completed": 25, "total_spins": 100, "status": "orchard01", "event_end_ts": 0})"));
    LTLDialogProgress::showDialog(true, false);
});

TEST_F(LikelyToLapseTest, TheProgressDialogShowsTheCountAndKeepsItsGlowWithoutAMachine)
{
    startToLobby();
    closeDialogs();
    // Read from the template as the reference for the glow's colour. The event below names a
    // machine that isn't in the catalogue, so the dialogs must keep this colour.
    const Color templateGlow = Templates::load("Templates/Dialogs/Campaigns/LTL Progress")
                                   ->component<LTLDialogProgress>()
                                   ->glowRenderer->material()
                                   ->color();
    // The two counts sit on either side of the point where the sparkles appear: 24 of 100 shows
    // none and 25 of 100 does.
    for (const int progress : {24, 25}) {
        makeShared<LikelyToLapse>(section(R"({"spins_completed": )" + std::to_string(progress)
            + R"(, "total_spins": 100, "status": "retired01", "event_end_ts": 0})"));
        closeDialogs();
        LTLDialogProgress::showDialog(true, false);
        waitFor("the progress dialog", [] { return LTLDialogProgress::instance && !Dialog::isAnimating(); });
        const Ref<LTLDialogProgress> dialog = LTLDialogProgress::instance;
        EXPECT_EQ(textOf("Sizer/Bar/Progress"), std::to_string(progress) + "/100");
        EXPECT_EQ(dialog->progressSparkles->isActiveSelf(), progress >= 25) << progress;
        // An event_end_ts of 0 means no time limit, so the clock's container must be hidden.
        EXPECT_FALSE(dialog->timerContainer->isActiveSelf());
        EXPECT_EQ(textOf("Sizer/Play/Label"), "Play Now!");
        EXPECT_EQ(dialog->glowRenderer->material()->color(), templateGlow)
            << "A machine that the catalogue lacks leaves the glow its own colour.";
        if (progress == 25)
            screenshot("campaigns/ltl_progress.png");
        dialog->closeButtonClicked();
        // The instance must be cleared before the next round, or its wait could be met by this
        // dialog and the old count read again.
        waitFor("it to close", [] { return !LTLDialogProgress::instance && !Dialog::isShowing(); });
    }
}

} // namespace

} // namespace casino
