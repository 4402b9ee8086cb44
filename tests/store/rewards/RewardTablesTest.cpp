/*
 * Fills two static reward tables from literal JSON and checks which row wins when a key repeats,
 * and how the invite tier follows from the number of accepted invites. No fixture cleans up
 * between the tests, so they reset the static state themselves.
 */
#include "core/json/JSON.h"
#include "store/rewards/InviteRewards.h"
#include "store/rewards/TimerCredits.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace casino {

namespace {

// Wraps the list in an object, because getJsonArray() fetches an array by its key.
List<Shared<JSON>> arrayOf(const char* text)
{
    return JSON::parse(std::string(R"({"items": )") + text + "}")->getJsonArray("items");
}

TEST(TimerCreditsTest, TheFirstBlockThatListsAPayoutKeepsIt)
{
    TimerCredits::resetStaticClassData();
    LogRecorder log;
    // Both blocks list p1 and a payout without an id, and the first block's rows stay. A level
    // without payouts and a block without levels add nothing, so two entries remain.
    TimerCredits::populateAll(arrayOf(R"([
        {"levels": [{"vip_level": "gold", "payouts": [{"id": "p1", "credits": 500, "bonus_game": "wheel"}, {"credits": 7}]}]},
        {"levels": [{"vip_level": "diamond", "payouts": [{"id": "p1", "credits": 900}, {"credits": 8}]}, {"vip_level": "x"}]},
        {"name": "no levels"}
    ])"));
    // Log lines are held back until they are delivered, so this has to come before the recorder is
    // read.
    LogOutput::deliverPending();
    EXPECT_EQ(log.take(), "Duplicate TimerCredits id: p1\nDuplicate TimerCredits id: \n");
    ASSERT_TRUE(TimerCredits::find("p1"));
    EXPECT_EQ(TimerCredits::find("p1")->credits, 500);
    EXPECT_EQ(TimerCredits::find("p1")->vipLevel, "gold");
    EXPECT_EQ(TimerCredits::find("p1")->bonusGame, "wheel");
    EXPECT_EQ(TimerCredits::find("")->credits, 7) << "A payout without an id is kept under the empty id.";
    EXPECT_FALSE(TimerCredits::find("p2"));
    EXPECT_EQ(log.take(), "") << "An unknown id is not worth a line.";
    EXPECT_EQ(TimerCredits::_all.count(), 2);
    TimerCredits::resetStaticClassData();
    EXPECT_FALSE(TimerCredits::find("p1"));
}

TEST(InviteRewardsTest, TheTierIsTheFirstWhoseNextIsStillAhead)
{
    InviteRewards::resetStaticClassData();
    LogRecorder log;
    // The second row for tier 2 is dropped. Had it replaced the first, tier 1 would have its next
    // step at 99 invites instead of 5.
    InviteRewards::populateAll(arrayOf(R"([
        {"tier": 1, "invite_count": 0, "credit_amount": 1000},
        {"tier": 2, "invite_count": 5, "credit_amount": 2000},
        {"tier": 2, "invite_count": 99, "credit_amount": 1},
        {"tier": 3, "invite_count": 10, "credit_amount": 5000, "vip_points": 3}
    ])"));
    LogOutput::deliverPending();
    EXPECT_EQ(log.take(), "Duplicate InviteRewards tier: 2\n");
    EXPECT_EQ(InviteRewards::tierCount, 3);
    EXPECT_EQ(InviteRewards::find(1)->nextTierInviteCount, 5);
    EXPECT_EQ(InviteRewards::find(2)->nextTierInviteCount, 10);
    // The last tier has nothing after it, which is marked by 0.
    EXPECT_EQ(InviteRewards::find(3)->nextTierInviteCount, 0);
    // With 7 invites, tier 1's next step at 5 is passed and tier 2's at 10 is ahead, so the tier
    // is 2. Exactly 5 already counts as passed. With 12 no step is ahead, and the last tier holds.
    for (const auto& [accepted, tier] : {std::pair{7, 2}, {12, 3}, {0, 1}, {5, 2}, {4, 1}, {10, 3}}) {
        InviteRewards::acceptedInvites = accepted;
        ASSERT_TRUE(InviteRewards::getCurrentTier()) << accepted;
        EXPECT_EQ(InviteRewards::getCurrentTier()->tier, tier) << accepted << " accepted invites";
    }
    InviteRewards::resetStaticClassData();
    EXPECT_FALSE(InviteRewards::getCurrentTier()) << "Without tiers there is none.";
    EXPECT_EQ(InviteRewards::acceptedInvites, 0);
}

TEST(InviteRewardsTest, TheIncentiveCountNeverGoesDown)
{
    InviteRewards::acceptedIncentiveInvites = 4;
    // A lower count, such as 2 after 4, is ignored, and so is a missing message further down.
    InviteRewards::onIncentivizedInvitesUpdate(JSON::parse(R"({"accepted_invite_count": 2})"));
    EXPECT_EQ(InviteRewards::acceptedIncentiveInvites, 4);
    InviteRewards::onIncentivizedInvitesUpdate(JSON::parse(R"({"accepted_invite_count": 6})"));
    EXPECT_EQ(InviteRewards::acceptedIncentiveInvites, 6);
    InviteRewards::onIncentivizedInvitesUpdate(nullptr);
    EXPECT_EQ(InviteRewards::acceptedIncentiveInvites, 6);
    // The count is static and would otherwise carry over into other tests.
    InviteRewards::acceptedIncentiveInvites = 0;
}

} // namespace

} // namespace casino
