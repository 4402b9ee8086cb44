#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "standin/core/Player.h"
#include "standin/features/Inbox.h"
#include "store/rewards/InviteRewards.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

#include <algorithm>

namespace casino {

namespace {

/// The day's credit gifts are spent, and two friends who joined through the player's invites left their rewards.
class InboxIncentivePlayTest : public GameTest {
public:
    void connectWithIncentives(bool isInExperiment)
    {
        // A limit of 0 leaves no credit gift to accept, so any gain in credits must come from an
        // incentive. The tables are set before the login that reads them.
        server.overrideTables(DataNode::parse(R"({"settings": {"inbox": {"accept_limits": {"send_credits": 0}}}})"));
        if (isInExperiment)
            server.overrideTables(
                DataNode::parse(R"({"login": {"irka": {"incentivized_invite_lite": {"enabled": "true"}}}})"));
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        waitFor("the friends' gifts", [] { return SocialMember::isFriendsPopulated && !InboxItem::all.empty(); });
        // A friend's id is known only after the first login has filled the friends list, which is
        // why the incentives are delivered here and not before it.
        const std::string friendQid = SocialMember::friendPlayers[0]->qId;
        server.withPlayer([&](standin::Player& player) {
            for (const char* event : {"incentive_1", "incentive_2"})
                standin::Inbox::deliver(player,
                    DataNode::object({{"type", "friend_invite_incentive"}, {"event", event}, {"friend_qid", friendQid},
                        {"amount", 500}}));
        });
        // The incentives went straight into the server's record, so the client has to load its
        // inbox again to see them.
        restart();
        // Four items are the two credit gifts and the two incentives just delivered.
        waitFor("the gifts", [] { return SocialMember::isFriendsPopulated && InboxItem::all.count() >= 4; });
        closeDialogs();
        // One claim for two incentives, so that collecting all must grant one and leave the other.
        InviteRewards::incentivizeClaimsRemaining = 1;
        tap("Bar/Inbox");
        waitFor("the inbox", [] { return InboxDialog::instance && !Dialog::isAnimating(); });
        waitFor("its rows", [] {
            const auto& rows = InboxDialog::instance->listScroller->itemMap;
            return !rows.empty() && rows[0]->panel;
        });
    }

    // Counts the client's loaded items, not the rows drawn, so an incentive scrolled out of view
    // counts as well.
    static int incentivesLeft()
    {
        return static_cast<int>(std::ranges::count_if(
            InboxItem::all, [](const Shared<InboxItem>& item) { return item->type == "friend_invite_incentive"; }));
    }

    static int giftsLeft()
    {
        return static_cast<int>(std::ranges::count_if(
            InboxItem::all, [](const Shared<InboxItem>& item) { return item->type == "gift_credits"; }));
    }

    // An empty action queue comes first, then two more seconds for the inbox to finish its own
    // changes before the counts are read.
    void settle()
    {
        waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
        seconds(2);
    }

    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
};

TEST_F(InboxIncentivePlayTest, CollectAllPastTheLimitTakesOnlyTheIncentiveThatCanBeGranted)
{
    connectWithIncentives(true);
    ASSERT_EQ(giftsLeft(), 2);
    ASSERT_EQ(incentivesLeft(), 2);
    const int64_t before = credits();
    seconds(1);
    screenshot("inbox_incentives.png");

    tap("Sizer/Collect All");
    settle();
    // Exactly one incentive of 500, raised by the VIP bonus, is paid. The claims go from 1 to 0
    // and the incentives from 2 to 1, while both credit gifts stay.
    EXPECT_EQ(credits(), before + InboxDialog::creditsWithVIPBonus(500));
    EXPECT_EQ(giftsLeft(), 2) << "Gifts past the day's limit wait.";
    EXPECT_EQ(incentivesLeft(), 1) << "The incentive without a claim left stays.";
    EXPECT_EQ(InviteRewards::incentivizeClaimsRemaining, 0);
    EXPECT_TRUE(server.received("refusal").empty());
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(InboxIncentivePlayTest, OutsideTheExperimentAnIncentiveRowIsKeptWithItsClaim)
{
    connectWithIncentives(false);
    const Held<InboxDialog> inbox = InboxDialog::instance;
    // The loop keeps the last matching row. Either incentive would do, since both carry the same
    // type and amount.
    Shared<ListScrollerItem> incentiveRow;
    for (const Shared<ListScrollerItem>& row : inbox->listScroller->itemMap) {
        if (row->data.as<Shared<InboxItem>>()->type == "friend_invite_incentive")
            incentiveRow = row;
    }
    ASSERT_TRUE(incentiveRow);
    // A row may have no panel until it is scrolled into view, so this comes before the panel is
    // checked and the row accepted.
    inbox->listScroller->scrollToItem(incentiveRow);
    frames(3);
    ASSERT_TRUE(incentiveRow->panel);
    const int64_t before = credits();
    inbox->clickItemAccept(incentiveRow);
    settle();
    // Accepting changes nothing here: both incentives, the single claim and the balance are as
    // they were before the click.
    EXPECT_EQ(incentivesLeft(), 2);
    EXPECT_EQ(InviteRewards::incentivizeClaimsRemaining, 1);
    EXPECT_EQ(credits(), before);
    EXPECT_EQ(credits(), server.credits());
}

} // namespace

} // namespace casino
