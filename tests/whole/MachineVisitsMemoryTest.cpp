#include "app/loading/RecentGameData.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/base/DataNode.h"
#include "slots/data/SlotGameData.h"
#include "tests/support/MemoryTest.h"

#include <cstdio>

namespace casino {
namespace {

class MachineVisitsMemoryTest : public MemoryTest {
public:
    /// A losing spin on each machine.
    void visitAll(const List<std::string>& keys)
    {
        for (const std::string& key : keys) {
            spinALossOn(key);
            exchangeBatch();
            EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits()) << key;
            returnToLobby();
        }
        forgetLoggedMessages();
    }
};

/// However many machines a player tries, the game keeps the data of the last few only. Each round of visits ends on
/// the same few machines, so that the game and the stand-in hold the same ones at both measures: six more machines
/// tried leave the heap where six others left it, and a machine let go plays again on its next visit.
TEST_F(MachineVisitsMemoryTest, TheHeapDoesNotGrowWithTheMachinesTriedAndThoseLetGoPlayAgain)
{
    startToLobby();
    frameSeconds = 1.0 / 20;
    const List<std::string> machines = server.machineKeys();
    ASSERT_GE(machines.count(), 16);
    const auto slice = [&](int from, int count) {
        return List<std::string>(machines.begin() + from, machines.begin() + from + count);
    };
    const List<std::string> lastVisited = slice(0, RecentGameData::keptGames);
    const List<std::string> first = slice(4, 6);
    const List<std::string> others = slice(10, 6);

    visitAll(first);
    visitAll(lastVisited);
    const double afterFirst = heapMiB();
    visitAll(others);
    visitAll(lastVisited);
    const double afterOthers = heapMiB();
    std::printf("heap after six machines %.2f MiB, after six others %.2f MiB\n", afterFirst, afterOthers);

    for (const std::string& key : machines)
        EXPECT_EQ(static_cast<bool>(SlotGameData::find(key)), lastVisited.contains(key)) << key;
    // Each machine's data held on took 0.1 to 0.2 MiB.
    if (isHeapSeen)
        EXPECT_LT(afterOthers - afterFirst, 0.25);

    visitAll({first.front()});
}

} // namespace
} // namespace casino
