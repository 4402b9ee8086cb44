/*
 * Feeds hand-written status answers to the linked VIP program and checks which of their numbers
 * reach the player. The connected and pending flags choose between the network's keys and the
 * account's, and the chosen pair lands in the player's points and level. These flags and levels
 * are static and outlive a call, so the tests set the flags before the status comes in and put
 * them back to false afterwards. Eligibility and the prompt to connect are then checked against
 * the experiment, the player's level and the link.
 */
#include "store/vip/LinkedVipProgram.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "services/identity/SocialMember.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using LinkedVipProgramTest = GameTest;

TEST_F(LinkedVipProgramTest, TheStatusFillsOnlyTheSideThatThePlayerIsOn)
{
    startToLobby();
    closeDialogs();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();

    LinkedVipProgram::isConnected = true;
    LinkedVipProgram::setLinkedProgramData(
        JSON::parse(R"({"network_points": 6000, "network_level": 3, "account_points": 10, "account_level": 1})"));
    EXPECT_EQ(player->vipPoints, 6000);
    EXPECT_EQ(player->vipNewLevel, 3);
    EXPECT_EQ(LinkedVipProgram::previousNetworkLevel, 0);
    EXPECT_EQ(LinkedVipProgram::accountLevel, 0);

    // A connected player's status without network keys reads as level 0.
    LinkedVipProgram::setLinkedProgramData(JSON::parse(R"({"account_points": 10, "account_level": 1})"));
    // The previous level is what stood before this status: 3 from the first answer, while the new
    // one falls to 0.
    EXPECT_EQ(LinkedVipProgram::previousNetworkLevel, 3);
    EXPECT_EQ(player->vipNewLevel, 0);
    EXPECT_EQ(player->vipPoints, 0);

    LinkedVipProgram::isConnected = false;
    // Without a link the network level of 5 is ignored and the account's level of 1 reaches the
    // player. The error code is still kept.
    LinkedVipProgram::setLinkedProgramData(
        JSON::parse(R"({"network_level": 5, "account_points": 10, "account_level": 1, "error_code": "late"})"));
    EXPECT_EQ(player->vipNewLevel, 1);
    EXPECT_EQ(LinkedVipProgram::networkLevel, 0);
    EXPECT_EQ(LinkedVipProgram::errorCode, "late");

    // Without the program's experiment nobody is eligible, connected or not.
    LinkedVipProgram::isConnected = true;
    EXPECT_FALSE(LinkedVipProgram::isEligible());
    EXPECT_FALSE(LinkedVipProgram::shouldPromptForConnect());
    LinkedVipProgram::isConnected = false;
}

// A pending link counts as connected, but until it is confirmed the server still answers with the account's keys;
// reading network keys there would drop the player to level 0 and lock every VIP machine.
TEST_F(LinkedVipProgramTest, AStatusThatArrivesWhileTheLinkIsPendingKeepsTheAccountsLevel)
{
    startToLobby();
    closeDialogs();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    LinkedVipProgram::isConnected = true;
    LinkedVipProgram::isPending = true;
    LinkedVipProgram::setLinkedProgramData(JSON::parse(R"({"account_points": 1200, "account_level": 2})"));
    EXPECT_EQ(player->vipNewLevel, 2);
    EXPECT_EQ(player->vipPoints, 1200);
    EXPECT_EQ(LinkedVipProgram::networkLevel, 0);
    LinkedVipProgram::isPending = false;
    LinkedVipProgram::isConnected = false;
}

TEST_F(LinkedVipProgramTest, AConnectedPlayerBelowTheMinimumLevelStaysEligible)
{
    // The experiment is part of the login answer, so it has to be overridden before the start that
    // logs in.
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"linked_vip": {"enabled": "true"}}}})"));
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(LinkedVipProgram::shouldSurfaceBranding());
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // One level short shuts out a player without a link, but not one who is already connected. At
    // exactly the minimum the player is eligible without a link, and then the prompt to connect
    // applies too.
    player->socialMember->experienceLevel = Glb::LINKED_VIP_MIN_LEVEL - 1;
    EXPECT_FALSE(LinkedVipProgram::isEligible());
    LinkedVipProgram::isConnected = true;
    EXPECT_TRUE(LinkedVipProgram::isEligible());
    EXPECT_FALSE(LinkedVipProgram::shouldPromptForConnect());
    LinkedVipProgram::isConnected = false;
    player->socialMember->experienceLevel = Glb::LINKED_VIP_MIN_LEVEL;
    EXPECT_TRUE(LinkedVipProgram::isEligible());
    EXPECT_TRUE(LinkedVipProgram::shouldPromptForConnect());
}

} // namespace
} // namespace casino
