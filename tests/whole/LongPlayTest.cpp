#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "tests/support/WholeGameTest.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASINO_ADDRESS_SANITIZER 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include <algorithm>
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

/// The spins one process plays, numbered as in the whole run.
struct SpinRange {
    int first = 1;
    int last = 0;
};

/// The whole run, or the part of it that CASINO_LONG_PLAY_SHARD ("k/n", k from 1) gives this process: the run's
/// visits dealt out in n runs of neighbours, so that n processes side by side play the same spins on the same machines,
/// with the same bonuses and big wins forced at the same spin numbers, as one process would. CASINO_LONG_PLAY_FIRST
/// starts the run at a later spin instead.
SpinRange spinsToPlay(int spins)
{
    SpinRange range{1, spins};
    if (const char* first = std::getenv("CASINO_LONG_PLAY_FIRST"))
        range.first = std::max(1, std::atoi(first));
    int shard = 0;
    int shards = 0;
    if (const char* asked = std::getenv("CASINO_LONG_PLAY_SHARD");
        asked && std::sscanf(asked, "%d/%d", &shard, &shards) == 2 && shards > 0 && shard >= 1 && shard <= shards) {
        const int visits = (spins + spinsPerVisit - 1) / spinsPerVisit;
        const auto firstVisitOf = [&](int k) { return visits / shards * (k - 1) + std::min(k - 1, visits % shards); };
        range.first = firstVisitOf(shard) * spinsPerVisit + 1;
        range.last = std::min(spins, firstVisitOf(shard + 1) * spinsPerVisit);
    }
    return range;
}

/// A line of /proc/self/status that gives a size in KiB, in MiB.
double statusMiB(std::string_view field)
{
    for (const std::string& line : split(Files::read("/proc/self/status").value_or(""), '\n')) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::atof(line.c_str() + field.size() + 1) / 1024;
    }
    return 0;
}

/// The resident size, then how much of it is the heaps and stacks and how much the program's code and other mapped
/// files, which grows with each machine whose code runs for the first time and which the system can always reclaim.
std::string residentSizes()
{
    return formatText("resident {0:F1} MiB (anonymous {1:F1}, files {2:F1})", statusMiB("VmRSS"), statusMiB("RssAnon"),
        statusMiB("RssFile"));
}

/// The small blocks in use; under the address sanitizer, whose allocator the C library's figures do not see, all that
/// is in use.
double heapMiB()
{
#if defined(CASINO_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes() / 1048576.0;
#else
    return mallinfo2().uordblks / 1048576.0;
#endif
}

bool hasBonus(const std::string& key)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    return record && !record->get("bonuses").items().empty();
}

class LongPlayTest : public WholeGameTest {};

/// A player who spins for hours, over every machine in turn, with bonuses and big wins, while the game's resident
/// memory is written every thousand spins. `./check fuzz` plays 20,000 spins; CASINO_LONG_PLAY_SPINS sets the count,
/// and CASINO_LONG_PLAY_SHARD or CASINO_LONG_PLAY_FIRST which of them this process plays.
TEST_F(LongPlayTest, SpinsOverEveryMachineWithBonusesAndBigWins)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
    startToLobby();
    server.setCredits(1'000'000'000'000);
    restartEngine();
    startToLobby();
    frameSeconds = 1.0 / 20;
    // What the stand-in notes for tests would be counted with the game's memory.
    server.keepJournal(0);

    const List<std::string> machines = server.machineKeys();
    const SpinRange range = spinsToPlay(spinsAsked());
    std::printf("spins %d to %d\n", range.first, range.last);
    std::printf("spin %d: %s, heap %.1f MiB\n", range.first - 1, residentSizes().c_str(), heapMiB());
    for (int spin = range.first; spin <= range.last && !HasFailure(); ++spin) {
        const std::string& key = machines[((spin - 1) / spinsPerVisit) % machines.count()];
        if ((spin - 1) % spinsPerVisit == 0 || spin == range.first) {
            if (spin > range.first)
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
            std::printf("spin %d: %s, heap %.1f MiB\n", spin, residentSizes().c_str(), heapMiB());
            std::fflush(stdout);
        }
    }
    returnToLobby();
    forgetLoggedMessages();
    std::printf("after spin %d, in the lobby: %s, heap %.1f MiB\n", range.last, residentSizes().c_str(), heapMiB());
    EXPECT_EQ(caughtFaults(), 0) << firstCaughtFault();
}

} // namespace

} // namespace casino
