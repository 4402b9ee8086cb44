#include "core/data/CreditLedger.h"
#include "core/data/UncollectedPrizes.h"
#include "platform/base/Reset.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

class CreditLedgerTest : public ::testing::Test {
public:
    CreditLedgerTest()
    {
        CreditLedger::resetStaticClassData();
        UncollectedPrizes::resetStaticClassData();
    }
    ~CreditLedgerTest() override
    {
        CreditLedger::resetStaticClassData();
        UncollectedPrizes::resetStaticClassData();
    }

    /// A request queued and sent on its own, whose reply has not come.
    static void sendARequest()
    {
        CreditLedger::requestQueued();
        CreditLedger::batchSent();
    }
};

TEST_F(CreditLedgerTest, ABookedPrizeCollectedWhileABatchIsOnItsWayIsCountedOnce)
{
    const int64_t server = 260500;
    CreditLedger::book(12500, PrizeSource::LevelUp, "Level up!");
    EXPECT_EQ(CreditLedger::expectedOf(server), 248000) << "The player has not collected it yet.";
    sendARequest();
    CreditLedger::requestQueued();
    CreditLedger::collect(12500, PrizeSource::LevelUp);
    EXPECT_EQ(CreditLedger::expectedOf(server), server);
    CreditLedger::batchAnswered();
    EXPECT_EQ(CreditLedger::expectedOf(server), server) << "The server's balance held it from the spin on.";
    EXPECT_TRUE(CreditLedger::open().empty());
}

TEST_F(CreditLedgerTest, AClaimIsKeptUntilTheReplyToTheBatchThatCarriesIt)
{
    const int64_t server = 250000;
    struct Case {
        const char* what;
        /// Whether a batch is on its way before the claim's request is queued, and whether that request goes at once.
        bool isBatchOnItsWay, isSentAtOnce;
        /// The replies that come before the one that counts it.
        int repliesBefore;
    };
    for (const Case& c : {Case{"queued alone", false, false, 0}, Case{"sent at once", false, true, 0},
             Case{"queued behind a batch on its way", true, false, 1}}) {
        CreditLedger::resetStaticClassData();
        if (c.isBatchOnItsWay)
            sendARequest();
        CreditLedger::requestQueued();
        if (c.isSentAtOnce)
            CreditLedger::batchSent();
        CreditLedger::claim(25000, "Incentive PN Enable");
        EXPECT_EQ(CreditLedger::expectedOf(server), server + 25000) << c.what;
        for (int reply = 0; reply < c.repliesBefore; ++reply) {
            CreditLedger::batchAnswered();
            CreditLedger::batchSent();
            EXPECT_EQ(CreditLedger::expectedOf(server), server + 25000) << c.what << ": the reply without it";
        }
        if (!c.isSentAtOnce && c.repliesBefore == 0)
            CreditLedger::batchSent();
        CreditLedger::batchAnswered();
        EXPECT_TRUE(CreditLedger::open().empty()) << c.what << ": the server's balance holds it now";
    }
}

TEST_F(CreditLedgerTest, AWinShownAfterTheRequestThatPaysItIsClaimedOnlyUntilThatRequestsReply)
{
    const int64_t server = 250000;
    // A gift's summary is reported, and the gift's win collected later: before the report's reply, then after it.
    sendARequest();
    const int report = CreditLedger::lastRequestBatch();
    CreditLedger::requestQueued();
    CreditLedger::claimWith(report, 6000, "mystery gift");
    EXPECT_EQ(CreditLedger::expectedOf(server), server + 6000) << "Collected before the reply";
    CreditLedger::batchAnswered();
    EXPECT_TRUE(CreditLedger::open().empty()) << "The reply's balance holds it";

    sendARequest();
    const int answered = CreditLedger::lastRequestBatch();
    CreditLedger::batchAnswered();
    CreditLedger::requestQueued();
    CreditLedger::claimWith(answered, 6000, "mystery gift");
    EXPECT_EQ(CreditLedger::expectedOf(server), server) << "Collected after the reply, which held it already";
    CreditLedger::claimWith(0, 6000, "mystery gift");
    EXPECT_TRUE(CreditLedger::open().empty()) << "No request carries it";
}

// A claim names its batch by the request that it queues, so no caller orders the two: a batch already on its way does
// not carry it, and a claim whose request queued nothing counts nothing, as the server pays nothing for it.
TEST_F(CreditLedgerTest, AClaimRidesWithTheBatchOfTheRequestItQueues)
{
    const int64_t server = 250000;
    sendARequest();
    const int claim = CreditLedger::batchOf([] { CreditLedger::requestQueued(); });
    CreditLedger::claimWith(claim, 25000, "tournament award");
    CreditLedger::batchAnswered();
    EXPECT_EQ(CreditLedger::expectedOf(server), server + 25000) << "The reply of the batch before it";
    CreditLedger::batchSent();
    CreditLedger::batchAnswered();
    EXPECT_TRUE(CreditLedger::open().empty()) << "Its own batch's reply";

    EXPECT_EQ(CreditLedger::batchOf([] {}), 0);
    CreditLedger::claimWith(CreditLedger::batchOf([] {}), 25000, "tournament award");
    EXPECT_TRUE(CreditLedger::open().empty());
}

TEST_F(CreditLedgerTest, NothingIsExpectedWhileTheServersBalanceIsUnknown)
{
    CreditLedger::book(5000, PrizeSource::LevelUp, "Level up!");
    CreditLedger::claim(1000, "credits gift");
    EXPECT_EQ(CreditLedger::expectedOf(-1), -1);
    EXPECT_EQ(CreditLedger::expectedOf(0), -4000);
}

} // namespace
} // namespace casino
