#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "tests/support/WholeGameTest.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace casino {

namespace {

constexpr int longRunSpins = 20'000;
constexpr int shortRunSpins = 150;
/// Spins on a machine before the player goes back to the lobby and on to the next.
constexpr int spinsPerVisit = 50;
constexpr int spinsBetweenReports = 1'000;

int spinsAsked()
{
    if (const char* asked = std::getenv("CASINO_LONG_PLAY_SPINS"))
        return std::atoi(asked);
    return WholeGameTest::isLongRun() ? longRunSpins : shortRunSpins;
}

double residentMiB()
{
    for (const std::string& line : split(Files::read("/proc/self/status").value_or(""), '\n')) {
        if (line.starts_with("VmRSS:"))
            return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

bool hasBonus(const std::string& key)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    return record && !record->get("bonuses").items().empty();
}

class LongPlayTest : public WholeGameTest {};

/// A player who spins for hours, over every machine in turn, with bonuses and big wins, while the game's resident
/// memory is written every thousand spins. `./check fuzz` plays 20,000 spins; CASINO_LONG_PLAY_SPINS sets the count.
TEST_F(LongPlayTest, SpinsOverEveryMachineWithBonusesAndBigWins)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
    startToLobby();
    server.setCredits(1'000'000'000'000);
    restartEngine();
    startToLobby();
    frameSeconds = 1.0 / 20;

    const List<std::string> machines = server.machineKeys();
    const int spins = spinsAsked();
    std::printf("spin 0: resident %.1f MiB, heap %.1f MiB\n", residentMiB(), mallinfo2().uordblks / 1048576.0);
    for (int spin = 1; spin <= spins && !HasFailure(); ++spin) {
        const std::string& key = machines[((spin - 1) / spinsPerVisit) % machines.count()];
        if ((spin - 1) % spinsPerVisit == 0) {
            if (spin > 1)
                returnToLobby();
            // Flushed at once, so that what the game logs lands after the machine it happened in.
            std::printf("spin %d: to %s\n", spin, key.c_str());
            std::fflush(stdout);
            openMachine(key);
            waitUntilIdle();
        }
        if (spin % 10 == 0 && hasBonus(key))
            server.force(key, firstBonusOf(key));
        else if (spin % 10 == 5)
            server.force(key, "big_win");
        this->spin();
        if (spin % spinsBetweenReports == 0) {
            forgetLoggedMessages();
            std::printf(
                "spin %d: resident %.1f MiB, heap %.1f MiB\n", spin, residentMiB(), mallinfo2().uordblks / 1048576.0);
            std::fflush(stdout);
        }
    }
    returnToLobby();
    forgetLoggedMessages();
    std::printf("after %d spins, in the lobby: resident %.1f MiB, heap %.1f MiB\n", spins, residentMiB(),
        mallinfo2().uordblks / 1048576.0);
    EXPECT_EQ(caughtFaults(), 0) << firstCaughtFault();
}

} // namespace

} // namespace casino
