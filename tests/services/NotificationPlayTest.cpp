#include "app/Glb.h"
#include "platform/device/Notifications.h"
#include "platform/device/SupportDesk.h"
#include "platform/net/ExternalLinks.h"
#include "platform/storage/Settings.h"
#include "services/native/QorvexEngineCallbacks.h"
#include "services/notifications/NotificationInfo.h"
#include "services/notifications/NotificationManager.h"
#include "services/support/HelpShift.h"
#include "standin/core/Player.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class NotificationPlayTest : public GameTest {
public:
    static platform::Notifications& device() { return platform::Notifications::current(); }

    // Reads the token from the server's own player state, so it proves that the token arrived and
    // not just that the client has it. The lambda fills a local variable, so withPlayer has to run
    // it before returning. An empty result stands for no token.
    std::string registeredToken()
    {
        std::string token;
        server.withPlayer([&token](standin::Player& player) {
            token = player.state("contacts").get("push").get("token").asString();
        });
        return token;
    }
};

TEST_F(NotificationPlayTest, RegistersOnceLoadedAndPlansReminders)
{
    startToLobby();
    waitFor("the push registration", [] { return NotificationManager::RegisteredForPushNotifications; });
    // The client's flag can be set before the server has stored the token, so this needs a wait of
    // its own.
    waitFor("the token to reach the server", [this] { return !registeredToken().empty(); });
    // Comes after the wait, so that the log is searched for a real token.
    EXPECT_EQ(timesLogged(registeredToken()), 0) << "The token is never logged in full.";

    NotificationManager& manager = *NotificationManager::Instance();
    // True means that the game goes to the background, which is when the reminders are planned.
    manager.pauseHandler(true);
    EXPECT_EQ(device().badge, 1) << "An empty inbox still shows one.";
    EXPECT_FALSE(NotificationInfo::hasMessage("notif_react_old")) << "Disabled entries are dropped.";
    EXPECT_FALSE(NotificationInfo::hasMessage("notif_react_last_slot")) << "No game has been played yet.";
    // The first run adds a reminder two hours out; the rungs of the ladder follow.
    List<int64_t> delays;
    for (const NotificationItem& item : manager._allSetNotifications)
        delays.push_back(item.originalTriggerTimeSeconds);
    // 7200 s are the two hours of the first run; 86400 × 60 s are the rung at 60 days.
    EXPECT_TRUE(delays.contains(7200));
    EXPECT_TRUE(delays.contains(86400 * 60));
    // Every planned item must have reached the device, so the two lists have equal length.
    EXPECT_EQ(device().pending.count(), manager._allSetNotifications.count());

    // Coming back clears the plan on both sides. Without that, the next pause would add its
    // reminders to the old ones.
    manager.pauseHandler(false);
    EXPECT_TRUE(device().pending.empty());
    EXPECT_TRUE(manager._allSetNotifications.empty());
    manager.pauseHandler(true);
    for (const NotificationItem& item : manager._allSetNotifications)
        EXPECT_NE(item.originalTriggerTimeSeconds, 7200) << "Only the first run has the two-hour reminder.";
}

TEST_F(NotificationPlayTest, AFailedRegistrationIsNotTakenForOne)
{
    // Has to be set before the start, since the game registers on its way to the lobby.
    device().outcome = ServiceOutcome::Fail;
    expectError("PN> Failure while registering for PN");
    startToLobby();
    waitFor("the registration to fail", [this] { return timesLogged("Failure while registering for PN") > 0; });
    // Leaves time for a late success or a second attempt to show itself before the flags are read.
    seconds(1);
    EXPECT_FALSE(NotificationManager::RegisteredForPushNotifications);
    EXPECT_TRUE(NotificationManager::RegisterPNAttempted) << "It is not tried again in this session.";
    EXPECT_TRUE(registeredToken().empty());
}

// A reset keeps the registration of this run of the game, but a new run registers again.
TEST_F(NotificationPlayTest, ANewRunRegistersAgain)
{
    startToLobby();
    waitFor("the push registration", [] { return NotificationManager::RegisteredForPushNotifications; });
    restartEngine();
    // Checked before the second start, which sets the flag again.
    EXPECT_FALSE(NotificationManager::RegisterPNAttempted);
    startToLobby();
    waitFor("the push registration again", [] { return NotificationManager::RegisteredForPushNotifications; });
}

TEST_F(NotificationPlayTest, TheSupportDeskHearsItsPushesAfterASecondLogin)
{
    startToLobby();
    ASSERT_TRUE(HelpShift::isLoggedIn());
    // The start has already logged in, so logging out first makes the next login a real second
    // one.
    HelpShift::logout();
    HelpShift::login();

    // The origin decides where a push goes: this one is handed on to the support desk, whose
    // lastPush then holds its issue.
    QorvexEngineCallbacks::OnPushNotificationReceived(sdk::JsonObject{{"origin", "helpshift"}, {"issue", "7"}});
    EXPECT_EQ(SupportDesk::current().lastPush.get("issue").asString(), "7");

    HelpShift::showFAQ();
    EXPECT_EQ(ExternalLinks::opened().back(), "https://support.lucky-reels.example/questions");
    EXPECT_EQ(SupportDesk::current().shownView, SupportDesk::View::Questions);
}

TEST_F(NotificationPlayTest, TheHelpLinksHaveTheirAddresses)
{
    startToLobby();
    EXPECT_EQ(Glb::HELP_LINK_SUPPORT, "https://lucky-reels.example/support");
    EXPECT_EQ(Glb::HELP_LINK_TERMS, "https://lucky-reels.example/terms");
    SupportDesk::current().outcome = ServiceOutcome::Fail;
    // A login that throws must leave the player logged out, and showFAQ then opens the general
    // support link instead of the desk's questions.
    HelpShift::logout();
    allowError("The help desk is not available");
    EXPECT_ANY_THROW(HelpShift::login());
    EXPECT_FALSE(HelpShift::isLoggedIn());
    HelpShift::showFAQ();
    EXPECT_EQ(ExternalLinks::opened().back(), Glb::HELP_LINK_SUPPORT);
}

} // namespace

} // namespace casino
