/*
 * Checks sounds and timing on two machines by watching their game components while real spins run.
 * The hi01 test first plays two spins, then calls the symbol callback by hand with made-up
 * animators to fix the order in which symbols animate. The wendrith01 test forces the wheel bonus
 * and times the way from the end of the transition animation to the start of the bonus.
 */
#include "bonus/BonusGameManager.h"
#include "games/hi01/Hi01.h"
#include "games/wendrith01/Wendrith01.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The three-reel machines of mechanical reels: their hum, their wild's sound and the windmill's transition.
class MechanicalReelsPlayTest : public MachineVisitTest {
public:
    // Looks for the component on the current base game's object, so the machine must have been
    // entered first; the tests assert the result before using it.
    template <typename Game>
    static Ref<Game> machine()
    {
        return SlotBaseGame::instance()->sceneObject()->component<Game>();
    }

    /// An animator that shows the symbol of that name.
    Ref<SymbolAnimator> animatorOf(const std::string& name)
    {
        const Ref<SymbolAnimator> animator = spawn<SymbolAnimator>();
        animator->info = makeShared<SymbolInfo>();
        animator->info->name = name;
        return animator;
    }
};

TEST_F(MechanicalReelsPlayTest, EachSpinHumsUntilItsReelsStopAndOnlyAWildThatAnimatesFirstIsHeard)
{
    enter("hi01");
    const Ref<Hi01> game = machine<Hi01>();
    ASSERT_TRUE(game);
    // A second spin shows that the hum starts again after it has been stopped, and that the wild's
    // flag is clear once more.
    for (int spinNumber = 0; spinNumber < 2; ++spinNumber) {
        tap("Go/Spin");
        waitFor("the hum", [&] { return game->backgroundHum && game->backgroundHum->isPlaying(); });
        EXPECT_TRUE(Audio::isPlaying(Hi01::SPIN_START_SOUND));
        EXPECT_FALSE(game->playedWDAudio);
        waitFor("the stop", [&] { return game->engine->isStopped(); }, 60);
        frames(2);
        EXPECT_FALSE(game->backgroundHum->isPlaying()) << spinNumber;
        waitUntilIdle();
    }
    expectCreditsAgree();

    // The first symbol to animate decides: a plain one keeps the wild quiet for the rest of the spin.
    Audio::stopAll();
    // Lets the silence take effect, so that the checks below hear only what the callbacks start.
    frames(1);
    // Clearing the flag by hand stands in for the start of a new spin.
    game->playedWDAudio = false;
    game->SymbolAnimatingCallback(animatorOf("M1"));
    game->SymbolAnimatingCallback(animatorOf("W2"));
    frames(1);
    EXPECT_FALSE(Audio::isPlaying(MechanicalReelGame::W2_ANIMATING_SOUND));

    game->playedWDAudio = false;
    // A missing animator must not use up the spin's one decision: the flag stays clear, and the WD
    // after it is still heard.
    game->SymbolAnimatingCallback(nullptr);
    EXPECT_FALSE(game->playedWDAudio);
    game->SymbolAnimatingCallback(animatorOf("WD"));
    frames(1);
    EXPECT_TRUE(game->playedWDAudio);
    EXPECT_TRUE(Audio::isPlaying(MechanicalReelGame::W2_ANIMATING_SOUND));
}

TEST_F(MechanicalReelsPlayTest, TheWindmillShroudsTheReelsAndReachesItsWheelAbout4SecondsAfterItsTransition)
{
    enter("wendrith01");
    const Ref<Wendrith01> game = machine<Wendrith01>();
    // The waits below dereference both objects on every poll, so they must exist before the spin.
    ASSERT_TRUE(game && game->shroud && game->transitionEffect);
    server.force("wendrith01", "wendrith01_wheel");
    tap("Go/Spin");
    waitFor("the transition", [&] { return game->transitionEffect->isInState(Wendrith01::TRANSITION_ANIMATION); }, 60);
    EXPECT_TRUE(game->shroud->isActiveSelf());
    seconds(0.6);
    screenshotBothShapes("windmill_wendrith01_transition");
    waitFor("the end of the transition",
        [&] { return !game->transitionEffect->isInState(Wendrith01::TRANSITION_ANIMATION); });
    // Taken before the wait for the sound, which may last up to a second and belongs to the time
    // measured.
    const float ended = Time::gameTime();
    // The transition's first sound follows once the wait for the animation's length is over too.
    waitFor("the first sound", [] { return Audio::isPlaying(Wendrith01::TRANSITION_SOUND1); }, 1);
    waitFor("the wheel", [] { return BonusGameManager::isBonusGameActive(); }, 30);
    // The wheel must open between 3.95 and 4.65 seconds after the animation ended.
    EXPECT_NEAR(Time::gameTime() - ended, 4.3f, 0.35f);
    EXPECT_FALSE(game->shroud->isActiveSelf());
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
