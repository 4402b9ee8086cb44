/*
 * Plays the fishing hole through four rounds of fixed results and checks the fish, the line, the
 * values, the payments and the sounds against the clock. After a tap the fish swims to the hook,
 * where its value appears about a second later. It then fights its way to the surface, where the
 * count of the win starts, and is flung up out of the water before the other places show their
 * results. Most checks are timed between two of these steps, so a change to the game's timing
 * moves them.
 */
#include "games/gen02/Gen02Fishing.h"
#include "bonus/outcomes/CorePickData.h"
#include "games/gen02/FishingLine.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The fishing hole played on four rounds of the test's own, each of four results worth 100 to 400 at the lowest bet.
class Gen02FishingTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("gen02");
        const std::string round = R"({"wins": [{"id": 1, "credits": 100}, {"id": 2, "credits": 200},
            {"id": 3, "credits": 300}, {"id": 4, "credits": 400}]})";
        addWheelPayTable("fish", round, 4);
    }

    // Takes one win id for each round, in order. Ids 1 to 4 are worth 100 to 400.
    void deal(const List<int>& winIds)
    {
        dealWheelInto<Gen02Fishing>(spawnJson(R"({"extends": "machines/gen02/challenge"})"), "fish", winIds);
    }

    Ref<SceneObject> fish(int round, int index) const
    {
        return screen->find(
            "Screen/Stage/Rounds/Round" + std::to_string(round) + "/Lane" + std::to_string(index) + "/Fish");
    }
    // These labels are shared by the rounds, unlike the fish, whose path starts with their round.
    Ref<Label> value(int index) const
    {
        return screen->find("Screen/Stage/Values/Value" + std::to_string(index))->component<Label>();
    }
    Ref<Label> catchText() const { return screen->find("Screen/Stage/Catch")->component<Label>(); }
    float turnOf(const Ref<SceneObject>& object) const { return object->transform()->localEulerAngles().z; }
    void pick(int round, int index)
    {
        // A fish takes a tap once it has swum in and the round before is over, so picks can follow
        // one another without further waits.
        waitFor("the fish to swim in", [&] { return canTap(fish(round, index)); });
        tap(fish(round, index));
    }
    static std::string won(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
};

TEST_F(Gen02FishingTest, AHookedFishShowsItsValueAtTheHookAndItsWinCountsFromTheSurface)
{
    // The first round is worth 300, which leaves 100, 200 and 400 for places 0, 2 and 3 when place
    // 1 is picked.
    deal({3, 1, 4, 2});
    pick(0, 1);
    seconds(0.9);
    EXPECT_FALSE(value(1)->isEnabled()) << "the fish is still swimming to the hook";
    // Now 1.05 s after the pick, just past the moment of hooking.
    seconds(0.15);
    EXPECT_TRUE(value(1)->isEnabled());
    EXPECT_EQ(value(1)->text(), won(300));
    EXPECT_FALSE(catchText()->isEnabled()) << "the count starts at the surface";
    // At 1.75 s the fish has reached the surface, at y 235. Rounding its height forgives a
    // fraction of a unit.
    seconds(0.7);
    EXPECT_TRUE(catchText()->isEnabled());
    EXPECT_EQ(std::lround(fish(0, 1)->transform()->localPosition().y), 235);
    screenshot("gen02_fight.png");
    // Place 3 is the last of the others to open, so the remaining values can be read once it
    // shows.
    waitFor("the others' values", [&] { return value(3)->isEnabled(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(300));
    EXPECT_EQ(value(0)->text(), CreditsEconomy::convertCredits(100));
    EXPECT_EQ(value(2)->text(), CreditsEconomy::convertCredits(200));
    EXPECT_EQ(value(3)->text(), CreditsEconomy::convertCredits(400));

    pick(1, 2);
    pick(2, 0);
    pick(3, 3);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(300 + 100 + 400 + 200));
    EXPECT_EQ(timesHeard(Gen02Fishing::SPLASH_OUT), 4);
    // Four tugs for each of the four fish.
    EXPECT_EQ(timesHeard(Gen02Fishing::TUG), 16);
    EXPECT_EQ(timesHeard("fishing_bg_level4"), 1);
}

TEST_F(Gen02FishingTest, AFishTurnsOneWayAtEvenPlacesAndTheOtherAtOddOnes)
{
    deal({1, 1, 1, 1});
    for (int round = 0; round < 4; ++round) {
        // Steps through the places so that each is tried once, two even and two odd, in a single
        // game.
        const int place = (round * 3 + 1) % 4; // 1, 0, 3, 2
        pick(round, place);
        seconds(1.15);
        // Read after the fish is hooked and before it surfaces. An angle may come back as 270,
        // which the remainder turns into -90.
        EXPECT_NEAR(std::remainder(turnOf(fish(round, place)), 360.0f), place % 2 == 0 ? 90 : -90, 1e-3)
            << "at place " << place;
    }
}

TEST_F(Gen02FishingTest, TheLineHangsItsHookBelowTheRodUntilAFishIsHookedAndFollowsItToTheSurface)
{
    deal({1, 1, 1, 1});
    // The line is followed through its own state, the fish it holds, its hook and reeledIn, as
    // well as by position.
    const Ref<FishingLine> line = screen->componentInChildren<FishingLine>();
    const Ref<Transform> hook = line->hook->transform();
    frames(2);
    // World positions are compared, so the check holds whatever parents the hook and the rod's
    // anchor have.
    EXPECT_NEAR(hook->position().x, line->rodAnchor->position().x, 1e-4);
    EXPECT_LT(hook->position().y, line->rodAnchor->position().y) << "an empty hook hangs in the water";
    pick(0, 0);
    seconds(1.05);
    EXPECT_EQ(line->fish(), fish(0, 0));
    EXPECT_FALSE(line->hook->isActive()) << "the fish has the hook";
    seconds(0.7);
    EXPECT_FALSE(line->reeledIn) << "at the surface the fish is still below the reeled-in height";
    // By 2.95 s the fish has been flung off. The line has let it go, shows its hook again and
    // holds it right at the rod's anchor, where before the pick it hung below.
    seconds(1.2);
    EXPECT_TRUE(line->hook->isActive());
    EXPECT_TRUE(line->reeledIn) << "flung up past it";
    EXPECT_NEAR(hook->position().x, line->rodAnchor->position().x, 1e-4);
    EXPECT_NEAR(hook->position().y, line->rodAnchor->position().y, 1e-4);
}

} // namespace
} // namespace casino
