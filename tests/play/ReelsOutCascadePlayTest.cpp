#include "games/baldrun01/Baldrun01.h"
#include "games/baldrun01/Baldrun01FreeSpins.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "tests/support/MachineVisitTest.h"
#include "ui/WidgetExt.h"

namespace casino {
namespace {

/// The cascade machine that carries its reels out before its bonus, played as a player would.
class ReelsOutCascadePlayTest : public MachineVisitTest {};

TEST_F(ReelsOutCascadePlayTest, ThePanelSlidesAwayAndTheReelsGoOutBeforeTheFreeSpinsAndThePanelComesBack)
{
    enter("baldrun01");
    const Ref<Baldrun01> game = SlotBaseGame::instance()->sceneObject()->component<Baldrun01>();
    ASSERT_TRUE(game && game->reelsOutAnimation.targetAnimator);
    const Ref<Transform> wings = SpinPanel::instance()->wingsBackground();
    if (wings) {
        const float ratio = wings->localScale().y / WidgetExt::effectiveScreenHeight();
        EXPECT_NEAR(game->spinPanelSlideTime(), Baldrun01::SPIN_PANEL_SLIDE_TIME * ratio, 1e-5);
    }
    server.force("baldrun01", "free_spins");
    tap("Go/Spin");
    const Ref<Animator> snow = game->reelsOutAnimation.targetAnimator;
    waitFor("the reels going out", [&] { return snow->isInState("reels_out"); }, 60);
    seconds(0.5);
    screenshotBothShapes("reels_out_baldrun01");
    waitFor("the reels gone", [&] { return !snow->isInState("reels_out"); }, 10);
    const auto spinning = [] {
        const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
        return freeSpins && freeSpins->engine && freeSpins->engine->state == SlotEngine::EState::Spinning;
    };
    EXPECT_FALSE(spinning()) << "the free spins begin only once the reels are out";
    waitFor("the first free spin", spinning, 60);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(ReelsOutCascadePlayTest, SpinsWonInTheFreeSpinsShowTheirNumberAndAreAddedAfterTheirAward)
{
    const Ref<Baldrun01FreeSpins> game = spinIntoFreeSpins<Baldrun01FreeSpins>("baldrun01", "free_spins");
    ASSERT_TRUE(game);
    waitFor("the first free spin", [&] { return game->numberOfFreespinsRemaining() > 0; }, 60);
    ASSERT_TRUE(game->amountTextLabel);

    // Without pauses or an animation the spins are added at once, and the pause after them still runs.
    const int before = game->numberOfFreespinsRemaining();
    game->preAwardPause = 0;
    game->postAwardPause = 0.5f;
    game->freespinAwardAnimation.targetAnimator = nullptr;
    const double start = Time::gameTime();
    const auto award = game->StartCoroutine(game->showUpdatedSpins(4));
    frames(1);
    EXPECT_EQ(game->numberOfFreespinsRemaining(), before + 4);
    EXPECT_EQ(game->amountTextLabel->text(), "4");
    waitFor("the pause after", [&] { return award->isFinished(); }, 5);
    EXPECT_NEAR(Time::gameTime() - start, 0.5, 0.05);
    game->setNumberOfFreespinsRemaining(before);
    waitUntilIdle();
}

// The spin that wins more spins does not wait for their award, so the run must: else a last spin that won more found
// none left, and the stand-in's count and the game's parted.
TEST_F(ReelsOutCascadePlayTest, NoFreeSpinStartsWhileAnAwardOfSpinsPlays)
{
    const Ref<Baldrun01FreeSpins> game = spinIntoFreeSpins<Baldrun01FreeSpins>("baldrun01", "free_spins");
    ASSERT_TRUE(game);
    waitFor(
        "the first free spin", [&] { return game->engine && game->engine->state == SlotEngine::EState::Spinning; }, 60);
    ASSERT_TRUE(game->freespinAwardAnimation.targetAnimator);
    // Long enough that the spin ends while it plays.
    game->preAwardPause = 8;
    const int before = game->numberOfFreespinsRemaining();
    const auto award = game->StartCoroutine(game->showUpdatedSpins(4));
    int fewest = before;
    waitFor(
        "the award",
        [&] {
            fewest = std::min(fewest, game->numberOfFreespinsRemaining());
            return award->isFinished();
        },
        30);
    EXPECT_EQ(fewest, before) << "a spin was taken before the award added its spins";
    EXPECT_GE(game->numberOfFreespinsRemaining(), before + 3);
    game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() - 4);
    waitUntilIdle();
}

} // namespace
} // namespace casino
