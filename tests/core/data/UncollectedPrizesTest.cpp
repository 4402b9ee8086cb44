#include "core/data/UncollectedPrizes.h"
#include "core/data/CreditLedger.h"
#include "platform/base/Reset.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using Prize = UncollectedPrizes::Prize;

class UncollectedPrizesTest : public SceneTest {
public:
    /// What a game started again finds: the statics of the last one gone, the device's settings kept.
    static void startAgainAs(const std::string& player)
    {
        Server::resetStaticClassData();
        CreditLedger::resetStaticClassData();
        UncollectedPrizes::resetStaticClassData();
        UncollectedPrizes::loadFor(player);
    }
};

TEST_F(UncollectedPrizesTest, ACollectTakesOnlyItsOwnSourceAndWhatIsLeftComesBackForThatPlayerOnly)
{
    UncollectedPrizes::loadFor("p1");
    CreditLedger::book(25000, "mission", "Mission complete");
    CreditLedger::book(4000, "level up", "Level up!");
    CreditLedger::book(1000, "level up", "Level up!");
    CreditLedger::show(30000, "mission");
    EXPECT_EQ(UncollectedPrizes::waiting(), (List<Prize>{{"level up", "Level up!", 5000}}))
        << "Amounts of one source add up, and a collect takes only its own, however much it shows.";

    startAgainAs("p2");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty()) << "Another player on the device is told nothing.";
    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver(), (List<Prize>{{"level up", "Level up!", 5000}}));
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0) << "The server's balance holds it now.";
    CreditLedger::show(5000, "level up");
    EXPECT_EQ(UncollectedPrizes::leftOver().count(), 1) << "A collect in this session pays only what it expected.";

    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver().count(), 1) << "Kept until the player has been told.";
    UncollectedPrizes::forgetLeftOver();
    startAgainAs("p1");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty());
}

TEST_F(UncollectedPrizesTest, AnotherSourcesCollectLeavesAPrizeToBeNamedAndASpoiltRecordCostsOnlyTheNotice)
{
    UncollectedPrizes::loadFor("p1");
    CreditLedger::book(3000, "path-to-riches credits win", "Path to riches");
    CreditLedger::book(2000, "daily challenge win", "Daily Challenge");
    EXPECT_EQ(UncollectedPrizes::collect("level up", 4000), 0);
    EXPECT_EQ(UncollectedPrizes::collect("daily challenge win", 5000), 2000) << "No more than was booked.";
    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver(), (List<Prize>{{"path-to-riches credits win", "Path to riches", 3000}}))
        << "The next start names the prize that was left, not one that another collect took.";

    Settings::setString("UncollectedPrizes.p1", "[{\"credits\": ");
    startAgainAs("p1");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty());
}

} // namespace
} // namespace casino
