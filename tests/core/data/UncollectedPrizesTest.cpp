/*
 * Follows prizes that were booked but not collected, across restarts of the game and changes of
 * player. CreditLedger::book adds to what is waiting, and a collect takes from it by source. What
 * still waits is kept in the device's settings under the player's id, and loadFor turns it into
 * the left-over list of the next session. That list is separate from the waiting one: collects do
 * not touch it, and it stays until forgetLeftOver.
 */
#include "core/data/UncollectedPrizes.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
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
        // The resets come before loadFor, so whatever it reports can only have come from the
        // settings.
        Server::resetStaticClassData();
        CreditLedger::resetStaticClassData();
        UncollectedPrizes::resetStaticClassData();
        UncollectedPrizes::loadFor(player);
    }
};

TEST_F(UncollectedPrizesTest, ACollectTakesOnlyItsOwnSourceAndWhatIsLeftComesBackForThatPlayerOnly)
{
    UncollectedPrizes::loadFor("p1");
    CreditLedger::book(25000, PrizeSource::RobustMission, "Mission complete");
    CreditLedger::book(4000, PrizeSource::LevelUp, "Level up!");
    CreditLedger::book(1000, PrizeSource::LevelUp, "Level up!");
    // The collect shows 30000 but only 25000 was booked for this source. The other 5000 must not
    // come out of the level-up prizes, which add up to 4000 + 1000 = 5000.
    CreditLedger::collect(30000, PrizeSource::RobustMission);
    EXPECT_EQ(UncollectedPrizes::waiting(), (List<Prize>{{PrizeSource::LevelUp, "Level up!", 5000}}))
        << "Amounts of one source add up, and a collect takes only its own, however much it shows.";

    // Loading the second player must also leave the first one's record in place, as the next
    // restart shows.
    startAgainAs("p2");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty()) << "Another player on the device is told nothing.";
    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver(), (List<Prize>{{PrizeSource::LevelUp, "Level up!", 5000}}));
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0) << "The server's balance holds it now.";
    // Nothing is waiting in this session, so this takes nothing, and the left-over prize is still
    // listed although source and amount match it.
    CreditLedger::collect(5000, PrizeSource::LevelUp);
    EXPECT_EQ(UncollectedPrizes::leftOver().count(), 1) << "A collect in this session pays only what it expected.";

    // Merely loading the left-over list does not use it up: it is there again after another
    // restart.
    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver().count(), 1) << "Kept until the player has been told.";
    UncollectedPrizes::forgetLeftOver();
    startAgainAs("p1");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty());
}

TEST_F(UncollectedPrizesTest, AnotherSourcesCollectLeavesAPrizeToBeNamedAndASpoiltRecordCostsOnlyTheNotice)
{
    UncollectedPrizes::loadFor("p1");
    CreditLedger::book(3000, PrizeSource::PathToRiches, "Path to riches");
    CreditLedger::book(2000, PrizeSource::DailyChallenge, "Daily Challenge");
    // The return value is what was really taken: nothing for a source without a booking, and the
    // smaller of 5000 and 2000 for the next.
    EXPECT_EQ(UncollectedPrizes::collect(PrizeSource::LevelUp, 4000), 0);
    EXPECT_EQ(UncollectedPrizes::collect(PrizeSource::DailyChallenge, 5000), 2000) << "No more than was booked.";
    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver(), (List<Prize>{{PrizeSource::PathToRiches, "Path to riches", 3000}}))
        << "The next start names the prize that was left, not one that another collect took.";

    // The text breaks off inside its first entry. Loading it must end in an empty list rather than
    // a failure.
    Settings::setString("UncollectedPrizes.p1", "[{\"credits\": ");
    startAgainAs("p1");
    EXPECT_TRUE(UncollectedPrizes::leftOver().empty());
}

// The prize is the collect's by the source it names, never by the words of its log: the race to riches' stop, whose
// collect is logged as "path to riches", is taken only by that collect, and a plain credit with the same words takes
// nothing. What a device kept before keeps its sources.
TEST_F(UncollectedPrizesTest, ACollectNamesItsSourceAndTheLogsWordsTakeNothing)
{
    // The stored text "path to riches" is read as RaceToRiches, so the stored words cannot be
    // changed freely. The entry with an unknown source is dropped, and the one beside it is kept.
    Settings::setString("UncollectedPrizes.p1",
        R"([{"source": "path to riches", "title": "Race to riches", "credits": 700},
            {"source": "a source no longer kept", "title": "Gone", "credits": 100}])");
    startAgainAs("p1");
    EXPECT_EQ(UncollectedPrizes::leftOver(), (List<Prize>{{PrizeSource::RaceToRiches, "Race to riches", 700}}));

    Server::shouldHaveCredits = 100000;
    PlayerResource credits(PlayerResource::CREDITS);
    CreditLedger::book(3000, PrizeSource::RaceToRiches, "Race to riches");
    CreditLedger::book(2000, PrizeSource::RaceToRichesGame, "Race to riches");
    // These amounts equal the booked ones and their words resemble the sources, yet all 5000 stays
    // waiting.
    credits.add(3000, "path to riches");
    credits.add(2000, "path to riches game");
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 5000);
    credits.collect(3000, PrizeSource::RaceToRiches, "race stop");
    credits.collect(2000, PrizeSource::RaceToRichesGame, "race pick game");
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0);
    // Both the plain credits and the collects pay: 3000 + 2000 + 3000 + 2000 = 10000.
    EXPECT_EQ(credits.amount, 10000);
}

} // namespace
} // namespace casino
