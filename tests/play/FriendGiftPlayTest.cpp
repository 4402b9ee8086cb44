#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "platform/base/DataNode.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "standin/Disturbance.h"
#include "standin/backend/NetworkUsers.h"
#include "store/rewards/Gifts.h"
#include "tests/support/NetworkLogin.h"

namespace casino {

namespace {

/// The first of the player's friends on the local network who plays the game.
constexpr const char* friendNetworkId = "100000001";

class FriendGiftPlayTest : public GameTest {
public:
    void logInThroughTheNetwork() { casino::logInThroughTheNetwork(*this); }

    // The network id is fixed, but the server addresses players by qId, so that is looked up in
    // the player's world. The friend must already exist there, because the result of the lookup is
    // dereferenced at once.
    Shared<SocialMember> networkFriend()
    {
        const auto member = makeShared<SocialMember>();
        member->id = friendNetworkId;
        server.withPlayer([&](standin::Player& player) {
            member->qId =
                standin::NetworkUsers::find(player.world, standin::NetworkUsers::socialNetwork, friendNetworkId)->id();
        });
        return member;
    }

    // The player is handed only to the callback, so the items are assigned to a local and returned
    // after it has run.
    List<DataNode> eventsOf(const std::string& playerId)
    {
        List<DataNode> events;
        server.withPlayer([&](standin::Player& player) { events = player.record.get("events").items(); }, playerId);
        return events;
    }

    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
};

TEST_F(FriendGiftPlayTest, ACreditGiftReachesTheFriendAndPaysTheSenderBackOncePerSend)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork());
    const Shared<SocialMember> member = networkFriend();
    const int64_t before = credits();
    // The starting value matters to the end of the test: two sends take the limit from 5 to 3, one
    // turn for each call and not for each recipient named.
    ASSERT_EQ(SlotsPlayer::instance()->creditSendLimit, 5);

    // A member named twice gets the request twice but is named once to the server.
    Gifts::sendCredits({member, member}, "Have some coins!", true, "dialog", false);
    Gifts::sendCredits({member}, "And some more.", true, "dialog", false);
    waitFor("both gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    // The pay-back is 500 for each call, so 1000 here, although the two calls name three
    // recipients between them.
    EXPECT_EQ(credits(), before + 2 * 500);
    // An empty gift queue says only that the client's requests are done. The actions that report
    // them must also leave the queue before the server's side can be compared.
    waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
    seconds(2);

    int sends = 0;
    // Other actions arrive in the same list, so they are skipped. Comparing "to" with the bare qId
    // is what shows that the member named twice was sent to the server once.
    for (const DataNode& action : server.received("action")) {
        if (action["type"].asString() != "send_gift")
            continue;
        ++sends;
        EXPECT_EQ(action["to"].asString(), member->qId);
        EXPECT_EQ(action["gift_type"].asString(), "send_credits");
    }
    EXPECT_EQ(sends, 2);
    EXPECT_EQ(SlotsPlayer::instance()->creditSendLimit, 3);
    EXPECT_EQ(credits(), server.credits());

    int received = 0;
    for (const DataNode& event : eventsOf(member->qId)) {
        if (event["type"].asString() != "gift_credits")
            continue;
        ++received;
        // The friend's inbox reads these keys.
        EXPECT_FALSE(event["sender_qid"].asString().empty());
        EXPECT_GT(event["amount"].asLong(), 0);
    }
    // Both sends reached the server, but only the first becomes an event in the friend's record.
    EXPECT_EQ(received, 1) << "A friend takes one credit gift a day from the player.";
    int waiting = 0;
    server.withPlayer(
        [&](standin::Player& player) { waiting = player.state("inbox")["pending"].items().count(); }, member->qId);
    EXPECT_EQ(waiting, 1) << "The gift waits in the friend's inbox until it is accepted.";
}

TEST_F(FriendGiftPlayTest, WhileTheSendIsOnItsWayTheBalanceExpectedHoldsThePayBack)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork());
    const Shared<SocialMember> member = networkFriend();
    const int64_t before = credits();
    // The server holds its reply, so a wager made now checks the balance against what the client expects.
    server.disturb({.kind = standin::Disturbance::Kind::Slow, .action = "send_gift", .seconds = 5});
    Gifts::sendCredits({member}, "Thanks for the coins!", true, "gift_center", false);
    // The checks below have to run inside the five seconds for which the reply is held. This flag
    // marks the start of that span.
    waitFor("the send", [] { return Server::waitingForActionsResponse; });
    EXPECT_EQ(credits(), before + 500);
    EXPECT_EQ(CreditLedger::expected(), credits()) << "The pay-back is shown before the server has counted it.";
    waitFor("the reply", [] { return !Server::waitingForActionsResponse && ServerAction::pendingActionCount() == 0; });
    EXPECT_EQ(CreditLedger::expected(), credits());
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(FriendGiftPlayTest, AGiftWithoutRecipientsIsNotSent)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork());
    // The checks follow with no wait, so the refusal has to happen within the call itself, before
    // anything is queued or requested.
    Gifts::sendSpinsBonus({}, "Spins!", "free_spins", "orchard01", "");
    EXPECT_EQ(timesLogged("Tried to send a gift without any recipients."), 1);
    EXPECT_TRUE(Gifts::gifts.empty());
    EXPECT_FALSE(Gifts::_isRequestPending);
}

TEST_F(FriendGiftPlayTest, AMessageTooLongForTheRequestIsShortenedToFit)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork());
    Gifts::sendCharm({networkFriend()}, std::string(400, 'x'), "xp_boost_2x");
    waitFor("the gift", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    // Waits for the action itself and not just for an empty queue: the loop below checks nothing
    // if no send_gift has arrived, and the test would then pass without proving anything.
    waitFor("the server", [this] {
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == "send_gift")
                return true;
        }
        return false;
    });
    for (const DataNode& action : server.received("action")) {
        if (action["type"].asString() == "send_gift") {
            EXPECT_EQ(action["charm_type"].asString(), "xp_boost_2x");
            // The message went in with 400 characters, so a size below 255 shows that it was cut
            // on the way.
            EXPECT_LT(action["message"].asString().size(), 255u);
        }
    }
}

TEST_F(FriendGiftPlayTest, AFailedRequestGivesBackTheFriendAndTheDaysSend)
{
    // A guest has no session on the social network, so its requests fail.
    startToLobby();
    const auto member = makeShared<SocialMember>();
    member->id = friendNetworkId;
    member->qId = "42";
    // Starts as false, as if today's gift had already been taken, so that the true expected below
    // can come only from the handling of the failure.
    member->canSendCredits = false;
    // The list and the index are static and outlive the test's own objects, hence the reset at the
    // end.
    SocialMember::friendPlayers.push_back(member);
    SocialMember::indexById(member);
    allowError("SendRequest");

    Gifts::sendCredits({member}, "Coins!", false, "dialog", false);
    waitFor("the answer", [] { return !Gifts::_isRequestPending; });
    EXPECT_TRUE(member->canSendCredits);
    EXPECT_TRUE(Gifts::gifts.empty());
    EXPECT_EQ(SlotsPlayer::instance()->creditSendLimit, 5) << "The failed send gives its turn back.";
    EXPECT_EQ(credits(), server.credits());
    SocialMember::resetStaticClassData();
}

} // namespace

} // namespace casino
