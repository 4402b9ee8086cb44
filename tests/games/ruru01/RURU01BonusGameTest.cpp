/*
 * Plays a climb through five floors of six spots and a final ring, with the won slice of each
 * level dealt by id. The fixture fills the pay table and loads the scene, and each test then picks
 * level by level, waiting for the doors to open before it taps. The running win is read both from
 * the label on the stage and from the presenter. The spots that were not picked matter too: they
 * take the level's remaining prizes in table order, and their colour depends on the prize that was
 * won.
 */
#include "games/ruru01/RURU01BonusGame.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "games/ruru01/RURU01BonusPick.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The store played on floors of the test's own: 100, 200 and 300 credits, a Win All of 600, a double and the
/// Closed sign, then a ring of 1,000 to 4,000.
class RURU01BonusGameTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("ruru01");
        // Ids 1 to 5 carry "continue" and lead to the next floor, while id 6 has neither credits
        // nor "continue" and ends the trip. The multiplier of 1 on id 5 adds the win once more, so
        // 200 becomes 400.
        const std::string floor = R"({"wins": [{"id": 1, "credits": 100, "continue": true},
            {"id": 2, "credits": 200, "continue": true}, {"id": 3, "credits": 300, "continue": true},
            {"id": 4, "credits": 600, "continue": true}, {"id": 5, "credits": 0, "multiplier": 1, "continue": true},
            {"id": 6, "credits": 0}]})";
        // No slice of the ring continues, so whichever is won is the last.
        const std::string ring = R"({"wins": [{"id": 1, "credits": 1000}, {"id": 2, "credits": 2000},
            {"id": 3, "credits": 3000}, {"id": 4, "credits": 4000}]})";
        // Five copies of the floor fill rounds 0 to 4 and the ring is round 5, the same numbers
        // that level() puts into the scene paths.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "store",
            "rounds": [)"
            + floor + "," + floor + "," + floor + "," + floor + "," + floor + "," + ring + "]}]}")});
    }

    void deal(const List<int>& winIds)
    {
        dealWheelInto<RURU01BonusGame>(spawnJson(R"({"extends": "machines/ruru01/challenge"})"), "store", winIds);
    }

    std::string level(int floor) const { return "Screen/Stage/Levels/Level" + std::to_string(floor); }
    Ref<SceneObject> item(int floor, int index) const
    {
        return screen->find(level(floor) + "/Items/Item" + std::to_string(index));
    }
    Ref<Label> text(int floor, int index) const
    {
        return screen->find(level(floor) + "/Spots/Spot" + std::to_string(index) + "/Text")->component<Label>();
    }
    void pick(int floor, int index)
    {
        // The doors open some time after a floor is reached, and a tap before canTap holds would
        // not count as a pick.
        waitFor("the doors to open", [&] { return canTap(item(floor, index)); });
        tap(item(floor, index));
    }
    std::string win() const { return screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(); }
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
};

TEST_F(RURU01BonusGameTest, ADoubleOfOneDoublesTheWinAndTheClosedSignEndsTheTripAfterTheOthersOpenGreyed)
{
    // Floor 0 wins 200, floor 1 doubles it to 400 and floor 2 shows the Closed sign, which keeps
    // the 400.
    deal({2, 5, 6});
    pick(0, 3);
    // Spot 5 is the last of the others to open, so its full alpha means that the whole floor is
    // shown.
    waitFor("the first floor's reveal", [&] { return text(0, 5)->alpha() == 1; });
    EXPECT_EQ(text(0, 3)->text(), shown(200));
    // With id 2 on spot 3, ids 1, 3, 4, 5 and 6 fall on spots 0, 1, 2, 4 and 5: 100, 300, the Win
    // All, the double and the Closed sign.
    EXPECT_EQ(text(0, 0)->text(), shown(100)) << "the others take the floor's other prizes in order";
    EXPECT_EQ(text(0, 0)->color(), EndReveal::GREY) << "after a plain prize the others are greyed";
    EXPECT_EQ(text(0, 1)->text(), shown(300));
    EXPECT_TRUE(screen->find(level(0) + "/Spots/Spot2/Win All(Clone)")) << "the Win All shows its icon";
    EXPECT_TRUE(screen->find(level(0) + "/Spots/Spot5/Closed(Clone)"));

    pick(1, 0);
    waitFor("the double's count", [&] { return win() == shown(400); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(400));
    screenshot("ruru01_double.png");

    pick(2, 5);
    // One in all: the Closed signs opened among the unpicked spots of floors 0 and 1 must not have
    // sounded it.
    EXPECT_EQ(timesHeard(RURU01BonusPick::CLOSED_SOUND), 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(400));
    EXPECT_TRUE(screen->find(level(2) + "/Spots/Spot5/Closed(Clone)"));
}

TEST_F(RURU01BonusGameTest, ATapDuringAFloorsRevealOpensTheRestAtOnceAndSilently)
{
    deal({2, 5, 6});
    pick(0, 3);
    waitFor("the first other prize", [&] { return timesHeard(RURU01BonusPick::REVEAL_OTHERS_SOUND) == 1; });
    // The tap lands on the win box rather than on a spot, so a tap away from the spots has to skip
    // the reveal too.
    tapAt(screenPointOf(screen->find("Screen/Stage/Win")));
    // Not waited for, the four prizes left would take 2 s.
    seconds(0.3f);
    EXPECT_EQ(text(0, 5)->alpha(), 1) << "the rest opened at once";
    EXPECT_EQ(timesHeard(RURU01BonusPick::REVEAL_OTHERS_SOUND), 1) << "and silently";
}

TEST_F(RURU01BonusGameTest, AWinAllShowsItsIconAndLeavesTheOthersBrightAndTheRingEndsTheClimb)
{
    // The Win All pays 600, four floors pay 100 each and the ring's third slice pays 3,000, which
    // makes 4,000 before the wager's scaling.
    deal({4, 1, 1, 1, 1, 3});
    pick(0, 0);
    waitFor("the first floor's reveal", [&] { return text(0, 5)->alpha() == 1; });
    EXPECT_EQ(text(0, 0)->text(), "");
    EXPECT_TRUE(screen->find(level(0) + "/Spots/Spot0/Win All(Clone)"));
    // Id 4 is on the picked spot 0, so the first of the others is id 1 with its 100 credits.
    EXPECT_EQ(text(0, 1)->text(), shown(100));
    EXPECT_NE(text(0, 1)->color(), EndReveal::GREY) << "a Win All shows the prizes that it pays bright";
    for (int floor = 1; floor < 5; ++floor)
        pick(floor, 1);
    waitFor("the ring", [&] { return screen->find(level(5))->isActive(); });
    EXPECT_TRUE(screen->find("Screen/Stage/RingTop")->isActive());
    EXPECT_FALSE(screen->find("Screen/Stage/Floors")->isActive());
    pick(5, 2);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(600 + 4 * 100 + 3000));
}

} // namespace
} // namespace casino
