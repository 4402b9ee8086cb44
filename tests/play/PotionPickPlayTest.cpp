/*
 * Plays gravenna04's free spins from a forced bonus through the pick of four potions to the spins
 * that follow. openPick brings the game to the moment the potions are on screen. The tests then
 * read the running free spin game through game() and compare the state of single potion animators
 * at set times after a tap, so the waits between the checks are part of what is tested. Each test
 * ends by checking the credits once the machine is idle.
 */
#include "games/gravenna04/Gravenna04FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The apothecary's free spins, which open with a pick of potions, each one an animator that plays what it shows.
class PotionPickPlayTest : public MachineVisitTest {
public:
    static Held<Gravenna04FreeSpins> game() { return FreeSpinGame::instance().as<Gravenna04FreeSpins>(); }

    // Dereferences game(), so ask only while the free spins exist, which holds once openPick has
    // returned.
    static bool potionIn(int potion, const std::string& state)
    {
        return game()->pickAnimators[potion]->isInState(state);
    }

    void openPick(const std::string& bonus)
    {
        enter("gravenna04");
        tap("Bet Up");
        server.force("gravenna04", bonus);
        tap("Go/Spin");
        // The wait starts before the free spins exist, so game() is tested first and guards the
        // read of didInit.
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick/Potion0"); });
    }
};

TEST_F(PotionPickPlayTest, ThePickedPotionBrewsTheNamedMajorAndTheOthersTheRestGreyedHalfASecondApart)
{
    openPick("gravenna04_gifting_M1");
    EXPECT_EQ(game()->revealSpriteIndex, 0);
    EXPECT_EQ(game()->buttonSelections.count(), 4) << "the potions' buttons come from their animators";
    EXPECT_TRUE(game()->bannerAnimator->isInState("label 1"));
    seconds(1.5);
    screenshot("potion_pick.png");

    tap("Pick/Potion2");
    // Two frames let the first tap register before the second, so pickIndex has to stay at 2.
    frames(2);
    tap("Pick/Potion0");
    EXPECT_EQ(game()->pickIndex, 2);
    EXPECT_TRUE(potionIn(2, "reveal1"));
    EXPECT_TRUE(potionIn(0, "idle")) << "a second tap opens nothing";

    // The picked potion's reveal, half a second, then one grey reveal every half second, left to right.
    const std::pair<int, const char*> others[] = {{0, "reveal2_gray"}, {1, "reveal3_gray"}, {3, "reveal4_gray"}};
    waitFor("the first grey reveal", [] { return potionIn(0, "reveal2_gray"); });
    EXPECT_TRUE(potionIn(1, "idle"));
    seconds(0.3);
    EXPECT_TRUE(potionIn(1, "idle"));
    // 0.3 and 0.3 make 0.6 seconds since the first grey reveal, just past the half second. The
    // next 0.5 makes 1.1, past the third reveal.
    seconds(0.3);
    EXPECT_TRUE(potionIn(1, "reveal3_gray"));
    seconds(0.5);
    for (const auto& [potion, state] : others)
        EXPECT_TRUE(potionIn(potion, state)) << potion;
    EXPECT_TRUE(potionIn(2, "reveal1"));
    screenshot("potion_pick_revealed.png");

    waitFor("the free spins", [] { return game()->hasFreespinGameStarted; });
    EXPECT_FALSE(isShown("Pick"));
    EXPECT_TRUE(isShown("Banner Stage/Banner/Label1"));
    EXPECT_TRUE(game()->bannerAnimator->isInState("banner1"));
    seconds(1);
    screenshot("potion_pick_spins.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(PotionPickPlayTest, ATapBeforeTheInputDelayIsIgnoredAndTheLastMajorLeavesTheFirstThreeGrey)
{
    openPick("gravenna04_gifting_M4");
    tap("Pick/Potion0");
    frames(2);
    EXPECT_EQ(game()->pickIndex, -1) << "too early";
    seconds(1);
    tap("Pick/Potion0");
    // Potion 3 is the last of the others, so once it shows its reveal the two before it have
    // theirs.
    waitFor("the last grey reveal", [] { return potionIn(3, "reveal3_gray"); });
    EXPECT_TRUE(potionIn(0, "reveal4"));
    EXPECT_TRUE(potionIn(1, "reveal1_gray"));
    EXPECT_TRUE(potionIn(2, "reveal2_gray"));
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
