#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/friends/FriendInviteAcceptDialog.h"
#include "features/friends/MFSDialog.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/Gifts.h"
#include "store/rewards/InviteRewards.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

namespace casino {
namespace {

constexpr const char* DIALOG_KEY = "friend_invite_accepted";

/// A connected player who invites friends who do not play, and hears at the next visit that they joined.
class InviteAcceptedPlayTest : public GameTest {
public:
    /// Invites every friend that the lobby's invite list offers, and gives their names.
    List<std::string> inviteEveryone()
    {
        logInThroughTheNetwork(*this);
        waitFor("the friends", [] { return SocialMember::isFriendsPopulated; });
        closeDialogs();
        tap("Bar/Friends");
        waitForText("Ada M.");
        tap("Friends/Invite");
        waitFor("the invite list",
            [] { return Dialog::currentTypeKey() == MFSDialog::DIALOG_TYPE_KEY && !Dialog::isAnimating(); });
        const Ref<MFSDialog> dialog = Dialog::current().as<MFSDialog>();
        if (dialog->selectedCount == 0)
            dialog->selectAllClicked();
        List<std::string> names;
        for (const Shared<SocialMember>& member : dialog->shownFriends)
            names.push_back(member->firstName);
        tap("Sizer/Send");
        waitFor("the invites", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
        settle();
        return names;
    }

    /// Closes the other dialogs of the start as they come to the top, until an announcement stands there.
    bool reachTheNextAnnouncement()
    {
        for (int step = 0; step < 40; ++step) {
            if (Dialog::currentTypeKey() == DIALOG_KEY && !Dialog::isAnimating())
                return true;
            if (Dialog::isShowing() && !Dialog::isAnimating())
                closeTopDialog();
            seconds(0.5);
        }
        return false;
    }

    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
};

// Each friend invited has joined by the next visit, which says so once for each of them with the tier's credits; the
// collect adds what the dialog showed, the server pays the same, and the visit after tells of none again.
TEST_F(InviteAcceptedPlayTest, EachFriendWhoJoinedIsAnnouncedWithTheCreditsThatTheCollectAdds)
{
    const List<std::string> invited = inviteEveryone();
    ASSERT_FALSE(invited.empty());
    closeDialogs();
    waitFor("the toast", [] { return isShown("Generic Toaster"); });
    EXPECT_EQ(textOf("Generic Toaster"), "+500 coins for inviting friends") << "The invite's own credits are named.";
    ASSERT_NE(InviteRewards::getCurrentTier(), nullptr) << "The server gives the tiers of the rewards.";
    restart();

    int announced = 0;
    for (; announced < invited.count() + 1; ++announced) {
        if (!reachTheNextAnnouncement())
            break;
        const Shared<InviteRewards> tier = InviteRewards::getCurrentTier();
        ASSERT_TRUE(tier);
        const std::string message = textOf("Sizer/Message");
        EXPECT_TRUE(std::ranges::any_of(invited, [&](const std::string& name) {
            return message == name + " accepted your invitation!";
        })) << message;
        EXPECT_EQ(textOf("Sizer/Reward/Amount"), CreditsEconomy::convertCredits(tier->creditAmount, true));
        EXPECT_GT(tier->creditAmount, 0);
        if (announced == 0)
            screenshot("invite_accepted.png");
        const int64_t before = credits();
        tap("Sizer/Ok");
        settle();
        EXPECT_EQ(credits(), before + tier->creditAmount) << "The collect adds what the dialog showed.";
        EXPECT_EQ(server.credits(), credits());
    }
    EXPECT_EQ(announced, invited.count()) << "one dialog for each friend who joined";
    EXPECT_EQ(InviteRewards::acceptedInvites, invited.count());

    restart();
    seconds(10);
    EXPECT_NE(Dialog::currentTypeKey(), DIALOG_KEY) << "An award collected is not told of again.";
    EXPECT_EQ(InviteRewards::acceptedInvites, invited.count()) << "The server counts the accepted invites.";
    EXPECT_EQ(server.credits(), credits());
}

// The developer panel's preview names no award of the server's: it offers nothing, and collecting it claims nothing.
TEST_F(InviteAcceptedPlayTest, AnAwardThatNamesNoEventOffersAndClaimsNothing)
{
    startToLobby();
    closeDialogs();
    const int64_t before = credits();
    FriendInviteAcceptDialog::showDialog("", "");
    waitFor("the dialog", [] { return Dialog::currentTypeKey() == DIALOG_KEY && !Dialog::isAnimating(); });
    EXPECT_EQ(textOf("Sizer/Reward/Amount"), "0");
    tap("Sizer/Ok");
    settle();
    EXPECT_TRUE(actionsOfType("claim_invite_incentive").empty());
    EXPECT_EQ(credits(), before);
    EXPECT_EQ(server.credits(), credits());
}

} // namespace
} // namespace casino
