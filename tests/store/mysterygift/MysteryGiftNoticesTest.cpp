/*
 * Opens the notices about raised mystery gift and big slice chances, and the one for the secret
 * wheel, and checks their countdowns, their tile and the ways they close. The notices draw on
 * static state, namely the pinned machines and the two time windows, which the tests set after the
 * client has reached the lobby and before they show a dialog. Three of the notices share a table,
 * so the same checks run over each. The samples at the end prepare that state for themselves, as
 * they run without the fixture.
 */
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonMysteryGift.h"
#include "platform/base/DataNode.h"
#include "platform/input/KeyCode.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/mysterygift/SecretWheelNewFeatureMOTD.h"
#include "store/mysterygift/SecretWheelStormMOTD.h"
#include "store/rewards/IncreaseBigSliceChanceMOTD.h"
#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"
#include "store/rewards/IncreaseMysteryGiftChanceMOTDMVL.h"
#include "tests/store/StoreTest.h"
#include "tests/support/DialogSamples.h"

namespace casino {

namespace {

/// The machine that the notices name, until a machine of the lobby carries the feature.
constexpr const char* giftMachine = "gen08";

// Needs the lobby's games to be loaded, since the machine is looked up by its key. The same game
// serves as the pinned one and as the big slice one.
void pinGiftMachine()
{
    const Shared<LobbyGame> game = LobbyGame::find(giftMachine);
    LobbyGame::pinnedMysteryGiftGames = {game};
    LobbyGame::bigSliceGame = game;
}

/// A window that began a minute ago and ends in `seconds`.
Shared<GameTimerRange> windowEndingIn(int seconds)
{
    // A negative argument gives a window that is already over: -10 makes one that ran from 60 to
    // 10 seconds ago.
    return makeShared<GameTimerRange>(GameTimer::currentTime() - 60, GameTimer::currentTime() + seconds);
}

// The notices do not all depend on the same window. Starting both with the same end lets one loop
// serve them, and lets any label be compared with either window's remaining time.
void startBothWindows(int seconds)
{
    MysteryGift::increasedMysteryGiftChanceRange = windowEndingIn(seconds);
    MysteryGift::increasedBigSliceChanceRange = windowEndingIn(seconds);
}

class MysteryGiftNoticesTest : public StoreTest {
public:
    void startWithTheStormOn()
    {
        // The login's data is changed before the start that reads it. Dialogs that came with the
        // arrival are then closed, so that the notice under test is the one on top.
        server.overrideTables(
            DataNode::parse(R"({"login": {"irka": {"big_slice_increase_chance": {"enabled": true}}}})"));
        startToLobby();
        closeDialogs();
        pinGiftMachine();
    }
};

// One row of the table: the dialog's key, the function that opens it, and the test of the window
// it counts down.
struct Notice {
    const char* type;
    void (*show)(const std::string&);
    bool (*isRunning)();
};

// The last two notices count down the same window, so they share its test.
const Notice notices[] = {
    {IncreaseMysteryGiftChanceMOTD::DIALOG_KEY, &IncreaseMysteryGiftChanceMOTD::showDialog,
        &MysteryGift::isIncreasedMysteryGiftChance},
    {IncreaseBigSliceChanceMOTD::DIALOG_KEY, &IncreaseBigSliceChanceMOTD::showDialog,
        &MysteryGift::isIncreasedBigSliceChance},
    {SecretWheelStormMOTD::DIALOG_KEY, &SecretWheelStormMOTD::showDialog, &MysteryGift::isIncreasedBigSliceChance},
};

} // namespace

// With windows of 90 seconds, each notice is looked at 2 seconds before the end, when it must
// still be open, and 3 seconds later, 1 second past the end, when it must close with no tap.
TEST_F(MysteryGiftNoticesTest, EachCountdownRunsEverySecondAndClosesItsNoticeAtTheWindowsEnd)
{
    startWithTheStormOn();
    for (const Notice& notice : notices) {
        SCOPED_TRACE(notice.type);
        startBothWindows(90);
        const int end = GameTimer::currentTime() + 90;
        ASSERT_TRUE(notice.isRunning());
        // Each notice comes as the next return's one prompt.
        ToDoList::beginArrival();
        notice.show("");
        waitForDialog(notice.type);
        EXPECT_EQ(textOf("Sizer/Time/Label"), MysteryGift::increasedBigSliceChanceRange->timeRemainingFormatted());
        const std::string before = textOf("Sizer/Time/Label");
        screenshots(std::string(notice.type));
        EXPECT_NE(textOf("Sizer/Time/Label"), before) << "It counts down while open.";

        // What is left is worked out from the clock, because the waits and screenshots above have
        // used up part of the 90 seconds.
        seconds(end - GameTimer::currentTime() - 2);
        EXPECT_EQ(Dialog::currentTypeKey(), notice.type);
        seconds(3);
        EXPECT_FALSE(notice.isRunning());
        waitFor("the notice to close itself", [] { return !Dialog::isShowing(); });
    }
}

// The windows ended 10 seconds before the notice opens. Its time label stays empty, and after 5
// seconds it is still there, so only the button takes it away.
TEST_F(MysteryGiftNoticesTest, ANoticeOpenedOutsideItsWindowKeepsItsTextAndWaitsForItsButton)
{
    startWithTheStormOn();
    for (const Notice& notice : notices) {
        SCOPED_TRACE(notice.type);
        startBothWindows(-10);
        ToDoList::beginArrival();
        notice.show("");
        waitForDialog(notice.type);
        EXPECT_EQ(textOf("Sizer/Time/Label"), "");
        seconds(5);
        EXPECT_EQ(Dialog::currentTypeKey(), notice.type);
        tap("Sizer/Ok");
        waitFor("the notice to close", [] { return !Dialog::isShowing(); });
    }
}

TEST_F(MysteryGiftNoticesTest, TheBackKeyClosesTheStormNotice)
{
    startWithTheStormOn();
    // Ten minutes are far more than the test takes, so it is the key that closes the notice and
    // not the end of the window.
    startBothWindows(600);
    SecretWheelStormMOTD::showDialog("");
    waitForDialog(SecretWheelStormMOTD::DIALOG_KEY);
    pressKey(KeyCode::Escape);
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
}

TEST_F(MysteryGiftNoticesTest, TheBigSliceNoticeNeedsAPinnedMachineOfAGroup)
{
    startWithTheStormOn();
    // Cleared after the common start has pinned the machine. The big slice machine stays set, so
    // the missing pin alone must keep the notice away.
    LobbyGame::pinnedMysteryGiftGames = {};
    IncreaseBigSliceChanceMOTD::showDialog("");
    // An absence has to be given time: a notice that came late would show within these seconds.
    seconds(3);
    EXPECT_FALSE(Dialog::isShowing());
}

TEST_F(MysteryGiftNoticesTest, TheNewFeatureShowsTheTileOfTheSecretWheelsMachine)
{
    startWithTheStormOn();
    SecretWheelNewFeatureMOTD::showDialog("");
    waitForDialog(SecretWheelNewFeatureMOTD::DIALOG_KEY);
    seconds(3);
    screenshots("secret_wheel_new_feature");
    const Ref<SceneObject> tile = find("Sizer/Cabinet/Tile");
    ASSERT_TRUE(tile);
    // The tile must carry the very game that was pinned as the big slice machine, not just one
    // that looks like it.
    EXPECT_EQ(tile->component<LobbyOptionButtonMysteryGift>()->option->game, LobbyGame::bigSliceGame);
    tap("Sizer/Ok");
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
}

TEST_F(MysteryGiftNoticesTest, TheOtherEditionsNoticeShowsItsLogoAndMachineAndCountsDown)
{
    startWithTheStormOn();
    startBothWindows(90);
    const std::string templateName = "Mystery Gift/Increase Mystery Gift Chance MVL";
    // One name serves as the dialog's key and as its template. The type is built from this row
    // first, because the dialog is then asked for by that name.
    const auto row = JSON::createJsonString("", JsonFields{{"key_name", templateName}, {"template", templateName}});
    const Shared<DialogType> type = makeShared<DialogType>(JSON::parse(row));
    Dialog::instance()->showDialogAfterDownloadingTextures(templateName,
        {IncreaseMysteryGiftChanceMOTDMVL::HOT_STREAK_LOGO_PATH, LobbyGame::find(giftMachine)->lobbyImagePath()},
        Dict::create(D::MOTD_KEY, std::string()));
    waitForDialog(templateName);
    screenshots("increase_mystery_gift_chance_mvl");
    EXPECT_NE(textOf("Sizer/Time/Label"), "");
    tap("Sizer/Ok");
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
}

// An hour's window keeps the countdown from closing the notice while the sample is in use.
REGISTER_DIALOG_SAMPLE(IncreaseMysteryGiftChanceMOTD::DIALOG_KEY, [](GameTest&) {
    pinGiftMachine();
    startBothWindows(3600);
    IncreaseMysteryGiftChanceMOTD::showDialog("");
});

REGISTER_DIALOG_SAMPLE(IncreaseBigSliceChanceMOTD::DIALOG_KEY, [](GameTest&) {
    pinGiftMachine();
    startBothWindows(3600);
    IncreaseBigSliceChanceMOTD::showDialog("");
});

// No window is started here, as this notice is shown without one in its test as well.
REGISTER_DIALOG_SAMPLE(SecretWheelNewFeatureMOTD::DIALOG_KEY, [](GameTest&) {
    pinGiftMachine();
    SecretWheelNewFeatureMOTD::showDialog("");
});

REGISTER_DIALOG_SAMPLE(SecretWheelStormMOTD::DIALOG_KEY, [](GameTest&) {
    pinGiftMachine();
    startBothWindows(3600);
    SecretWheelStormMOTD::showDialog("");
});

} // namespace casino
