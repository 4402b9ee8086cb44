#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "features/friends/GoogleMember.h"
#include "platform/device/Device.h"
#include "platform/device/GameServices.h"
#include "platform/device/SocialNetwork.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Settings.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/ServiceSession.h"
#include "services/GameCenterManager.h"
#include "services/identity/SocialManager.h"
#include "services/identity/SocialMember.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class SocialLoginTest : public GameTest {
public:
    // Read through the instance at each call, because a login after a reset can put another player
    // in its place.
    static std::string playerId() { return SlotsPlayer::instance()->socialMember->qId; }

    // The panel can exist while the loading screen still covers it, so both conditions have to
    // hold before a tap.
    void waitForLoginScreen()
    {
        waitFor("the login screen", [] { return isShown("Login Panel") && !Loading::isLoading(); });
    }

    // Answers one dialog and returns once its text is gone. Without that last wait, two equal
    // questions in a row, as after repeated failures, could both be answered on the same dialog.
    void answer(const std::string& question, const std::string& button)
    {
        waitForText(question);
        seconds(1.5);
        screenshot("social_question.png");
        tap(button);
        waitFor("the dialog to close", [&] { return !showsText(question); });
    }

    // Registers the two errors that a failed or cancelled login logs; call it before the login is
    // tried.
    void expectFailedLogins()
    {
        expectError("what to do?");
        expectError("SocialLoginFailed");
    }
};

TEST_F(SocialLoginTest, LogsInAfterACancelledTryAndStaysLoggedInUntilLogout)
{
    expectFailedLogins();
    launch();
    waitForLoginScreen();
    SocialNetwork::current().account.outcome = ServiceOutcome::Cancel;
    tap("Login Panel/Connect");
    waitForText("Retry?");
    // The outcome is changed while the question is open, because the first option tries the login
    // again at once.
    SocialNetwork::current().account.outcome = ServiceOutcome::Succeed;
    answer("Retry?", "Option 1");
    reachLobby();
    ASSERT_TRUE(SlotsPlayer::isFacebookUser());
    EXPECT_EQ(server.received("email").count(), 1);
    const std::string account = playerId();
    // The account's token must not appear in the log.
    EXPECT_EQ(timesLogged(SocialNetwork::current().account.token->text), 0);

    restart();
    EXPECT_TRUE(SlotsPlayer::isFacebookUser());
    EXPECT_EQ(playerId(), account);

    SlotsPlayer::facebookLogout();
    waitForLoginScreen();
    // After the logout the lobby is reached as a guest, who is another player than the account.
    reachLobby();
    EXPECT_TRUE(SlotsPlayer::isAnonymous());
    EXPECT_NE(playerId(), account);
    EXPECT_TRUE(server.received("refusal").empty());
}

TEST_F(SocialLoginTest, TheSocialSessionCarriesAPlayerIdAfterTheLoginAndAfterARestart)
{
    // Asks for the session anew each time, so that a session installed later, by a login or a
    // restart, is the one looked at.
    const auto installedSession = [] { return sdk::Packages::ServicesCommon->Client()->Session(); };
    const auto waitForPlayerId = [&] {
        waitFor("the session's player id", [&] { return installedSession() && installedSession()->HasPlayerId; });
    };
    launch();
    waitForLoginScreen();
    tap("Login Panel/Connect");
    reachLobby();
    ASSERT_TRUE(SlotsPlayer::isFacebookUser());
    // The player id may come after the lobby is reached, so it is waited for before anything is
    // read from the session.
    waitForPlayerId();
    EXPECT_EQ(installedSession()->Snid, sdk::Snid::Facebook);
    const std::string account = installedSession()->PlayerId.ToString();
    EXPECT_EQ(account, installedSession()->Qid.ToString()) << "A new account takes its own qid's player id.";
    EXPECT_EQ(timesLogged("has no player id"), 0);

    restart();
    ASSERT_TRUE(SlotsPlayer::isFacebookUser());
    waitForPlayerId();
    EXPECT_EQ(installedSession()->Snid, sdk::Snid::Facebook);
    EXPECT_EQ(installedSession()->PlayerId.ToString(), account) << "The service's player id is found again.";
    EXPECT_EQ(timesLogged("has no player id"), 0);
}

TEST_F(SocialLoginTest, AGuestsProgressMovesOnlyWhenTheMergeIsAccepted)
{
    // The guest starts with 777,000 credits, and the table is changed to 1,000 before the account
    // is created. The two balances are therefore far apart, and the one seen after a merge shows
    // whose credits were kept.
    server.overrideTables(DataNode::parse(R"({"global": {"constants": {"initial_credits": 777000}}})"));
    startToLobby();
    // A guest who has played, and so has experience of their own.
    openMachine("orchard01");
    for (int round = 0; round < 2; ++round) {
        server.force("orchard01", "loss");
        spin();
    }
    returnToLobby();
    // Taken after the spins and the return to the lobby, so these values are what a declined merge
    // must leave alone and an accepted one must carry over.
    const std::string guest = playerId();
    const int64_t credits = server.credits();
    const int level = SlotsPlayer::instance()->socialMember->experienceLevel;
    const int64_t experience = SlotsPlayer::instance()->socialMember->xp;
    ASSERT_GT(experience, 0);
    server.overrideTables(DataNode::parse(R"({"global": {"constants": {"initial_credits": 1000}}})"));

    SlotsPlayer::facebookLogin();
    // The question stands over the loading screen, which the connect's reset brought up, rather than over nothing.
    waitForText("merged into your Lucky Friends account");
    seconds(1.5);
    EXPECT_TRUE(Loading::isLoading());
    // Counted while the question is open, so the reset made by connecting is already included and
    // just those caused by the answer are added.
    const int resets = timesLogged("reinitialize game because");
    answer("merged into your Lucky Friends account", "Option 2");
    seconds(1);
    reachLobby();
    // Declining resets the game once, for the decline, and not a second time for the logout it runs.
    EXPECT_EQ(timesLogged("reinitialize game because"), resets + 1);
    EXPECT_EQ(timesLogged("because: Player declined account merge dialog."), 1);
    EXPECT_EQ(timesLogged("logout facebook failed"), 0);
    EXPECT_EQ(playerId(), guest);
    EXPECT_EQ(server.credits(), credits);

    SlotsPlayer::facebookLogin();
    // The second login asks in other words, and the first option accepts the merge.
    answer("will be merged", "Option 1");
    reachLobby();
    // The account's bonus for connecting waits for its collection.
    waitForDialog("generic_reward_grant");
    closeDialogs();
    settle();
    screenshot("social_merged.png");
    EXPECT_NE(playerId(), guest);
    // The merged balance is the guest's plus the 50,000 for connecting. The account's own starting
    // credits are not added.
    EXPECT_EQ(server.credits(), credits + 50'000);
    EXPECT_EQ(SlotsPlayer::instance()->socialMember->credits, server.credits());
    EXPECT_EQ(SlotsPlayer::instance()->socialMember->experienceLevel, level) << "The guest's level came along.";
    EXPECT_EQ(SlotsPlayer::instance()->socialMember->xp, experience);
}

TEST_F(SocialLoginTest, TheThirdFailureOffersAReset)
{
    expectFailedLogins();
    // With this preference stored, the launch tries the network login by itself and no login
    // screen has to be tapped. The first failure comes at launch and the next two from the
    // retries, after which the question changes to the one that offers a reset.
    Settings::setInt(SocialManager::kLoginPreference, 2);
    SocialNetwork::current().account.outcome = ServiceOutcome::Fail;
    launch();
    answer("Retry?", "Option 1");
    answer("Retry?", "Option 1");
    answer("repeatedly failed", "Option 2");
    waitForLoginScreen();
}

TEST_F(SocialLoginTest, AGameServicesPlayerIsShownByTheServicesNameAndPicture)
{
    Settings::setInt(SocialManager::kLoginPreference, 3);
    startToLobby();
    ASSERT_TRUE(SlotsPlayer::isGoogleUser());

    const Shared<SocialMember> me = SlotsPlayer::instance()->socialMember;
    ASSERT_TRUE(dynamic_cast<GoogleMember*>(me.get()));
    EXPECT_EQ(me->id, SlotsPlayer::googleID());
    EXPECT_EQ(me->fullName(), "Lucky Player");
    // The services give one name, not a first and a last one. It is held whole as the first name,
    // so the short form has no initial to add.
    EXPECT_EQ(me->firstNameLastInitial(), "Lucky Player");
    EXPECT_EQ(me->firstName, "Lucky Player");
    EXPECT_EQ(me->lastName, "");
    EXPECT_TRUE(me->imageURL.ends_with("/graph/" + me->id + "/picture")) << me->imageURL;
    // The picture is fetched by a routine, which has to be started and then given time to finish.
    RoutineRunner::instance()->StartCoroutine(me->requestPic());
    waitFor("the picture", [&] { return me->isImageReady(); });

    // The name is the services' as it stands now, not as it stood at the login.
    GameServices::current().account.userName = "Renamed Player";
    EXPECT_EQ(me->fullName(), "Renamed Player");
    // Signing out takes the name away from the member that is already held, so it is not kept as a
    // copy.
    GameServices::current().account.signOut();
    EXPECT_EQ(me->fullName(), "");
}

TEST_F(SocialLoginTest, ADeclinedGameServicesLoginFallsBackToTheGuest)
{
    Settings::setInt(SocialManager::kLoginPreference, 3);
    startToLobby();
    EXPECT_TRUE(SlotsPlayer::isGoogleUser());

    restartEngine();
    expectError("Error to authenticate to social platform");
    // Set before the start, because the stored preference makes the start log in to the game
    // services again.
    GameServices::current().account.outcome = ServiceOutcome::Cancel;
    startToLobby();
    EXPECT_TRUE(SlotsPlayer::isAnonymous());
    // The decline also rewrites the preference from 3 to 1.
    EXPECT_EQ(Settings::getInt(SocialManager::kLoginPreference), 1);
}

TEST_F(SocialLoginTest, ScoresAndAchievementsAddUpOnlyWhereTheServicesAreOffered)
{
    GameServices& services = GameServices::current();
    GameCenterManager::authOrLoginUI();
    waitFor("the sign-in", [&] { return services.isSignedIn(); });
    // The score is stored under the user's id, which is there once the sign-in is done.
    services.leaderboards["mvl_lifetime_winnings"].push_back({services.userId(), 100});
    // Just the two IPhonePlayer rounds count: 100 + 5 + 5 gives 110, where a counted Android round
    // would give 115. In the same way a reaches 20 and b reaches 100, which completes b.
    for (const char* platformName : {"Android", "IPhonePlayer", "IPhonePlayer"}) {
        Device::facts().platformName = platformName;
        GameCenterManager::reportPlayerWinnings(5);
        GameCenterManager::addAchievementsProgress({{"a", 10}, {"b", 50}});
        frames(5);
    }
    // Completion is asked after loading the achievements back, so the answer rests on what the
    // services hold.
    GameCenterManager::loadAchievements();
    frames(2);
    EXPECT_EQ(services.leaderboards["mvl_lifetime_winnings"][0].value, 110);
    EXPECT_FALSE(GameCenterManager::isAchievementComplete("a"));
    EXPECT_TRUE(GameCenterManager::isAchievementComplete("b"));
}

} // namespace

} // namespace casino
