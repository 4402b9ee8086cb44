/*
 * Checks how JSON from the server becomes friends and inbox items, without a lobby or dialogs. The
 * friends are loaded first, because an item is kept only if its sender is found among them. Both
 * lists are static, so each test starts by emptying them.
 */
#include "features/inbox/InboxItem.h"
#include "core/json/JSON.h"
#include "features/friends/FacebookMember.h"
#include "features/inbox/InboxAction.h"
#include "server/Server.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

class InboxItemTest : public SceneTest {
public:
    // The order matters: the old statics are cleared before the friends are loaded, or members of
    // an earlier test would still be found. The ids of those who asked for credits are emptied
    // too, so that a request from 502 isn't taken for a repeat.
    void SetUp() override
    {
        SceneTest::SetUp();
        SocialMember::resetStaticClassData();
        InboxItem::resetStaticClassData();
        InboxItem::askForCreditsIds = {};
        // Three of the four share the id 9001 on purpose: Ada, Bruno and Hugo. Bruno also lacks
        // the credits flag, to show what a missing one means.
        FacebookMember::populateAll(JSON::parse(R"({
            "active_friends": [
                {"id": "501", "fb_id": "9001", "first_name": "Ada", "last_name": "Marsh", "can_send_credits": true},
                {"id": "502", "fb_id": "9001", "first_name": "Bruno", "last_name": "Vale"}
            ],
            "invitable_friends": [{"id": "9001", "first_name": "Hugo"}, {"id": "9003", "first_name": "Iris"}]
        })"));
    }

    static void add(const std::string& json) { InboxItem::addItem(JSON::parse(json)); }
};

TEST_F(InboxItemTest, TheFriendListKeepsTheFirstMemberOfEachIdAndTheServersFlags)
{
    ASSERT_EQ(SocialMember::friendPlayers.count(), 2);
    ASSERT_EQ(SocialMember::friendsNonPlayers.count(), 2);
    EXPECT_EQ(SocialMember::allFriends.count(), 4);
    EXPECT_TRUE(SocialMember::isFriendsPopulated);
    // The shared id leads to Ada, who was loaded first. The others keep their places in the lists,
    // so four friends are counted, and Bruno is still found by his own 502.
    EXPECT_EQ(SocialMember::find("9001")->firstName, "Ada");
    EXPECT_EQ(SocialMember::findByQId("502")->firstName, "Bruno");
    EXPECT_EQ(SocialMember::findByQId("9003"), nullptr) << "Invitable friends have no maker id.";
    EXPECT_TRUE(SocialMember::friendPlayers[0]->canSendCredits);
    // A flag missing from the data reads as false for a friend who plays, but as true for one who
    // can be invited.
    EXPECT_FALSE(SocialMember::friendPlayers[1]->canSendCredits);
    EXPECT_TRUE(SocialMember::friendsNonPlayers[0]->canSendCredits) << "An invitable friend's flags default to true.";

    List<Shared<SocialMember>> three;
    SocialMember::getRandomFriends(3, three);
    // Three are wanted and only two play, so both players are taken and one of the others fills
    // the last place.
    ASSERT_EQ(three.count(), 3);
    EXPECT_TRUE(three[0]->isGamePlayer && three[1]->isGamePlayer) << "Those who play come first.";
    EXPECT_NE(three[2], three[0]);
}

TEST_F(InboxItemTest, AnItemWithoutItsIdsOrFromAStrangerIsDropped)
{
    // In turn: no type, no event, no sender, an unknown sender, two kinds for which sender_qid
    // doesn't count as the sender's id, and values of the wrong JSON type. The last must be
    // dropped without failing.
    for (const char* event : {
             R"({"event": "e1", "sender_qid": "501"})",
             R"({"type": "gift_credits", "sender_qid": "501"})",
             R"({"type": "gift_credits", "event": "e1"})",
             R"({"type": "gift_credits", "event": "e1", "sender_qid": "777"})",
             R"({"type": "friend_invite_incentive", "event": "e1", "sender_qid": "501"})",
             R"({"type": "ask_for_credits", "event": "e1", "sender_qid": "501"})",
             R"({"type": 5, "event": ["e1"], "sender_qid": {"a": 1}})",
         })
        add(event);
    EXPECT_TRUE(InboxItem::all.empty());

    // A complete item from a known friend gets through, so the empty list above is due to the
    // faults and not to the setup.
    add(R"({"type": "gift_credits", "event": "e2", "sender_qid": "501", "amount": 1000, "message": "Hi"})");
    ASSERT_EQ(InboxItem::all.count(), 1);
    EXPECT_EQ(InboxItem::all[0]->member->firstName, "Ada");
    EXPECT_EQ(InboxItem::all[0]->amount, 1000);
    EXPECT_EQ(InboxItem::all[0]->message, "Hi");
}

TEST_F(InboxItemTest, ASecondRequestFromTheSameFriendIsIgnored)
{
    add(R"({"type": "ask_for_credits", "event": "e1", "from_neighbor_id": "502"})");
    // The event ids differ, so it is the friend who is compared, and the first request stays. This
    // holds for asking only: two gifts from one friend are both kept, as the next test shows.
    add(R"({"type": "ask_for_credits", "event": "e2", "from_neighbor_id": "502"})");
    ASSERT_EQ(InboxItem::all.count(), 1);
    EXPECT_EQ(InboxItem::all[0]->eventId, "e1");
}

TEST_F(InboxItemTest, GamesFallBackToTheirOtherKeyAndWebOnlyOnesSortLast)
{
    // The empty bonus_game counts as missing, so bonus_game_key is used. A slots_game that the
    // lobby doesn't know marks the item as one for the web.
    add(R"({"type": "gift_bonus", "event": "e1", "sender_qid": "501", "bonus_game": "", "bonus_game_key": "wheel",
            "slots_game": "not_in_the_lobby"})");
    add(R"({"type": "gift_credits", "event": "e2", "sender_qid": "502", "expired": true})");
    add(R"({"type": "gift_credits", "event": "e3", "sender_qid": "502"})");
    ASSERT_EQ(InboxItem::all.count(), 3);
    const auto& items = InboxItem::all;
    EXPECT_EQ(items[0]->bonusGameKey, "wheel");
    EXPECT_TRUE(items[0]->isWebOnlyGame);
    // A result of 1 puts the first argument behind the second. So a plain item leads, one for the
    // web follows and an expired one comes last; an item equals itself.
    EXPECT_EQ(InboxItem::sortExpiredLast(items[0], items[2]), 1);
    EXPECT_EQ(InboxItem::sortExpiredLast(items[1], items[0]), 1) << "Expiry outranks the web.";
    EXPECT_EQ(InboxItem::sortExpiredLast(items[2], items[2]), 0);
    // Of three items one has expired, which leaves 2; being for the web doesn't matter here.
    // Having helped or invited the friend takes an item out of the count as well, so marking the
    // other two brings it to 0.
    EXPECT_EQ(InboxItem::getUnexpiredCount(items), 2);
    items[2]->isHelpedFriend = true;
    items[0]->isInvitedFriend = true;
    EXPECT_EQ(InboxItem::getUnexpiredCount(items), 0);
}

TEST_F(InboxItemTest, RowsThatStayAfterTheirButtonAreHelpInviteAskAndCharm)
{
    // One item serves for all cases, as the answer follows from panelType alone. A new kind of
    // panel needs its own line here.
    InboxItem item;
    for (const auto [kind, removed] : {std::pair{InboxPanelType::NONE, true}, {InboxPanelType::ACCEPT, true},
             {InboxPanelType::HELP, false}, {InboxPanelType::INVITE, false}, {InboxPanelType::RESULTS, true},
             {InboxPanelType::ASK_FOR_CREDITS, false}, {InboxPanelType::THANKS_FOR_CREDITS, true},
             {InboxPanelType::CHARM, false}, {InboxPanelType::COLLECT_INCENTIVE, true}}) {
        item.panelType = kind;
        EXPECT_EQ(item.doRemoveWhenClicked(), removed) << static_cast<int>(kind);
    }
}

} // namespace
} // namespace casino
