/*
 * Books prizes that the player has won but not collected, collects some, and starts the game again
 * to see what is remembered. Prizes of the current session are waiting and are held out of the
 * expected balance; after a restart they become left over and serve just to tell the player. The
 * record is kept per player in the settings, so loadFor must follow each reset.
 */
#include "server/UncollectedPrizes.h"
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
        // Both classes are cleared before loading, so whatever appears afterwards has come from
        // the settings.
        Server::resetStaticClassData();
        UncollectedPrizes::resetStaticClassData();
        UncollectedPrizes::loadFor(player);
    }
};

TEST_F(UncollectedPrizesTest, ACollectTakesItsOwnSourceFirstAndWhatIsLeftComesBackForThatPlayerOnly)
{
    UncollectedPrizes::loadFor("p1");
    Server::expectUncollectedCredits(25000, "mission", "Mission complete");
    Server::expectUncollectedCredits(4000, "level_up", "Level up!");
    Server::expectUncollectedCredits(1000, "level_up", "Level up!");
    Server::collectBookedCredits(25000, "mission");
    EXPECT_EQ(UncollectedPrizes::waiting(), (List<Prize>{{"level_up", "Level up!", 5000}}))
        << "Amounts of one source add up, and a collect takes its own.";

    startAgainAs("p2");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty()) << "Another player on the device is told nothing.";
    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver(), (List<Prize>{{"level_up", "Level up!", 5000}}));
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0) << "The server's balance holds it now.";
    // Nothing is waiting in this session, so the collect finds nothing to take, and the left over
    // prize stays.
    Server::collectBookedCredits(5000, "level_up");
    EXPECT_EQ(UncollectedPrizes::leftOver().count(), 1) << "A collect in this session pays only what it expected.";

    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver().count(), 1) << "Kept until the player has been told.";
    UncollectedPrizes::forgetLeftOver();
    startAgainAs("p1");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty());
}

TEST_F(UncollectedPrizesTest, ACollectOfAnotherSourceTakesTheOldestAndASpoiltRecordCostsOnlyTheNotice)
{
    UncollectedPrizes::loadFor("p1");
    Server::shouldHaveCredits = 10000;
    Server::expectUncollectedCredits(3000, "path_to_riches", "Path to riches");
    Server::expectUncollectedCredits(2000, "daily_challenge", "Daily Challenge");
    EXPECT_EQ(Server::shouldHaveCredits, 5000)
        << "The balance expected leaves the prizes out until they are collected.";
    // No prize of this source is waiting, so the oldest go first: all 3000 of the first and 1000
    // of the second, which leaves 1000.
    Server::collectBookedCredits(4000, "mission");
    EXPECT_EQ(UncollectedPrizes::waiting(), (List<Prize>{{"daily_challenge", "Daily Challenge", 1000}}));
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 1000);
    // Just 1000 is still held back, so the expected balance rises from 9000 to 10000 and not to
    // 14000.
    Server::collectBookedCredits(5000, "daily_challenge");
    EXPECT_EQ(Server::shouldHaveCredits, 10000) << "A collect takes in no more than was held back.";

    // A record cut off in the middle must load as no prizes, without a failure.
    Settings::setString("UncollectedPrizes.p1", "[{\"credits\": ");
    startAgainAs("p1");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty());
}

} // namespace
} // namespace casino
