#include "core/data/Data.h"
#include "games/ted01/PartyTimeFreeSpins.h"
#include "platform/base/Log.h"
#include "platform/input/KeyCode.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "slots/engine/SlotEngine.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// Every line logged while it lives, information included.
class InfoLog : public Counted {
public:
    InfoLog() { LogOutput::addListener({this, &InfoLog::record}); }
    ~InfoLog() override { LogOutput::removeListener({this, &InfoLog::record}); }

    int count(const std::string& line) const { return std::ranges::count(lines, line); }

private:
    void record(LogLevel, const std::string& message) { lines.push_back(message); }

    List<std::string> lines;
};

/// The party bonus's free spins, played on the teddy machine's own free-spin scene: the bonus that holds them in the
/// game is still to come.
class PartyFreeSpinsPlayTest : public MachineVisitTest {
public:
    static Held<PartyTimeFreeSpins> game() { return FreeSpinGame::instance().as<PartyTimeFreeSpins>(); }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    void TearDown() override
    {
        Data::debugMode = false;
        MachineVisitTest::TearDown();
    }
};

TEST_F(PartyFreeSpinsPlayTest, TheFirstAndLastReelsAreWildEverySpinAndTheWildSoundsPlayOnTheSecondToTheFifth)
{
    DataNode record = *Resources::data("machines/ted01/machine");
    record["classes"]["free_spins"] = "PartyTimeFreeSpins";
    record["scenes"]["free_spins"] = DataNode::object();
    Resources::put("machines/ted01/machine", record);
    enter("ted01");
    InfoLog log;
    Data::debugMode = true;
    pressKey(KeyCode::G);
    takePortal("Root1/Pick Me");
    waitFor("the party's free spins", [] { return game() && game()->didInit; });
    EXPECT_EQ(game()->runningPayoutRollupValue, 0) << "nothing carried over";

    // Each spin as it starts: the sounds heard so far, and whether its reels 0 and 4 were wild at any time.
    List<int> soundsBySpin;
    List<bool> wildBySpin;
    const std::string bail = "We're below our threshold, time to bail.";
    for (int frame = 0; frame < 60 * 600 && game() && log.count(bail) == 0; ++frame) {
        if (game()->moveCounter > soundsBySpin.count()) {
            soundsBySpin.push_back(timesHeard(PartyTimeFreeSpins::WILD_MOVES_SOUND));
            wildBySpin.push_back(false);
        }
        if (!wildBySpin.empty() && game()->engine->wildReelIndexes == List<int>{0, 4})
            wildBySpin.back() = true;
        frames(1);
    }
    ASSERT_GE(soundsBySpin.count(), 6);
    EXPECT_EQ(soundsBySpin[0], 0) << "none on the first spin";
    EXPECT_EQ(soundsBySpin[1], 1);
    EXPECT_EQ(soundsBySpin[4], 4);
    EXPECT_EQ(timesHeard(PartyTimeFreeSpins::WILD_MOVES_SOUND), 4) << "none from the sixth";
    EXPECT_TRUE(std::ranges::all_of(wildBySpin, [](bool wild) { return wild; }));
    // The party bonus pays these spins with its own, so the balance is not compared here.
    EXPECT_EQ(log.count(bail), 0) << "the spins ran out without going below none";
    waitUntilIdle();
}

} // namespace
} // namespace casino
