/*
 * Checks sharing from the screenshot to the request for the system's share sheet, and the row of
 * buttons that starts it. A share saves the screen to a file over several frames and then hands
 * subject, text and picture to OtherApps, whose recorded requests the tests read. Only one share
 * runs at a time, so each test waits for it to end before it looks. The button row shows itself
 * only where native sharing is switched on, which has to be arranged before the start to the lobby
 * or the login.
 */
#include "features/friends/Sharing.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "features/friends/SharingButtons.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/OtherApps.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/TextInput.h"
#include "tests/support/NetworkLogin.h"
#include "ui/WidgetExt.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/effects/fades/FadeInAnOut.h"

namespace casino {

namespace {

// Holds what both halves need: the switch for native sharing, the recorded requests, the path of
// the picture and a row of buttons built from JSON.
class SharingTest : public GameTest {
public:
    void shareOn()
    {
        // The switch is part of the login data, so this has to come before startToLobby or the
        // network login. A test that leaves it out gets isAvailable() false.
        server.overrideTables(DataNode::parse(R"({"login": {"irka": {"mobile_native_sharing": {"enabled": true}}}})"));
    }

    static const List<AppRequest>& requests() { return OtherApps::current().requests; }
    static std::string picturePath() { return Files::joinPath(Device::filesFolder(), Sharing::SCREENSHOT_FILENAME); }

    // Waits only for the share to be over, and giving up ends it too. Tests therefore count the
    // requests afterwards to know that the sheet was really asked for.
    void waitForShare()
    {
        waitFor("the share sheet", [] { return !Sharing::isNativeSharingExecuting(); });
    }

    Ref<SharingButtons> spawnRow()
    {
        // The JSON links the row to its parts by name: Plain is the layout shown when the row
        // can't be, and Message is the field for the player's own words. The fader isn't linked
        // here; the test that needs it sets it by hand. As Plain is a child of the row, tests read
        // its own active flag and not whether it is visible.
        const Ref<SceneObject> row = spawnJson(R"({"extends": "kit/share_row", "children": {
            "Plain": {}, "Fader": { "components": { "FadeInAnOut": { "initOnStart": false } } }, "Message": { "extends": "kit/touch", "components": { "TextInput": { "maxChars": 20 } } } },
            "components": { "SharingButtons": { "originalUI": "Plain", "messageInput": "Message",
                "subjectTwelmId": "test_share_subject", "bodyTwelmId": "test_share_body" } } })");
        return row->component<SharingButtons>();
    }
};

} // namespace

TEST_F(SharingTest, AShareSavesTheScreenAndAsksSendToWithTheBodyALineFeedAndTheLink)
{
    shareOn();
    startToLobby();
    openMachine("orchard01");
    // The placeholders show what gets filled in. With no event name {0} is the current machine;
    // with one, {0} is the event and {1} the game.
    Localize::addText("test_share_subject", "{0}!");
    Localize::addText("test_share_body", "body {0}");
    Localize::addText("test_event_subject", "{0}|{1}");
    const std::string machine = LobbyGame::find("orchard01")->name;

    Sharing::shareGameEventWithScreenShot("test_share_subject", "", "", "test_share_body", "", "");
    // The flag is up as soon as the call returns, while the capture is still to come. That is what
    // makes the next call a second share during the first.
    ASSERT_TRUE(Sharing::isNativeSharingExecuting());
    // A second share while the first runs is dropped whole.
    Sharing::shareGameEventWithScreenShot("test_event_subject", "again", "", "test_share_body", "stats", "");
    waitForShare();
    // One request, with the first call's subject, proves that the second call was neither queued
    // nor merged into the first.
    ASSERT_EQ(requests().count(), 1);
    const AppRequest& sheet = requests()[0];
    EXPECT_EQ(sheet.chooserTitle, "Send To");
    EXPECT_EQ(sheet.contentType, "image/png");
    EXPECT_EQ(sheet.extras.at("subject"), machine + "!");
    EXPECT_EQ(sheet.extras.at("text"), "body " + machine + "\nhttps://store.example/casino");
    EXPECT_EQ(sheet.extras.at("stream"), "file://" + picturePath());
    const std::optional<std::string> png = Files::read(picturePath());
    ASSERT_TRUE(png);
    // A PNG file starts with one byte that isn't a letter, followed by these three, so this shows
    // that a real picture was written and not an empty or text file.
    EXPECT_EQ(png->substr(1, 3), "PNG");

    // With an event name it comes first; the player's own text replaces the body; a named game replaces the current.
    Sharing::shareGameEventWithScreenShot("test_event_subject", "wheel", "Mine!", "test_share_body", "", "Reef");
    waitForShare();
    ASSERT_EQ(requests().count(), 2);
    EXPECT_EQ(requests()[1].extras.at("subject"), "wheel|Reef");
    EXPECT_EQ(requests()[1].extras.at("text"), "Mine!\nhttps://store.example/casino");
}

// Sharing isn't switched on here, yet the share still runs: the switch governs the offer of the
// buttons, not this call.
TEST_F(SharingTest, ACaptureThatCannotBeReadGivesUpAfterTenSecondsOfWaiting)
{
    startToLobby();
    // A folder where the picture should go: the capture can never be written there.
    Files::remove(picturePath());
    ASSERT_TRUE(Files::makeFolders(picturePath()));
    // A file inside keeps the folder from being empty, so it can't simply be deleted or replaced
    // by the picture.
    ASSERT_TRUE(Files::write(Files::joinPath(picturePath(), "keep"), "x"));
    Localize::addText("test_share_subject", "{0}");
    Sharing::shareGameEventWithScreenShot("test_share_subject", "", "", "test_share_subject", "", "");
    // The two looks lie at 9.5 and 10.5 seconds, on either side of the ten-second limit. Giving up
    // lowers the running flag without asking for a sheet, so a later share isn't blocked.
    seconds(9.5);
    EXPECT_TRUE(Sharing::isNativeSharingExecuting());
    seconds(1);
    EXPECT_FALSE(Sharing::isNativeSharingExecuting());
    EXPECT_TRUE(requests().empty());
    // The folder lies on disk at the path each share writes to and would make the captures of
    // later tests fail as well.
    Files::removeFolder(picturePath());
}

TEST_F(SharingTest, WithoutNativeSharingTheRowHidesAndThePlainLayoutShows)
{
    startToLobby();
    ASSERT_FALSE(Sharing::isAvailable());
    const Ref<SharingButtons> row = spawnRow();
    const Ref<SceneObject> plain = row->sceneObject()->transform()->find("Plain")->sceneObject();
    // init decides between the two layouts. The second argument names the row and the method that
    // its native button calls; the first, for the feed button, is empty here.
    row->init({}, {row.get(), &SharingButtons::nativeShareClick});
    EXPECT_FALSE(row->sceneObject()->isActiveSelf());
    EXPECT_TRUE(plain->isActiveSelf());
}

TEST_F(SharingTest, AGuestsRowHasOnlyTheNativeButtonInTheMiddle)
{
    shareOn();
    startToLobby();
    Localize::addText("test_share_subject", "{0}");
    Localize::addText("test_share_body", "{0}");
    const Ref<SharingButtons> row = spawnRow();
    row->init({}, {row.get(), &SharingButtons::nativeShareClick});
    EXPECT_TRUE(row->sceneObject()->isActiveSelf());
    EXPECT_FALSE(row->sceneObject()->transform()->find("Plain")->sceneObject()->isActiveSelf());
    // A guest has no feed to post to, so this button goes and the native one moves to x = 0 in
    // place of standing beside it.
    EXPECT_FALSE(row->facebookFeedButton->sceneObject()->isActiveSelf());
    EXPECT_EQ(row->nativeShareButton->sceneObject()->transform()->localPosition().x, 0);
    EXPECT_EQ(row->userInputMessage(), "");

    // Until the player types, userInputMessage() is empty and the text from the table would be
    // used. Once there are words of his own they replace that text, and the link still follows on
    // its own line.
    row->messageInput->setText("Come on!");
    row->nativeShareButton->OnClicked(nullptr);
    waitForShare();
    ASSERT_EQ(requests().count(), 1);
    EXPECT_EQ(requests()[0].extras.at("text"), "Come on!\nhttps://store.example/casino");
}

TEST_F(SharingTest, AOneShotFeedButtonPostsOnceThenShrinksAwayAndTheNativeButtonTakesTheMiddle)
{
    shareOn();
    // The feed button is only there for a player who has logged in, so this test can't start as a
    // guest.
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));

    const Ref<SharingButtons> row = spawnRow();
    // Both fields are set before init and before the click, because the row's JSON supplies
    // neither.
    row->isOneShotFacebookButton = true;
    row->faceBookButtonFader = row->sceneObject()->transform()->find("Fader")->sceneObject()->component<FadeInAnOut>();
    int posts = 0;
    const Delegate<void(Shared<Dict>)> post = [&posts](Shared<Dict>) { ++posts; };
    row->init(post, {row.get(), &SharingButtons::nativeShareClick});
    ASSERT_TRUE(row->facebookFeedButton->sceneObject()->isActiveSelf());
    EXPECT_NE(row->nativeShareButton->sceneObject()->transform()->localPosition().x, 0);
    row->facebookFeedButton->OnClicked(nullptr);
    // The post goes out at once with the click; only the button's leaving takes time.
    EXPECT_EQ(posts, 1);
    seconds(2);
    EXPECT_TRUE(row->facebookFeedButton->sceneObject()->isActiveSelf()) << "It bounces first.";
    // Two seconds after the click the button is still active but already smaller than its
    // neighbour, so the shrinking has begun. After 4.5 seconds in all it is inactive and the
    // native button has moved to the middle.
    EXPECT_LT(row->facebookFeedButton->sceneObject()->transform()->localScale().x,
        row->nativeShareButton->sceneObject()->transform()->localScale().x);
    seconds(2.5);
    EXPECT_FALSE(row->facebookFeedButton->sceneObject()->isActiveSelf());
    EXPECT_EQ(row->nativeShareButton->sceneObject()->transform()->localPosition().x, 0);
}

TEST_F(SharingTest, TheUnlockedMachineIsSharedFromItsDialog)
{
    shareOn();
    startToLobby();
    closeDialogs();
    // The first game is the one that gets shared: the subject below carries the name of reef01.
    GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), LobbyGame::find("manor01"));
    waitFor("the share row", [] { return isShown("Sizer/Message/Sharing/Native"); });
    EXPECT_FALSE(isShown("Sizer/Message/Sharing/Feed")) << "A guest has no feed.";
    EXPECT_FALSE(isShown("Sizer/Share"));
    // The message and the row are read as part of the window, so they lie within its frame.
    const Ref<SceneObject> panel = find("Sizer/Panel");
    const Ref<Camera> camera = WidgetExt::getObjectCamera(panel);
    // All bounds are taken with the same camera, so the screen heights of frame and parts can be
    // compared directly.
    const Bounds frame = WidgetExt::screenBounds(camera, panel, false);
    for (const char* part : {"Sizer/Message/Well", "Sizer/Message/Sharing/Native"}) {
        const Bounds inner = WidgetExt::screenBounds(camera, find(part), false);
        EXPECT_GE(inner.min().y, frame.min().y) << part;
        EXPECT_LE(inner.max().y, frame.max().y) << part;
    }
    screenshot("game_unlocked_share.png");
    EXPECT_EQ(textOf("Sizer/Message/Text"), "Tell your friends about it...") << "The empty field says what it is for.";
    tap("Sizer/Message/Sharing/Native");
    waitForShare();
    // The tap goes through the real button, so this also proves that the dialog has wired the row
    // to its share.
    ASSERT_EQ(requests().count(), 1);
    const std::string machine = LobbyGame::find("reef01")->name;
    EXPECT_EQ(requests()[0].extras.at("subject"), machine + " is open for me now!");
    EXPECT_TRUE(Dialog::isShowing()) << "The dialog stays for its close button.";
}

} // namespace casino
