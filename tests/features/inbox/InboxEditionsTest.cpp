/*
 * Opens the inbox of two editions after a network login and checks the limits on accepted gifts
 * and the notices about them. Each test sets the server tables first, logs in, changes a charm,
 * subscription or counter, and only then opens the inbox, which shows that state through the
 * current InboxDialog::instance. Several checks depend on time, since the dialogs hold back a new
 * limit until a notice is confirmed or an animation has run.
 */
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/inbox/InboxDialogJXT.h"
#include "features/inbox/InboxDialogMVL.h"
#include "features/inbox/InboxItem.h"
#include "features/inbox/InboxTab.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "services/identity/SocialMember.h"
#include "store/charms/Charm.h"
#include "store/rewards/InviteRewards.h"
#include "store/sales/SubscriptionManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

namespace casino {
namespace {

// Keeps the login, the opening of either edition and the closing in one place, each waiting until
// the step is done.
class InboxEditionsTest : public GameTest {
public:
    void connectToLobby(const std::string& tables = "{}")
    {
        // The tables have to be in place before the login reads them.
        server.overrideTables(DataNode::parse(tables));
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        // Login ends before friends and gifts have arrived, and an inbox opened earlier could be
        // empty. So the server's data must hold at least one inbox item.
        waitFor("the friends' gifts", [] { return SocialMember::isFriendsPopulated && !InboxItem::all.empty(); });
        closeDialogs();
    }

    // Besides the end of the animation this waits for a current tab, because the tests read that
    // tab's limit straight away.
    void open(const std::string& key, InboxDialog::Tab tab = InboxDialog::Tab::CREDITS)
    {
        ToDoList::addDialog(key, Dict::create(D::TYPE, tab));
        waitFor("the inbox",
            [] { return InboxDialog::instance && !Dialog::isAnimating() && InboxDialog::instance->currentTab(); });
    }

    /// The other edition's inbox under a type of its own name, since the table names this edition's.
    void openMVL()
    {
        const std::string name = "Social/Inbox MVL";
        // The type is made once and reused when a test opens this inbox again. The fixture holds
        // it in keptTypes, so it lives as long as the test.
        if (!DialogType::exists(name))
            keptTypes.push_back(makeShared<DialogType>(
                JSON::parse(JSON::createJsonString("", JsonFields{{"key_name", name}, {"template", name}}))));
        open(name);
    }

    void closeInbox()
    {
        Dialog::close(InboxDialog::instance);
        waitFor("the inbox to close", [] { return !Dialog::isShowing(); });
    }

    List<Shared<DialogType>> keptTypes;
};

TEST_F(InboxEditionsTest, TheOtherEditionTellsOfACharmsExtraGiftsOnceAndShowsThemOnlyAfterwards)
{
    connectToLobby(R"({"settings": {"inbox": {"accept_limits": {"send_credits": 7}},
        "charms": {"enabled": true, "starting": {"extra_gifts_5": 1}}}})");
    ASSERT_EQ(SlotsPlayer::instance()->creditsAcceptLimit, 7);
    // The charm adds 5 to the limit from the tables: 7 + 5 = 12. It is activated before the inbox
    // opens, so the player's limit has already grown when the notice appears.
    Charm::find("extra_gifts_5")->activate();
    ASSERT_EQ(SlotsPlayer::instance()->creditsAcceptLimit, 12);

    openMVL();
    EXPECT_TRUE(InboxDialog::instance.is<InboxDialogMVL>());
    EXPECT_EQ(InboxDialog::instance->currentTab()->limit, 12);
    // The tab's limit is already 12, but its text still says 7 until the notice is confirmed. Only
    // after Ok does it show the 12.
    EXPECT_TRUE(showsText("accept 7 more"));
    EXPECT_TRUE(isShown("Sizer/Charm Notice"));
    EXPECT_TRUE(showsText("collect 5 additional gifts"));
    screenshot("inbox_mvl_charm_notice.png");
    tap("Sizer/Charm Notice/Ok");
    seconds(0.6);
    EXPECT_FALSE(isShown("Sizer/Charm Notice"));
    EXPECT_TRUE(showsText("accept 12 more"));
    closeInbox();

    // The second opening finds the notice already given and shows the full number from the start.
    openMVL();
    EXPECT_FALSE(isShown("Sizer/Charm Notice"));
    EXPECT_TRUE(showsText("accept 12 more"));
}

TEST_F(InboxEditionsTest, TheFireballSetsTheLimitsOfThePlayerAndOfTheTabsAlike)
{
    connectToLobby();
    const int now = GameTimer::currentTime();
    // The benefit's window began a minute ago and ends in an hour, so it is in force during the
    // whole test. It sets 40 for credits and 16 for spins, the numbers checked below.
    SubscriptionManager::setSubscriptionState(
        JSON::parse("{\"is_subscriber\": true, \"end_ts\": " + std::to_string(now + 86400)
            + ", \"benefits\": [{\"type\": \"gift_multiplier\", \"is_active\": true, \"coin_multiplier\": 2, "
              "\"send_credits\": 40,"
              " \"send_gift_bonus\": 16, \"availability_start_time\": "
            + std::to_string(now - 60) + ", \"availability_end_time\": " + std::to_string(now + 3600) + "}]}"));

    // Opened on the spins tab, the fireball waits for the credits tab.
    SubscriptionManager::inboxAnimationQueued = true;
    open("inbox", InboxDialog::Tab::SPINS);
    seconds(1);
    // The flag survives opening and closing on the wrong tab, so the animation isn't lost.
    EXPECT_TRUE(SubscriptionManager::inboxAnimationQueued);
    closeInbox();

    open("inbox");
    EXPECT_TRUE(InboxDialog::instance.is<InboxDialogJXT>());
    // The flag is already down when the credits tab is up, while the limits are read a little
    // later, once the animation has had time to set them.
    EXPECT_FALSE(SubscriptionManager::inboxAnimationQueued);
    seconds(1.3);
    EXPECT_EQ(SlotsPlayer::instance()->creditsAcceptLimit, 40);
    EXPECT_EQ(InboxDialog::instance->findTab(InboxDialog::Tab::CREDITS)->limit, 40);
    EXPECT_EQ(InboxDialog::instance->findTab(InboxDialog::Tab::SPINS)->limit, 16);
    EXPECT_TRUE(showsText("40"));
    seconds(3);
    EXPECT_TRUE(isShown("Sizer/Subscription"));
    screenshot("inbox_jxt_subscription.png");

    // The status line takes turns between the multiplier and its time left.
    const auto status = [] { return textOf("Sizer/Subscription/Status"); };
    // Opened afresh, so that the turns start with the multiplier. Each wait of 3.5 + 1.25 + 0.1 =
    // 4.85 seconds then lands on the other text, and a colon tells the time left from "2X GIFTS!".
    closeInbox();
    open("inbox");
    EXPECT_EQ(status(), "2X GIFTS!");
    seconds(3.5 + 1.25 + 0.1);
    EXPECT_NE(status().find(":"), std::string::npos) << status();
    seconds(3.5 + 1.25 + 0.1);
    EXPECT_EQ(status(), "2X GIFTS!");
}

TEST_F(InboxEditionsTest, TheInviteIncentivesLeftAreNeverShownBelowZero)
{
    connectToLobby(R"({"login": {"irka": {"incentivized_invite_lite": {"enabled": true}}}})");
    // Set after the login, which could otherwise overwrite it. The count itself stays negative;
    // the text shows 0.
    InviteRewards::incentivizeClaimsRemaining = -3;
    open("inbox");
    EXPECT_TRUE(showsText("Invite rewards left: 0")) << textOf("Sizer/Message");
}

} // namespace
} // namespace casino
