#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

using ConnectBonusPlayTest = GameTest;

/// What the stand-in pays for a first login with the social network.
constexpr int64_t connectBonus = 50'000;

TEST_F(ConnectBonusPlayTest, TheLoginScreenPromisesWhatConnectingPays)
{
    launch();
    waitFor("the login screen", [] { return isShown("Login Panel"); });
    seconds(1);
    screenshot("login_connect_bonus.png");
    EXPECT_TRUE(showsText("CONNECT AND GET 50,000 FREE COINS!"));

    tap("Login Panel/Connect");
    reachLobby();
    ASSERT_TRUE(SlotsPlayer::isFacebookUser());
    // The bonus lands with a word of where it comes from, and is booked as the player collects it.
    waitForDialog("generic_reward_grant");
    seconds(2.5);
    screenshot("connect_bonus_grant.png");
    EXPECT_TRUE(showsText("Thanks for connecting with your friends!"));
    EXPECT_EQ(textOf("Sizer/Amount/Label"), "50,000");
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    tap("Sizer/Ok");
    waitFor("the grant to close", [] { return Dialog::currentTypeKey() != "generic_reward_grant"; });
    settle();
    EXPECT_EQ(server.credits(), 250'000 + connectBonus);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(ConnectBonusPlayTest, AGuestIsPromisedTheSameBonusEverywhere)
{
    startToLobby();
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->mergeBonus, connectBonus) << "The server tells the bonus that it pays.";
    tap("Bar/Inbox");
    waitForText("Connect to see your friends");
    seconds(1);
    screenshot("antisocial_connect_bonus.png");
    EXPECT_TRUE(showsText("50,000"));
}

} // namespace

} // namespace casino
