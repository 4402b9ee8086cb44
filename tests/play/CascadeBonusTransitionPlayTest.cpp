/*
 * Checks how the gen09 and osa06 machines clear the screen for a bonus and restore it behind the
 * bonus game. Some tests force a bonus and follow a real spin through the transition; others start
 * a machine's routine by itself and measure how long it takes in game time. The fixture reads the
 * state both kinds share: the cascade's visible symbols, the top bar's position, the background
 * slider and the list of played sounds. A routine run outside a spin has no bonus game after it to
 * restore the screen, so those tests put back by hand what it moved or hid.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "bonus/ChallengeGame.h"
#include "games/gen09/Gen09.h"
#include "games/gen09/Gen09FreeSpins.h"
#include "games/osa06/Osa06.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/BonusScreenSlides.h"
#include "tests/support/MachineVisitTest.h"
#include "ui/WidgetExt.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace casino {
namespace {

/// The cascade machines whose bonuses clear the screen on the way in and put it back behind the bonus game.
class CascadeBonusTransitionPlayTest : public MachineVisitTest {
public:
    // The machine's own class sits as a component on the base game's scene object, so this can be
    // asked only after the machine has been entered.
    template <class Game>
    static Ref<Game> baseGame()
    {
        return SlotBaseGame::instance()->sceneObject()->component<Game>();
    }

    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    /// Whether every symbol that the cascade shows has its own look in view.
    template <class Game>
    static bool symbolsShow(const Ref<Game>& game, bool shown)
    {
        // Cells without a symbol or an animator are passed over. Asking for true and asking for
        // false are not opposites: with one symbol hidden and the rest in view, both answers are
        // false.
        for (const auto& reel : game->visibleSymbolClone) {
            for (const Shared<SlotSymbol>& symbol : reel) {
                if (symbol && symbol->animator() && symbol->animator()->sceneObject()->isActiveSelf() != shown)
                    return false;
            }
        }
        return true;
    }

    /// Played by itself, outside a spin, the way in shows the wings with no bonus behind them, which they tell of.
    void expectOnlyTheWingsAskForTheirBonus()
    {
        // Reads what was logged line by line. A line about anything else fails the test, while an
        // empty log passes.
        std::istringstream told(log.take());
        for (std::string line; std::getline(told, line);)
            EXPECT_TRUE(line.find("Wings should have a challenge game instance") != std::string::npos) << line;
    }

    static bool topBarHome() { return Overlay::instance()->top->transform()->localPosition() == Vec3::zero(); }

    /// Runs frames until the routine ends, and gives the seconds that it took.
    float secondsUntilDone(const Shared<RuxoCoroutine>& routine)
    {
        // Measured on the game's clock, which is the one the expected slide times are compared
        // with.
        const float start = Time::gameTime();
        waitFor("the routine's end", [&] { return routine->isFinished(); });
        return Time::gameTime() - start;
    }

    /// The game time at which each of the names was first heard from now on, while the condition holds.
    /// Sounds heard in the frame in which the condition first held count from that frame.
    std::map<std::string, float> whenHeard(const List<std::string>& names, size_t before, const Delegate<bool()>& until)
    {
        std::map<std::string, float> heard;
        const float start = Time::gameTime();
        waitFor("the sounds", [&] {
            // The scan starts again from `before` at each check, and the `contains` test keeps the
            // earliest time for a name that is heard twice.
            const auto& played = Sounds::instance().played();
            for (size_t index = before; index < played.size(); ++index) {
                if (std::ranges::count(names, played[index]) && !heard.contains(played[index]))
                    heard[played[index]] = Time::gameTime() - start;
            }
            // Asked after the scan, so that a sound heard in the last frame still gets its time.
            return until();
        });
        return heard;
    }
};

TEST(BonusScreenSlides, ThePanelTakesTheFullTwoSecondsWithoutWingsAndTheirShareOfTheScreenWithThem)
{
    // An empty Transform stands for a panel without wings.
    EXPECT_FLOAT_EQ(BonusScreenSlides::spinPanelSlideTime(Ref<Transform>()), 2.0f);
}

TEST_F(CascadeBonusTransitionPlayTest, TheWheelClearsTheScreenAndTheGamePutsItBackBehindTheWheel)
{
    enter("gen09");
    const Ref<Gen09> game = baseGame<Gen09>();
    ASSERT_TRUE(game && game->backgroundSlider && game->backgroundScript);
    // The two seconds are scaled by the wings' height against the screen's: wings half as high as
    // the effective screen give 2.0 * 0.5, or one second.
    if (const Ref<Transform> wings = SpinPanel::instance()->wingsBackground()) {
        EXPECT_FLOAT_EQ(
            BonusScreenSlides::spinPanelSlideTime(), 2.0f * wings->localScale().y / WidgetExt::effectiveScreenHeight());
    }

    server.force("gen09", "gen09_wheel");
    tap("Go/Spin");
    // Ends as soon as one symbol is hidden. The next check wants all of them hidden, so they have
    // to leave together and not one by one.
    waitFor("the symbols to leave", [&] { return !symbolsShow(game, true); }, 120);
    EXPECT_TRUE(symbolsShow(game, false));
    EXPECT_TRUE(BonusGameManager::instance()->wings->sceneObject()->isActiveSelf()) << "the wings show for the wheel";
    // The exact comparison waits for the slide to land on its end value, not just to come near it.
    waitFor("the background's slide",
        [&] { return game->backgroundSlider->transform()->localPosition().y == Gen09::BG_SLIDE_Y_DISTANCE; });
    EXPECT_FALSE(topBarHome());
    screenshotBothShapes("gen09_wheel_transition");

    waitFor("the wheel", [] { return BonusGameManager::isBonusGameActive(); }, 60);
    // Gives the machine two frames to restore itself after the wheel becomes active.
    frames(2);
    EXPECT_EQ(game->backgroundSlider->transform()->localPosition(), Vec3::zero());
    EXPECT_TRUE(symbolsShow(game, true)) << "whole behind the wheel";
    EXPECT_TRUE(topBarHome());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(
    CascadeBonusTransitionPlayTest, WithoutABackgroundSliderTheWheelsWayInEndsAfterTheTopBarAndTheWayBackStillRestores)
{
    enter("gen09");
    const Ref<Gen09> game = baseGame<Gen09>();
    // Emptied on the live game, so both the routine started below and the later real spin go
    // without the slider.
    game->backgroundSlider = {};
    const float seconds = secondsUntilDone(game->StartCoroutine(game->doWheelTransition()));
    expectOnlyTheWingsAskForTheirBonus();
    EXPECT_NEAR(seconds, BonusScreenSlides::TOP_BAR_SLIDE_TIME, 0.05f) << "no panel slide, no two-second wait";
    EXPECT_TRUE(symbolsShow(game, false));
    // No bonus game follows the bare routine, so the panels and symbols are put back here;
    // otherwise the real spin would start with its symbols hidden.
    BonusScreenSlides::restorePanelPositions();
    BonusScreenSlides::setAnimatorsActive(game->visibleSymbolClone, true);

    server.force("gen09", "gen09_wheel");
    tap("Go/Spin");
    waitFor("the wheel", [] { return BonusGameManager::isBonusGameActive(); }, 120);
    frames(2);
    EXPECT_TRUE(symbolsShow(game, true));
    EXPECT_TRUE(topBarHome());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(CascadeBonusTransitionPlayTest, WithABackgroundSliderTheWheelsWayInSlidesItForTwoSecondsAfterTheTopBar)
{
    enter("gen09");
    const Ref<Gen09> game = baseGame<Gen09>();
    const float seconds = secondsUntilDone(game->StartCoroutine(game->doWheelTransition()));
    expectOnlyTheWingsAskForTheirBonus();
    // The sum shows that the two slides run one after the other; side by side they would take only
    // as long as the longer one.
    EXPECT_NEAR(seconds, BonusScreenSlides::TOP_BAR_SLIDE_TIME + Gen09::BACKGROUND_SLIDE_TIME, 0.05f);
    EXPECT_FLOAT_EQ(game->backgroundSlider->transform()->localPosition().y, Gen09::BG_SLIDE_Y_DISTANCE);
    // The slider was left at its full distance, so it goes back to zero along with the panels and
    // the symbols.
    game->backgroundSlider->transform()->setLocalPosition(Vec3::zero());
    BonusScreenSlides::restorePanelPositions();
    BonusScreenSlides::setAnimatorsActive(game->visibleSymbolClone, true);
}

TEST_F(CascadeBonusTransitionPlayTest, FreeSpinsComeInBehindTheWelcomeAndStartTheirMusicWithoutASecondVoice)
{
    enter("gen09");
    const Ref<Gen09> game = baseGame<Gen09>();
    const std::string voice = Audio::soundMap("freespin_intro_vo");
    // Counted before the spin, since the list may already hold the voice; only the difference
    // belongs to this transition.
    const int voicesBefore = timesHeard(voice);
    server.force("gen09", "gen09_freespin");
    tap("Go/Spin");
    waitFor("the welcome", [&] { return game->freeSpinTransitionTemplate->isActiveSelf(); }, 120);
    screenshotBothShapes("gen09_free_spin_welcome");
    // While the welcome shows, its own music is the default, and the free spins replace it later.
    EXPECT_EQ(Audio::defaultMusicKey(), Audio::soundMap("transition_welcome"));
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_FALSE(game->freeSpinTransitionTemplate->isActiveSelf());
    waitFor("the free-spin music", [] { return Audio::defaultMusicKey() == Audio::soundMap("freespin"); });
    // Sixty more frames give a second voice the chance to sound before the count is taken.
    frames(60);
    EXPECT_EQ(timesHeard(voice) - voicesBefore, 1) << "the transition's voice only";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(CascadeBonusTransitionPlayTest, AFreeSpinBonusWithoutATransitionEndsAfterTheBonusSymbolsWithTheMusicUnchanged)
{
    enter("gen09");
    const Ref<Gen09> game = baseGame<Gen09>();
    // With no template there is no welcome to show, so only the bonus symbols' animation is left
    // to time.
    game->freeSpinTransitionTemplate = {};
    server.force("gen09", "gen09_freespin");
    tap("Go/Spin");
    // The routine is started only when the outcome holds free spins, and the music is noted just
    // before it, so that any change comes from the routine.
    waitFor("the bonus outcome", [] { return BonusScreenSlides::hasWonFreeSpins(); }, 120);
    const std::string music = Audio::defaultMusicKey();
    const float seconds = secondsUntilDone(game->StartCoroutine(game->animateAllBonusSymbols()));
    EXPECT_NEAR(seconds, Gen09::ANIMATION_WAIT_TIME, 0.05f);
    EXPECT_EQ(Audio::defaultMusicKey(), music);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(CascadeBonusTransitionPlayTest, TheHauntedForestsWelcomePlaysItsThreeSoundsAndHidesAfterFourPointFourSeconds)
{
    enter("osa06");
    const Ref<Osa06> game = baseGame<Osa06>();
    ASSERT_TRUE(game && game->freeSpinTransitionTemplate);
    server.force("osa06", "osa06_freespin");
    tap("Go/Spin");
    waitFor("the welcome", [&] { return game->freeSpinTransitionTemplate->isActiveSelf(); }, 120);
    // The first sound starts in the frame that shows the welcome, so it is already the last entry
    // of the list. With 7 sounds played the scan starts at index 6 and takes it in.
    const size_t heardBefore = Sounds::instance().played().size() - 1;
    const float shown = Time::gameTime();
    const auto heard =
        whenHeard({Osa06::TRANSITION_PART_1_SOUND, Osa06::INTRO_VO_SOUND, Osa06::TRANSITION_PART_2_SOUND}, heardBefore,
            [&] { return !game->freeSpinTransitionTemplate->isActiveSelf(); });
    EXPECT_NEAR(Time::gameTime() - shown, Osa06::FREE_SPIN_TRANSITION_TIME, 0.05f);
    // Asserted before the lookups, because `at` throws for a name that was not heard.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard.at(Osa06::TRANSITION_PART_1_SOUND), 0, 0.05f);
    EXPECT_NEAR(heard.at(Osa06::INTRO_VO_SOUND), 0.6f, 0.05f);
    EXPECT_NEAR(heard.at(Osa06::TRANSITION_PART_2_SOUND), 3.0f, 0.05f);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(CascadeBonusTransitionPlayTest, TheHauntedForestsWheelHidesItsSymbolsAndBringsThemBack)
{
    enter("osa06");
    const Ref<Osa06> game = baseGame<Osa06>();
    server.force("osa06", "osa06_wheel");
    tap("Go/Spin");
    waitFor("the symbols to leave", [&] { return !symbolsShow(game, true); }, 120);
    EXPECT_TRUE(timesHeard(Osa06::BONUS_SYMBOL_SOUND) > 0);
    screenshotBothShapes("osa06_wheel_transition");
    // The distance is Gen09's constant, which osa06 is expected to share; changing it affects this
    // wait too.
    waitFor("the background's slide",
        [&] { return game->backgroundSlider->transform()->localPosition().y == Gen09::BG_SLIDE_Y_DISTANCE; });
    waitFor("the wheel", [] { return BonusGameManager::isBonusGameActive(); }, 60);
    frames(2);
    EXPECT_TRUE(symbolsShow(game, true));
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
