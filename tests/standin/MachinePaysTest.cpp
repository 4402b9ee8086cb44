#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/WireClient.h"

#include <chrono>
#include <optional>
#include <thread>

namespace standin {

namespace {

/// Where a machine's data file shows the line pays that it settled on.
std::string payTablesOf(const Machine& machine)
{
    return machine.gameData["pay_tables"].toText();
}

} // namespace

class MachinePaysTest : public StandInTest {
protected:
    World world{options().contentFolder, "", 1, options().clock};
};

// Playing a machine's features for their price settles its line pays and the strips laid for the bonuses that they
// bring in, and nothing else, so a machine made again with those prices is the same machine, its whole data file
// alike: tumbles whose refills bring bonuses in, one in free spins too, and wild reels.
TEST_F(MachinePaysTest, AMachineMadeWithThePricesThatItSettledOnIsTheSameMachine)
{
    for (const char* key : {"gen21", "quarry01", "qorvex01", "oz00"}) {
        const Machine priced(key, world.content);
        const Machine again(key, world.content, priced.prices());
        EXPECT_EQ(again.gameData.toText(), priced.gameData.toText()) << key;
    }
}

// A machine made again from its prices plays nothing for them, not even the refills that its strips were laid for,
// which took a second of every making of Gemfall Quarry: pricing asked to stop at once still lets it be made.
TEST_F(MachinePaysTest, AMachineInTheBookIsMadeWithoutPlayingItsRefillsAgain)
{
    const Machine priced("quarry01", world.content);
    std::stop_source stopping;
    stopping.request_stop();
    const PricingStop stopWhenAsked(stopping.get_token());
    std::optional<Machine> again;
    EXPECT_NO_THROW(again.emplace("quarry01", world.content, priced.prices()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->gameData["reel_strips"].toText(), priced.gameData["reel_strips"].toText());
}

// The thread that prices machines ahead of the players hands on what each would settle on if made on the spot: the
// first to unlock, Savanna Splash, which it is still pricing when asked for, and one of the last, which a player opens
// long before its turn.
TEST_F(MachinePaysTest, MachinesPricedAheadOfThePlayersPayAsTheyWouldMadeOnTheSpot)
{
    World ahead{options().contentFolder, "", 1, options().clock};
    ahead.priceMachinesAhead();
    for (const char* key : {"ani04", "gen21"})
        EXPECT_EQ(payTablesOf(ahead.machine(key)), payTablesOf(Machine(key, world.content))) << key;
}

// A data file is served from its machine as made: one made before the request is asked for serves it at once, and one
// made for the request, whose client waited while its features were played for their pays, is noted.
TEST_F(MachinePaysTest, AMachinePricedForTheRequestOfItsDataFileIsNoted)
{
    server.prepareMachine("ani04");
    server.prepareMachine("no_such_machine");
    for (const char* key : {"ani04", "orchard01", "ani04"})
        EXPECT_TRUE(client.get("/games/" + std::string(key) + "_data.dat").json().has("reel_sets")) << key;
    List<std::string> priced;
    for (const DataNode& entry : server.received("priced_on_a_request"))
        priced.push_back(entry["machine"].asString());
    EXPECT_EQ(priced, List<std::string>{"orchard01"});
}

// A machine whose record changes is priced again, though its pays were worked out before.
TEST_F(MachinePaysTest, AMachineWhoseRecordChangesIsPricedAfresh)
{
    World ahead{options().contentFolder, "", 1, options().clock};
    ahead.priceMachinesAhead();
    const std::string before = payTablesOf(ahead.machine("bazaar01"));
    DataNode overlay;
    DataNode& record = overlay["machines"]["bazaar01"] = world.content.machines()["bazaar01"];
    record["return"] = 0.9;
    ahead.overrideTables(overlay);
    world.overrideTables(overlay);
    const std::string after = payTablesOf(ahead.machine("bazaar01"));
    EXPECT_NE(after, before);
    EXPECT_EQ(after, payTablesOf(world.machine("bazaar01")));
}

// Pricing that is asked to stop ends at the next spin, so a machine being priced does not hold up the one who quits;
// a thread that was never given a way to stop prices the machine whole.
TEST_F(MachinePaysTest, PricingStopsBetweenSpinsWhenAsked)
{
    std::stop_source stopping;
    stopping.request_stop();
    {
        const PricingStop stopWhenAsked(stopping.get_token());
        EXPECT_THROW(Machine("ani04", world.content), PricingStopped);
    }
    EXPECT_EQ(payTablesOf(Machine("ani04", world.content)), payTablesOf(world.machine("ani04")));
}

// A world that goes while its thread is pricing a machine by play, as the program does when the player quits in its
// first seconds, waits for a spin or two of it, not for the rest of the machine. The thread is handed `gen07`, whose
// sliding reels and climbing multiplier take longest to price, first, and the world goes a tenth of the way into it,
// allowed a quarter of what pricing it whole took: waiting out the rest would take over three times that, however
// quick the build or the machine.
TEST_F(MachinePaysTest, AWorldGoesWithoutWaitingForTheMachineBeingPriced)
{
    using Clock = std::chrono::steady_clock;
    const std::string slow = "gen07";
    std::optional<World> ahead;
    ahead.emplace(options().contentFolder, "", 1, options().clock);
    DataNode overlay;
    DataNode& record = overlay["machines"][slow] = world.content.machines()[slow];
    record["lobby"]["unlock_level"] = 0;
    ahead->overrideTables(overlay);
    Clock::time_point start = Clock::now();
    const Machine whole(slow, ahead->content);
    const auto pricing = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);

    ahead->priceMachinesAhead();
    std::this_thread::sleep_for(pricing / 10);
    start = Clock::now();
    ahead.reset();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    EXPECT_LT(waited, pricing / 4) << slow << " took " << pricing.count() << " ms to price whole";
}

} // namespace standin
