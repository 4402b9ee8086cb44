/*
 * Runs whole starts of the game and checks where they end: in the lobby, in a reset, or in a
 * dialog when the server or the network fails. Tests restart the engine, launch, and then wait for
 * scenes, dialogs or a number of frames. A reset passes through a scene of its own on the way
 * back, and waiting for that scene first keeps a test from taking the old lobby for the new one.
 * Troubles are set before the launch and lifted before the dialog is answered, because the answer
 * starts the game again.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/lifecycle/URLStartupManager.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "app/startup/WidgetLoader.h"
#include "dialogs/Dialog.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/base/DataNode.h"
#include "platform/device/Device.h"
#include "platform/net/ExternalLinks.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialMember.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

using standin::Disturbance;

class StartupTest : public GameTest {
public:
    static std::string playerId() { return SlotsPlayer::instance()->socialMember->qId; }

    // Call this right after the step that causes the reset and before reachLobby(), which could
    // otherwise be satisfied by the lobby that is about to go.
    void waitForReset()
    {
        waitFor("the reset", [] { return Scenes::currentName() == Glb::RESET_SCENE; });
    }

    // Some failures come after the player has chosen how to log in, so the guest button is tapped
    // whenever the login panel is in the way. The time at the end lets the dialog settle before it
    // is answered.
    void waitForDialog()
    {
        waitFor(
            "a dialog",
            [this] {
                if (isShown("Login Panel/Guest") && !Loading::isLoading())
                    tap("Login Panel/Guest");
                return Dialog::isShowing();
            },
            120);
        seconds(1.5);
    }

    // The back key answers whichever dialog is open, so the tests need not know its buttons.
    void answerDialog() { pressKey(KeyCode::Escape); }
};

TEST_F(StartupTest, AsksOnceHowToLogInAndThenKnowsThePlayer)
{
    launch();
    frames(2);
    screenshot("loading.png");
    waitFor("the login screen", [] { return isShown("Login Panel") && !Loading::isLoading(); });
    screenshot("login.png");
    EXPECT_EQ(textOf("Login Panel/Guest"), "Play as Guest");
    reachLobby();
    const std::string first = playerId();
    const int firstCount = Glb::appStartCount();
    EXPECT_TRUE(server.received("refusal").empty());

    restartEngine();
    launch();
    // This wait taps nothing, so the lobby can come just when the login question is not asked
    // again.
    waitFor("the lobby", [] { return Scenes::currentName() == Glb::LOBBY_SCENE; });
    seconds(0.4);
    screenshot("loading_lobby.png");
    EXPECT_EQ(playerId(), first);
    // The count of starts is kept across the restart and goes up by one.
    EXPECT_EQ(Glb::appStartCount(), firstCount + 1);
}

// The meter's run to its end is counted in frames and waits on nothing else, so a window draws those frames as fast
// as they come rather than at the display's pace; the creep before it, which waits on the server, and the lobby keep
// the pace.
TEST_F(StartupTest, AReturningStartRunsTheMeterToItsEndUnpaced)
{
    startToLobby();
    restartEngine();
    launch();
    int frameCount = 0;
    int unpacedFrames = 0;
    int pacedAfterUnpaced = 0;
    int coveredFrames = 0;
    bool wasPacedAtFirst = true;
    // Advances one frame at a time, so that pacing and covering are sampled in every frame until
    // the lobby is there and the loading screen is gone. The limit of 2000 ends the test if that
    // does not happen.
    while (Scenes::currentName() != Glb::LOBBY_SCENE || Loading::isLoading()) {
        ASSERT_LT(++frameCount, 2000) << "The lobby did not come";
        frames(1);
        if (frameCount <= 2)
            wasPacedAtFirst = wasPacedAtFirst && Screen::isPaced();
        // Once a frame has been unpaced, a paced one under the loading screen counts against the
        // test. The unpaced frames must therefore form one unbroken run that lasts until the
        // screen goes.
        if (!Screen::isPaced())
            ++unpacedFrames;
        else if (unpacedFrames > 0 && Loading::isLoading())
            ++pacedAfterUnpaced;
        coveredFrames += Screen::isCovered() ? 1 : 0;
    }
    EXPECT_TRUE(wasPacedAtFirst);
    // From the last creep to the end at two points a frame.
    EXPECT_GE(unpacedFrames, 45);
    EXPECT_EQ(pacedAfterUnpaced, 0);
    EXPECT_TRUE(Screen::isPaced());
    // The loading screen covers the game for all of its run, so that a window shows fewer of its frames, and the
    // lobby, once it shows, has every frame shown.
    EXPECT_GE(coveredFrames, unpacedFrames);
    EXPECT_FALSE(Screen::isCovered());
}

TEST_F(StartupTest, AResetComesBackToTheLobbyAndLeavesNothingBehind)
{
    startToLobby();
    const std::string player = playerId();
    // Resets the game and counts the scene objects once dialogs are closed and unused bundles had
    // time to be swept; counting sooner would include objects that are about to go.
    const auto objectsAfterReset = [this] {
        Glb::resetGame("A test asks for it.");
        waitForReset();
        reachLobby();
        closeDialogs();
        seconds(5);
        // Bundles of the last scene go with the next sweep.
        seconds(AssetBundleManager::UNUSED_CHECK_TIME);
        return Scenes::objectCount();
    };

    // The count after one reset is compared with the count after another, not with the first
    // lobby, so anything that a reset leaves behind shows as a difference.
    const int objects = objectsAfterReset();
    EXPECT_EQ(objectsAfterReset(), objects);
    EXPECT_EQ(playerId(), player);
}

TEST_F(StartupTest, AResetAtAnyMomentOfStartUpStillEndsInTheLobby)
{
    startToLobby();
    // The frame counts spread the reset over different stages of the start, and each round begins
    // with a new engine.
    for (const int frameCount : {2, 5, 9, 14, 20, 27}) {
        restartEngine();
        launch();
        frames(frameCount);
        Glb::resetGame("A test asks for it.");
        waitForReset();
        reachLobby();
    }
}

TEST_F(StartupTest, OnlyALateResumeStartsANewSession)
{
    startToLobby();
    // Moves the clock while the game is paused, so the time passes without any frames being run.
    const auto stayAway = [this](double hours) {
        engine().setPaused(true);
        clock.advance(hours * 3600);
        engine().setPaused(false);
    };

    stayAway(23.9);
    EXPECT_FALSE(Loading::isLoading());
    // The second absence is six minutes long, yet it causes the reset: 23.9 and 0.1 hours add up
    // to 24, so short stays away do not start the count again.
    stayAway(0.1);
    waitForReset();
    reachLobby();
}

TEST_F(StartupTest, ASocialLoginThatNeverComesBackResetsTheGame)
{
    startToLobby();
    // Puts the game by hand into the state of a login under way; the pause and resume stand for
    // the player going to the social app and coming back.
    Loading::instance()->isLoggingIn = true;
    Loading::show(Loading::LoadingTransactionTarget::LOBBY_LOGIN);
    engine().setPaused(true);
    engine().setPaused(false);

    // One second before the limit nothing has been logged, so the reset that follows comes from
    // the timeout and not from the resume.
    seconds(Loading::LOGIN_TIMEOUT_SECONDS - 1);
    EXPECT_EQ(timesLogged("Loading timeout"), 0);
    waitForReset();
}

TEST_F(StartupTest, ALaunchLinkIsUsedUpOnce)
{
    // Set before the restart, so that the new run is opened by the link. The link is stored at
    // launch and emptied by the time the lobby is there.
    options.launchUrl = "jaxtrelle://?src=mail";
    restartEngine();
    launch();
    frames(2);
    EXPECT_EQ(Settings::getString("launchURL"), options.launchUrl);
    reachLobby();
    EXPECT_EQ(Settings::getString("launchURL"), "");
}

TEST_F(StartupTest, TouchAnywhereCallsEveryoneOnOneTap)
{
    startToLobby();
    std::string calls;
    WidgetLoader::touchAnywhere([&] { calls += "a"; });
    WidgetLoader::touchAnywhere([&] { calls += "b"; });
    // The size changes before the tap, so the tap must also work at the new resolution. Both
    // callbacks are called by the one tap, in the order they were registered.
    Screen::setSize({1024, 768});
    tapAt({5, 5});
    frames(5);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(timesLogged("Screen resolution changed from 1280x720 to 1024x768."), 1);
}

// One way for a start to fail: the request to disturb and how. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Trouble {
    const char* name;
    const char* path;
    Disturbance::Kind kind;
};

// Joins the start-up helpers with a parameter, which TEST_P needs to run the same body for every
// trouble.
class StartupTroubleTest : public StartupTest, public testing::WithParamInterface<Trouble> {};

TEST_P(StartupTroubleTest, EndsInADialogFromWhichThePlayerCanTryAgain)
{
    allowError("");
    // The disturbance holds for every repetition of the request, so the game's own retries cannot
    // get past it and the dialog has to come.
    server.disturb({.kind = GetParam().kind, .path = GetParam().path, .action = "", .times = Disturbance::always});
    launch();
    waitForDialog();
    screenshot("startup_failed.png");

    // The server must answer properly again before the dialog is closed, since closing it resets
    // the game and repeats the failed step.
    server.calm();
    answerDialog();
    waitForReset();
    reachLobby();
}

// Adds one test for each entry, named after it by the function at the end. A failed request gets
// no usable reply, while a garbled one arrives and has to be rejected when it is read.
INSTANTIATE_TEST_SUITE_P(Steps, StartupTroubleTest,
    testing::Values(Trouble{"BasicData", "basic_data", Disturbance::Kind::Fail},
        Trouble{"GarbledBasicData", "basic_data", Disturbance::Kind::Garble},
        Trouble{"GlobalData", "global_data", Disturbance::Kind::Fail},
        Trouble{"GarbledGlobalData", "global_data", Disturbance::Kind::Garble},
        Trouble{"DeviceLogin", "gateway", Disturbance::Kind::Fail},
        Trouble{"LoginData", "login", Disturbance::Kind::Fail},
        Trouble{"GarbledLoginData", "login", Disturbance::Kind::Garble}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartupTest, WithoutANetworkThePlayerIsToldAndCanTryAgain)
{
    allowError("");
    Device::setReachability(Reachability::NotReachable);
    launch();
    waitForDialog();
    EXPECT_TRUE(showsText("PLEASE CHECK YOUR INTERNET CONNECTION!"));

    // The network is back before the answer, so that the start after the reset can succeed.
    Device::setReachability(Reachability::LocalNetwork);
    answerDialog();
    waitForReset();
    reachLobby();
}

TEST_F(StartupTest, AnOutdatedClientGetsNoFurtherThanTheUpdateDialog)
{
    // The minimum version is set above the running client's, and the store address is the link
    // that the dialog opens.
    server.overrideTables(DataNode::parse(
        R"({"basic": {"min_client": "0.0.101"}, "live_data": {"CLIENT_APPSTORE_URL": "https://store.example/"}})"));
    launch();
    waitForDialog();
    answerDialog();
    // Gives the start time to go on if it were going to. The dialog must still be there, with one
    // link opened and no session made, which shows that the login was not reached.
    seconds(3);

    EXPECT_EQ(ExternalLinks::opened().count(), 1);
    EXPECT_TRUE(showsText("Please update"));
    EXPECT_FALSE(QdkManager::Instance()->Qsession());
}

} // namespace

} // namespace casino
