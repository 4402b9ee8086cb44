/*
 * Checks when the raised chances for mystery gifts and big slices apply, and how a gift leaves the
 * queue of outcomes. The chances depend on live data, on the session's clock and on a static list
 * of machines, so the fixture starts a session at a fixed time and empties that list afterwards.
 */
#include "store/mysterygift/MysteryGift.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "lobby/data/LobbyGame.h"
#include "services/experiments/ExperimentManager.h"
#include "tests/support/SceneTest.h"

using namespace casino;

namespace {

constexpr int start = 1'800'000'000;

class MysteryGiftTest : public SceneTest {
protected:
    // The session starts before any window is built, so the windows can be laid around a known
    // time.
    MysteryGiftTest() { GameTimer::startSession(start); }
    ~MysteryGiftTest() override { LobbyGame::pinnedMysteryGiftGames = {}; }

    // Puts both windows from 10 seconds before the start to 100 seconds after it, so that the
    // switches alone make the difference at first. The data has to be set before init(), which
    // builds the ranges from it.
    static void live(bool mysteryGift, bool bigSlice)
    {
        const std::string from = std::to_string(start - 10);
        const std::string to = std::to_string(start + 100);
        Data::setLiveData(JSON::parse(R"({"INCREASE_MYSTERY_GIFT_CHANCE_START_TIMESTAMP": )" + from
            + R"(, "INCREASE_MYSTERY_GIFT_CHANCE_END_TIMESTAMP": )" + to + R"(, "INCREASE_MYSTERY_GIFT_ENABLED": )"
            + (mysteryGift ? "true" : "false") + R"(, "INCREASE_BIG_SLICE_CHANCE_START_TIMESTAMP": )" + from
            + R"(, "INCREASE_BIG_SLICE_CHANCE_END_TIMESTAMP": )" + to + R"(, "INCREASE_BIG_SLICE_ENABLED": )"
            + (bigSlice ? "true" : "false") + "}"));
        MysteryGift::init();
    }
};

} // namespace

TEST_F(MysteryGiftTest, TheChanceWindowsNeedTheirSwitchAMachineAndTheirTime)
{
    EXPECT_FALSE(MysteryGift::isIncreasedMysteryGiftChance());
    ExperimentManager::populateIrka(JSON::parse(R"({"big_slice_increase_chance": {"enabled": true}})"));
    live(true, true);
    EXPECT_FALSE(MysteryGift::isIncreasedMysteryGiftChance()) << "No machine takes part.";
    EXPECT_FALSE(MysteryGift::isIncreasedBigSliceChance());

    // One machine in the pinned list is enough for both chances.
    LobbyGame::pinnedMysteryGiftGames = {makeShared<LobbyGame>()};
    EXPECT_TRUE(MysteryGift::isIncreasedMysteryGiftChance());
    EXPECT_TRUE(MysteryGift::isIncreasedBigSliceChance());

    live(false, true);
    EXPECT_FALSE(MysteryGift::isIncreasedMysteryGiftChance());
    // Moves the clock to the end of the window. The big slice is checked because its switch is
    // still on, so only the time can make it false.
    clock.advance(100);
    EXPECT_FALSE(MysteryGift::isIncreasedBigSliceChance()) << "The window has ended.";
}

TEST_F(MysteryGiftTest, AGiftLeavesTheQueueEvenWithoutADialogToShowIt)
{
    const List<Shared<JSON>> gifts = {JSON::parse(R"({"id": 1})"), JSON::parse(R"({"id": 2})")};
    MysteryGift::outcomes = gifts;
    // The gift is removed by the call itself, whether or not a dialog opens, so it cannot block
    // the one behind it.
    MysteryGift::showGift(gifts[0]);
    EXPECT_EQ(MysteryGift::outcomes, List<Shared<JSON>>{gifts[1]});

    MysteryGift::resetStaticClassData();
    EXPECT_TRUE(MysteryGift::outcomes.empty());
    EXPECT_FALSE(MysteryGift::increasedMysteryGiftChanceRange);
}
