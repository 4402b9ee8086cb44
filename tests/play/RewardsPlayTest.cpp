/*
 * Plays the game against a test server to check how rewards from feed posts and from grants are
 * shown, claimed and paid. Each test puts reward tables on the server and starts to the lobby. It
 * then asks for a post by its key through RewardAction::validateReward, or waits for the grant
 * dialog that the start itself brings. The outcome is judged from the dialog's texts, the client's
 * balances, the server's balances and the claim actions that the server received. The samples at
 * the end open three of these dialogs with made-up data.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/CreditRewardDialog.h"
#include "features/dailybonus/FreeSpinRewardDialog.h"
#include "features/dailybonus/GenericRewardGrantDialog.h"
#include "features/inbox/InboxItem.h"
#include "features/levelup/GameUnlockRewardDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/base/DataNode.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "standin/core/Player.h"
#include "store/rewards/RewardAction.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

// The names under "posts" are the keys that the tests pass to validateReward. An entry with
// uses_ilink false pays credits_gifted; one with it true is told apart by its reward number: 1
// pays reward_amount in credits, 4 unlocks slots_game_key, and 9 is a number the client does not
// support. An entry with a failure is refused for that reason, and "something_else" is a reason
// for which the client has no text.
constexpr const char* feedPosts = R"({"settings": {"rewards": {"feed": {"enabled": true, "posts": {
    "plain": {"uses_ilink": false, "credits_gifted": 5000},
    "typed": {"uses_ilink": true, "reward": 1, "reward_amount": 7000},
    "nothing": {"uses_ilink": false, "credits_gifted": 0},
    "unlocked_game": {"uses_ilink": true, "reward": 4, "slots_game_key": "orchard01"},
    "odd": {"uses_ilink": true, "reward": 9},
    "own": {"failure": "collecting_own_post"},
    "full": {"failure": "post_at_accept_limit"},
    "type_limit": {"failure": "over_reward_type_limit"},
    "user_limit": {"failure": "user_at_accept_limit"},
    "unknown_reason": {"failure": "something_else"}
}}}}})";

class RewardsPlayTest : public GameTest {
public:
    // Counts over all that the server has received in the test. The record outlasts restart(), so
    // a count of 1 after a restart also covers the sessions before it.
    int actionsOfType(const std::string& type)
    {
        int count = 0;
        for (const DataNode& action : server.received("action"))
            count += action["type"].asString() == type ? 1 : 0;
        return count;
    }

    // Run this before comparing the client with the server, or before expecting that no dialog
    // shows. The first wait lets every pending action be answered, and the two seconds leave time
    // for what the answers set off, such as a dialog opening.
    void settle()
    {
        waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
        seconds(2);
    }

    // The client's own balance. server.credits() is the other side, and the tests check both
    // because a prize added on one side alone would leave them apart.
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
    // Reads the arguments of the dialog now in front, so call it only while a grant's dialog is
    // showing. The event tells one grant from another across a restart.
    static std::string shownGrantEvent()
    {
        return Dialog::current()->dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>())->getString("event");
    }
    static int64_t experience() { return SlotsPlayer::instance()->xp->amount; }

    // The experience in the server's own record, to hold against experience(). The callback writes
    // to a local by reference, so it has to run before withPlayer returns.
    int64_t serverExperience()
    {
        int64_t xp = 0;
        server.withPlayer([&](standin::Player& player) { xp = player.record.get("experience").asLong(); });
        return xp;
    }
};

TEST_F(RewardsPlayTest, FeedRewardsOfEachKindAreClaimedOnceAndShown)
{
    server.overrideTables(DataNode::parse(feedPosts));
    startToLobby();
    closeDialogs();
    // Taken once the start's dialogs are closed, so that anything they pay is already in it. It is
    // not taken again: the second reward is checked as 5000 + 7000 = 12000 above it.
    const int64_t before = credits();

    RewardAction::validateReward("plain");
    waitForDialog("reward_credit_dialog");
    seconds(1.5);
    EXPECT_EQ(textOf("Sizer/Amount/Label"), "5,000");
    screenshot("feed_reward_credits.png");
    tap("Sizer/Ok");
    settle();
    EXPECT_EQ(credits(), before + 5000);
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(actionsOfType("claim_feed"), 1);
    // The key of the claimed post must not stay behind, or it would still be held when the next
    // reward is asked for.
    EXPECT_TRUE(RewardAction::validateRewardAccessKey.empty());

    RewardAction::validateReward("typed");
    waitForDialog("reward_credit_dialog");
    tap("Sizer/Ok");
    settle();
    EXPECT_EQ(credits(), before + 12000);
    EXPECT_EQ(credits(), server.credits());

    // A success that gifts nothing claims the key and shows nothing.
    RewardAction::validateReward("nothing");
    settle();
    EXPECT_FALSE(Dialog::isShowing());
    // The three claims are "plain", "typed" and "nothing": a gift of 0 still sends its claim.
    EXPECT_EQ(actionsOfType("claim_feed"), 3);

    // orchard01 is open to the player from the start, so the reward brings the generic notice and
    // not the unlock dialog.
    RewardAction::validateReward("unlocked_game");
    waitForDialog("generic");
    EXPECT_TRUE(showsText("is already yours to play!"));
    closeDialogs();

    // The expected error is announced before the call that raises it. No amount is checked for
    // this type, just that both balances still agree.
    expectError("CollectReward -- we do not support this reward type on the client");
    RewardAction::validateReward("odd");
    settle();
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(RewardsPlayTest, EachRefusalOfAFeedRewardSaysWhyAndClaimsNothing)
{
    server.overrideTables(DataNode::parse(feedPosts));
    startToLobby();
    closeDialogs();
    // Collected once here, so that the first row of the refusals, "plain" again, meets a reward
    // already taken.
    RewardAction::validateReward("plain");
    waitForDialog("reward_credit_dialog");
    tap("Sizer/Ok");
    settle();
    const int claims = actionsOfType("claim_feed");

    // "no_such_post" is left out of the tables on purpose: a key that the server does not know is
    // answered as expired.
    const std::pair<const char*, const char*> refusals[] = {
        {"plain", "This reward has already been collected."},
        {"own", "You can't collect a reward from your own post."},
        {"full", "This post's rewards have all been collected."},
        {"type_limit", "You have collected as many of these rewards as you can today."},
        {"user_limit", "You have collected as many rewards as you can today. Come back tomorrow!"},
        {"no_such_post", "This reward has expired."},
    };
    for (const auto& [key, message] : refusals) {
        RewardAction::validateReward(key);
        waitForDialog("generic");
        EXPECT_TRUE(showsText(message)) << key;
        // The key is a const char*, so it is made a string to compare the letters and not the
        // pointers.
        if (std::string(key) == "own")
            screenshot("feed_reward_refused.png");
        closeDialogs();
    }
    RewardAction::validateReward("unknown_reason");
    settle();
    EXPECT_FALSE(Dialog::isShowing()) << "A reason without a text shows nothing.";
    // The count was taken after the one good claim, so any refusal that sent a claim would raise
    // it.
    EXPECT_EQ(actionsOfType("claim_feed"), claims);
    EXPECT_EQ(credits(), server.credits());
}

// The tables are served twice because the post must name a machine that is still locked, and which
// one that is can be seen only after the game has started.
TEST_F(RewardsPlayTest, AGameUnlockRewardOpensTheMachineForGood)
{
    Shared<LobbyGame> locked;
    server.overrideTables(DataNode::parse(feedPosts));
    startToLobby();
    closeDialogs();
    for (const Shared<LobbyGame>& game : LobbyGame::getAll()) {
        // A locked machine also needs an active lobby option; the first game with both is taken.
        if (!game->isUnlocked && LobbyOption::activeGameOption(game)) {
            locked = game;
            break;
        }
    }
    // Stops the test here if no machine fits, since the next lines read through the pointer.
    ASSERT_TRUE(locked);
    server.overrideTables(DataNode::parse(
        R"({"settings": {"rewards": {"feed": {"enabled": true, "posts": {"unlock": {"uses_ilink": true, "reward": 4, "slots_game_key": ")"
        + locked->keyName + R"("}}}}}})"));
    RewardAction::validateReward("unlock");
    waitForDialog("reward_game_unlock_dialog");
    EXPECT_EQ(textOf("Sizer/Message"), "You have unlocked \n" + locked->name);
    screenshot("feed_reward_game_unlock.png");
    tap("Sizer/Ok");
    // Watches the very object found in LobbyGame::getAll(), so the unlock has to reach the lobby's
    // own data and not just the dialog.
    waitFor("the machine to unlock", [&] { return locked->isUnlocked; });
    closeDialogs();
}

// The body and button are keys of texts: reward_grant_collect shows as "COLLECT". The credits
// stand second in the list, so the dialog has to look past the experience to find its amount.
constexpr const char* grantTables = R"({"settings": {"rewards": {"grant": {"enabled": true, "grants": [
    {"name": "welcome", "dialog": {"body": "reward_grant_body_thanks", "button": "reward_grant_collect", "background_image": ""},
     "reward": [{"type": "xp", "amount": 500}, {"type": "credits", "amount": 1000}],
     "stats": {"kingdom": "reward_grant", "phylum": "welcome"}}
]}}}})";

TEST_F(RewardsPlayTest, AGrantShowsItsCreditsAndPaysEveryEntryOnceWhateverIsPressed)
{
    server.overrideTables(DataNode::parse(grantTables));
    startToLobby();
    // No closeDialogs() after the start, unlike in the feed tests: it would close the grant that
    // the test is waiting for.
    waitForDialog("generic_reward_grant");
    const int64_t creditsBefore = credits();
    const int64_t experienceBefore = experience();
    seconds(2.5);
    EXPECT_EQ(textOf("Sizer/Amount/Label"), "1,000");
    EXPECT_EQ(textOf("Sizer/Ok/Label"), "COLLECT");
    screenshot("reward_grant.png");

    // Two presses on separate frames, the second likely to find the dialog still closing, must
    // lead to one claim and one payment.
    pressKey(KeyCode::Escape);
    frames(2);
    pressKey(KeyCode::Escape);
    // A spin's debit may come at any frame, and checks the client's balance against the one the server last told.
    for (int frame = 0; frame < 600 && Dialog::currentTypeKey() == "generic_reward_grant"; ++frame) {
        frames(1);
        ASSERT_EQ(credits(), CreditLedger::expected()) << "The balances part at frame " << frame;
    }
    waitFor("the grant to close", [] { return Dialog::currentTypeKey() != "generic_reward_grant"; });
    settle();
    EXPECT_EQ(actionsOfType("reward_claim"), 1) << "Back pressed twice claims once.";
    EXPECT_EQ(credits(), creditsBefore + 1000);
    EXPECT_EQ(credits(), server.credits());
    // The experience is paid too, though the amount on the dialog names just the credits.
    EXPECT_EQ(experience(), experienceBefore + 500);
    EXPECT_EQ(experience(), serverExperience());
}

TEST_F(RewardsPlayTest, AGrantLeftUncollectedComesBackAtTheNextLoginAndStillPaysOnce)
{
    server.overrideTables(DataNode::parse(grantTables));
    startToLobby();
    waitForDialog("generic_reward_grant");
    const int64_t before = credits();
    const std::string event = shownGrantEvent();

    // Restarts with the dialog still open, so the grant has been shown but not claimed.
    restart();
    waitForDialog("generic_reward_grant");
    EXPECT_EQ(shownGrantEvent(), event) << "The same grant comes back, not a second one.";
    EXPECT_EQ(credits(), before) << "Nothing is paid before it is collected.";
    seconds(2.5);
    EXPECT_EQ(textOf("Sizer/Amount/Label"), "1,000");
    tap("Sizer/Ok");
    waitFor("the grant to close", [] { return Dialog::currentTypeKey() != "generic_reward_grant"; });
    settle();
    EXPECT_EQ(credits(), before + 1000);
    EXPECT_EQ(credits(), server.credits());

    restart();
    // A dialog that should not come cannot be waited for, so the test gives it three seconds to
    // appear.
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), "generic_reward_grant") << "A collected grant is not offered again.";
    EXPECT_EQ(credits(), before + 1000);
    EXPECT_EQ(actionsOfType("reward_claim"), 1);
}

// One claim has to pay the whole list: the label reads 300, while the balance rises by 300 + 200 =
// 500.
TEST_F(RewardsPlayTest, AGrantWhoseBackgroundCannotBeHadStillShowsAndIsClaimed)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"rewards": {"grant": {"enabled": true, "grants": [
        {"name": "lost_art", "dialog": {"body": "reward_grant_body_thanks", "button": "reward_grant_collect", "background_image": "no_such_folder/none.png"},
         "reward": [{"type": "credits", "amount": 300}, {"type": "credits", "amount": 200}, {"type": "vip_point", "amount": 20}],
         "stats": {"kingdom": "reward_grant", "phylum": "lost_art"}}
    ]}}}})"));
    allowError("no_such_folder/none.png");
    startToLobby();
    waitForDialog("generic_reward_grant");
    const int64_t before = credits();
    seconds(2.5);
    EXPECT_EQ(textOf("Sizer/Amount/Label"), "300") << "The label shows the first credits.";
    tap("Sizer/Ok");
    waitFor("the grant to close", [] { return Dialog::currentTypeKey() != "generic_reward_grant"; });
    settle();
    EXPECT_EQ(credits(), before + 500) << "Both credit entries are paid.";
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(actionsOfType("reward_claim"), 1);
}

TEST_F(RewardsPlayTest, AFreeSpinsRewardNamesItsMachine)
{
    server.overrideTables(DataNode::parse(
        R"({"settings": {"rewards": {"feed": {"enabled": true, "posts": {"spins": {"uses_ilink": true, "reward": 2, "slots_game_key": "orchard01"}}}}}})"));
    startToLobby();
    closeDialogs();
    RewardAction::validateReward("spins");
    waitForDialog("reward_free_spin_dialog");
    EXPECT_EQ(textOf("Sizer/Message"), "You have been rewarded spins in:\n" + LobbyGame::find("orchard01")->name);
    screenshot("feed_reward_free_spins.png");
    // Closed from code without pressing any of its buttons; the claim is counted all the same.
    Dialog::close(Dialog::current());
    settle();
    EXPECT_EQ(actionsOfType("claim_feed"), 1);
}

} // namespace

REGISTER_DIALOG_SAMPLE("reward_free_spin_dialog", [](GameTest&) {
    const auto item = makeShared<InboxItem>();
    item->slotsGameKey = "orchard01";
    item->bonusGameType = "gifting";
    FreeSpinRewardDialog::showDialog(item, LobbyOption::activeGameOption("orchard01"));
});

REGISTER_DIALOG_SAMPLE("reward_game_unlock_dialog",
    [](GameTest&) { GameUnlockRewardDialog::showDialog(LobbyOption::activeGameOption("orchard01")); });

// Has the shape of an entry in grantTables, but with an event in place of the name, as the
// dialog's data carries the event that shownGrantEvent reads.
REGISTER_DIALOG_SAMPLE("generic_reward_grant", [](GameTest&) {
    GenericRewardGrantDialog::showDialog(
        JSON::parse(R"({"event": "sample", "dialog": {"body": "reward_grant_body_thanks",
        "button": "reward_grant_collect", "background_image": ""}, "reward": [{"type": "credits", "amount": 1000}],
        "stats": {"kingdom": "reward_grant", "phylum": "sample"}})"));
});

} // namespace casino
