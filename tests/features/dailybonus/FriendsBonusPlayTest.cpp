/*
 * Plays one daily bonus from login to payout and checks that the friends share shown in the dialog
 * matches the money paid. The test serves a friends list, logs in through the network so that the
 * list reaches the client, collects from the lobby button and reads the dialog's labels. The
 * balance is taken before the tap and compared once the dialog has closed, first with the expected
 * gain and then with the server's own figure.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

namespace casino {

namespace {

using FriendsBonusPlayTest = GameTest;

constexpr const char* friendsBox = "Sizer/Classic/Shares/Friends";

/// Three friends who play and one who does not; a level-1 player's first day is 20,000, its 10 % streak bonus and,
/// at 5 % a friend who plays, a friends bonus of 3,000.
TEST_F(FriendsBonusPlayTest, AConnectedPlayersFriendsWhoPlayFillTheFriendsBoxAndThePaymentAgrees)
{
    // Must be in place before the login below, which reads the friends; Hugo is the entry that has
    // to be left out of the count of 3.
    server.overrideTables(DataNode::parse(R"({"settings": {"social": {"friends": [
        {"name": "Ada Marsh", "installed": true, "plays": "ani04"},
        {"name": "Bruno Vale", "installed": true, "plays": "bazaar01"},
        {"name": "Cleo Hart", "installed": true, "plays": "orchard01"},
        {"name": "Hugo Wren", "installed": false}]}}})"));
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    closeDialogs();
    ASSERT_EQ(SocialMember::friendPlayers.count(), 3);

    // Read after the login and before the tap, so the difference is this bonus alone.
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap(DailyBonusButton::instance()->sceneObject()->find("Ready/Collect"));
    waitFor("the collect-bonus dialog",
        [] { return Dialog::currentTypeKey().starts_with("collect_bonus") && !Dialog::isAnimating(); });
    // 20,000 + 2,000 for the streak + 3 friends at 1,000 each = 25,000.
    waitFor("the total", [] { return textOf("Sizer/Classic/Total") == CreditsEconomy::convertCredits(25'000); }, 30);
    EXPECT_EQ(textOf(std::string(friendsBox) + "/Score"), CreditsEconomy::convertCredits(3'000));
    EXPECT_EQ(textOf(std::string(friendsBox) + "/Info"), "3");
    EXPECT_TRUE(isShown(std::string(friendsBox) + "/Middle/Icon")) << "The handshake shows an earned friends bonus.";
    EXPECT_FALSE(isShown(std::string(friendsBox) + "/Red"));
    EXPECT_FALSE(isShown(std::string(friendsBox) + "/None"));
    EXPECT_FALSE(isShown(std::string(friendsBox) + "/Connect"));
    EXPECT_EQ(textOf("Sizer/Classic/Shares/Streak/Score"), CreditsEconomy::convertCredits(2'000));
    screenshot("friends_bonus.png");

    waitFor("the dialog to close", [] { return !Dialog::isShowing(); }, 30);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 25'000);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

} // namespace

} // namespace casino
