/*
 * Checks small machine classes in two ways: static rules of the free spins classes are called
 * directly with plain values, and the rest is seen by playing machines through the fixture. The
 * played free spins share one path: spin into the bonus, wait for hasFreespinGameStarted, read the
 * game's state, then run until idle and compare credits. The fireworks test instead enters its
 * machine and replaces the timing of a component already in the scene.
 */
#include "bonus/BonusSpinPanel.h"
#include "games/gen04/GenFreeSpins.h"
#include "games/gen12/Gen12FreeSpins.h"
#include "games/gen18/Gen18.h"
#include "games/gen20/Gen20FreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

#include <sstream>

namespace casino {
namespace {

/// The machines whose classes each change one or two steps of their base.
class SmallMachineClassesPlayTest : public MachineVisitTest {};

TEST(GenFreeSpinsStart, OneBetIsWonBeforeTheFirstSpinExceptOnGen04)
{
    // The arguments match the next line's, so the machine key alone makes the difference between 0
    // and 500.
    EXPECT_EQ(GenFreeSpins::startingWinnings("gen04", 100, 1, 5), 0);
    // The last three arguments multiply: 100 * 1 * 5 = 500.
    EXPECT_EQ(GenFreeSpins::startingWinnings("jukebox01", 100, 1, 5), 500);
    // A missing last factor counts as 1, not 0, which leaves 100 * 3.
    EXPECT_EQ(GenFreeSpins::startingWinnings("jukebox01", 100, 3, std::nullopt), 300) << "no base game, no bet";
    EXPECT_EQ(GenFreeSpins::startingWinnings("jukebox01", 3'000'000'000, 2, 4), 24'000'000'000) << "in 64 bits";
}

TEST(Gen20FreeSpinsVariants, EachVariantHasItsMusicAndOnlyTheLaterTwoAskForWings)
{
    using Version = Gen20FreeSpins::Gen20FSVersion;
    EXPECT_STREQ(Gen20FreeSpins::musicKeyOf(Version::ARCHERY), "freespin");
    EXPECT_STREQ(Gen20FreeSpins::musicKeyOf(Version::CARAVAN), "freespin_2");
    EXPECT_STREQ(Gen20FreeSpins::musicKeyOf(Version::CASTLE), "freespin_3");
    // 0 asks for no wings; the other two numbers match the suffix of their variant's music key.
    EXPECT_EQ(Gen20FreeSpins::wingVariantOf(Version::ARCHERY), 0);
    EXPECT_EQ(Gen20FreeSpins::wingVariantOf(Version::CARAVAN), 2);
    EXPECT_EQ(Gen20FreeSpins::wingVariantOf(Version::CASTLE), 3);
}

TEST_F(SmallMachineClassesPlayTest, FreeSpinsThatBeginOneBetUpShowItAndArePaidItByTheServer)
{
    const Ref<GenFreeSpins> game = spinIntoFreeSpins<GenFreeSpins>("jukebox01", "jukebox01_freespin");
    ASSERT_TRUE(game);
    waitFor("the start", [&] { return game->hasFreespinGameStarted; });
    const int64_t bet = game->slotGameData->baseWager * SlotBaseGame::instance()->multiplier();
    // The running total already holds one bet at the start, and the panel must show that same
    // amount.
    EXPECT_EQ(game->runningPayoutRollupValue, bet);
    EXPECT_EQ(BonusSpinPanel::instance()->winningsAmountLabel->text(), CreditsEconomy::convertCredits(bet));
    screenshotBothShapes("jukebox01_free_spins");
    waitUntilIdle();
    // An opening bet shown here but not paid by the server would leave the two balances apart.
    expectCreditsAgree();
}

TEST_F(SmallMachineClassesPlayTest, Gen04sFreeSpinsBeginAtNothing)
{
    const Ref<GenFreeSpins> game = spinIntoFreeSpins<GenFreeSpins>("gen04", "gen04_freespin");
    ASSERT_TRUE(game);
    waitFor("the start", [&] { return game->hasFreespinGameStarted; });
    EXPECT_EQ(game->runningPayoutRollupValue, 0);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(SmallMachineClassesPlayTest, TheSlidingFreeSpinsComeInThroughTheTransition)
{
    const Ref<Gen12FreeSpins> game = spinIntoFreeSpins<Gen12FreeSpins>("gen12", "gen12_freespin");
    ASSERT_TRUE(game);
    waitFor("the start", [&] { return game->hasFreespinGameStarted; });
    EXPECT_TRUE(game->cameFromTransition);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(SmallMachineClassesPlayTest, FireworksOfEqualBoundsGoOffAtAFixedIntervalAndWithoutObjectsNothingShows)
{
    enter("gen18");
    const Ref<Gen18> game = SlotBaseGame::instance()->sceneObject()->component<Gen18>();
    ASSERT_TRUE(game && game->ambientFireWork1 && game->ambientFireWork2 && game->ambientFireWork3);
    const Ref<SceneObject> firework = game->ambientFireWork1;
    game->FIREWORK_DURATION = 0.5f;
    // Equal bounds leave no random spread: 1 second of waiting plus the 0.5 second show makes 1.5
    // seconds from one appearance to the next.
    game->ambientFireWork1Controller.emplace(
        1, 1, CoroutineRepeater::CoroutineCallback{game, &Gen18::ambientFireWorkCallback1});
    game->ambientFireWork2 = {};
    game->ambientFireWork3 = {};
    log.take();
    List<float> shows;
    bool wasShown = firework->isActiveSelf();
    const float start = Time::gameTime();
    waitFor("four shows", [&] {
        // Only the change from hidden to shown counts, so a firework lit over many frames is one
        // show, and one already lit at the start is none.
        if (firework->isActiveSelf() && !wasShown)
            shows.push_back(Time::gameTime() - start);
        wasShown = firework->isActiveSelf();
        return shows.count() == 4;
    });
    // Four shows give three gaps, and the later two are held against the first. The delay before
    // the first show is left out, as it is no full cycle.
    for (int index = 2; index < shows.count(); ++index)
        EXPECT_NEAR(shows[index] - shows[index - 1], shows[1] - shows[0], 0.05f);
    EXPECT_NEAR(shows[1] - shows[0], 1.5f, 0.1f) << "the wait, then the show";
    waitFor("a show", [&] { return firework->isActiveSelf(); });
    frames(10);
    screenshotBothShapes("gen18_fireworks");
}

} // namespace
} // namespace casino
