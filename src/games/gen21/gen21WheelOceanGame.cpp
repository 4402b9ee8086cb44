/*
 * Runs the wheel stage of the ocean bonus, from its intro to the hand-over to the picks. init
 * starts the intro coroutine, and until that ends introIsPlaying turns clicks away and
 * pickmeAllowed keeps the button's invitation animation silent. A click or a swipe then clears
 * pickmeAllowed for the spin. When the wheel stops, a slice without credits is turned into an
 * animal index, which selects both the character to animate and the board of the picking game,
 * before the base class completes the spin.
 */
#include "games/gen21/gen21WheelOceanGame.h"

#include "bonus/outcomes/WheelPick.h"
#include "core/animation/CommonAnimation.h"
#include "games/gen21/gen21PickingOceanGame.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(gen21WheelOceanGame, WheelGameIntoPickingGame);

namespace {

constexpr const char* WIN_CHARACTER_ANIM_NAME = "anim";
// Seconds that an animal win is held before the base completion runs; credit slices skip this
// wait.
constexpr float WAIT_AFTER_ANIMAL = 1;

// Lets the callers below leave an animator unset: a null reference plays nothing and the sequence
// goes on.
void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void gen21WheelOceanGame::describe(Description<gen21WheelOceanGame>& type)
{
    type.field("bonusTransitionAudioKey", &gen21WheelOceanGame::bonusTransitionAudioKey)
        .field("wheelClickToSpinAudioKey", &gen21WheelOceanGame::wheelClickToSpinAudioKey)
        .field("wheelSlowsAudioKey", &gen21WheelOceanGame::wheelSlowsAudioKey)
        .field("progressivePoolIntroAnimName", &gen21WheelOceanGame::progressivePoolIntroAnimName)
        .field("spinButtonIntroAnimName", &gen21WheelOceanGame::spinButtonIntroAnimName)
        .field("spinButtonPickMeAnimName", &gen21WheelOceanGame::spinButtonPickMeAnimName)
        .field("spinPressedAnimationName", &gen21WheelOceanGame::spinPressedAnimationName)
        .field("wheelIntroAnimationName", &gen21WheelOceanGame::wheelIntroAnimationName)
        .field("wheelFXAnimationName", &gen21WheelOceanGame::wheelFXAnimationName)
        .field("wheelSliceExplosionAnimationName", &gen21WheelOceanGame::wheelSliceExplosionAnimationName)
        .field("delayBeforeWheelIntro", &gen21WheelOceanGame::delayBeforeWheelIntro)
        .field("MIN_PICKME_WAIT_TIME", &gen21WheelOceanGame::MIN_PICKME_WAIT_TIME)
        .field("MAX_PICKME_WAIT_TIME", &gen21WheelOceanGame::MAX_PICKME_WAIT_TIME)
        .field("spinButtonAnimator", &gen21WheelOceanGame::spinButtonAnimator)
        .field("progressivePoolAnimators", &gen21WheelOceanGame::progressivePoolAnimators)
        .field("wheelAnimator", &gen21WheelOceanGame::wheelAnimator)
        .field("wheelExplosion", &gen21WheelOceanGame::wheelExplosion)
        .field("wheelFX", &gen21WheelOceanGame::wheelFX)
        .field("winCharacterAnimators", &gen21WheelOceanGame::winCharacterAnimators);
}

// The key numbers do not follow the animal order, so the index must come from this table:
// "gen21_common_pickem_1" gives 3, while "gen21_common_pickem_4" gives 0. An unknown key also
// gives 0, so a new bonus game has to be added here to get a board of its own.
int gen21WheelOceanGame::animalOf(std::string_view bonusGameKey)
{
    // The transparent comparator std::less<> lets find take the string_view directly, without
    // building a std::string for each lookup.
    static const std::map<std::string, int, std::less<>> animals{{"gen21_common_pickem_1", 3},
        {"gen21_common_pickem_2", 2}, {"gen21_common_pickem_3", 1}, {"gen21_common_pickem_4", 0},
        {"gen21_common_pickem_5", 4}};
    const auto found = animals.find(bonusGameKey);
    return found == animals.end() ? 0 : found->second;
}

void gen21WheelOceanGame::init()
{
    StartCoroutine(doIntroAnimation());
    // Built here and not at construction, so that the repeater gets the wait times the instance
    // holds by now, not just the defaults in the class.
    pickmeRepeater.emplace(MIN_PICKME_WAIT_TIME, MAX_PICKME_WAIT_TIME,
        CoroutineRepeater::CoroutineCallback{this, &gen21WheelOceanGame::pickMeCallback});
    WheelGame::init();
}

void gen21WheelOceanGame::update()
{
    WheelGameIntoPickingGame::update();
    // The optional is empty until init has run, so both the flag and the repeater are tested
    // before it is advanced.
    if (pickmeAllowed && pickmeRepeater)
        pickmeRepeater->update();
}

Routine gen21WheelOceanGame::doIntroAnimation()
{
    // The wheel stays hidden while the pools play their intro and is switched on again after
    // delayBeforeWheelIntro.
    if (wheelAnimator)
        wheelAnimator->sceneObject()->setActive(false);
    for (const Ref<Animator>& pool : progressivePoolAnimators)
        playOn(pool, progressivePoolIntroAnimName);
    co_yield RuxoWaitForSeconds(delayBeforeWheelIntro);

    if (wheelAnimator)
        wheelAnimator->sceneObject()->setActive(true);
    Audio::play(Audio::soundMap(bonusTransitionAudioKey));
    playOn(spinButtonAnimator, spinButtonIntroAnimName);
    // The routine waits for the wheel's intro here. Swiping, the invitation and clicks are enabled
    // only below this point, so no spin can begin from them while the wheel is still arriving.
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(wheelAnimator, wheelIntroAnimationName));

    initSwipeableWheel();
    Audio::switchMusicKeyImmediate(Audio::soundMap(wheelClickToSpinAudioKey), 2);
    pickmeAllowed = true;
    introIsPlaying = false;
    co_yield nextFrame;
}

Routine gen21WheelOceanGame::pickMeCallback()
{
    // update tests the flag too, but it is read again here, so a callback that starts after a spin
    // was requested ends without animating the button.
    if (!pickmeAllowed)
        co_return;
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(spinButtonAnimator, spinButtonPickMeAnimName));
}

void gen21WheelOceanGame::onSwipeStart()
{
    // A spin by swipe is a spin as much as one by the button, so the button stops inviting one.
    pickmeAllowed = false;
    WheelGameIntoPickingGame::onSwipeStart();
}

Routine gen21WheelOceanGame::onSpinClickedCoroutine()
{
    // A click during the intro starts no spin. The button is enabled again before leaving, so the
    // player can press it once the intro is over.
    if (introIsPlaying) {
        enableSpinButton(true);
        co_yield nextFrame;
        co_return;
    }
    // Cleared before anything else in the spin, so the invitation cannot be started over the
    // pressed state played below.
    pickmeAllowed = false;
    Audio::switchMusicKeyImmediate(Audio::soundMap(wheelSlowsAudioKey), 2);
    playOn(wheelFX, wheelFXAnimationName);
    playOn(spinButtonAnimator, spinPressedAnimationName);
    co_yield StartCoroutine(startSpinFromClickCoroutine());
}

Routine gen21WheelOceanGame::onWheelSpinCompleteCoroutine()
{
    // If winIndex does not point into wins, the pick itself stands in for the slice, and its own
    // credits and bonusGame are read instead.
    const Shared<WheelPick> slice =
        wheelPick->wins.hasIndex(wheelPick->winIndex) ? wheelPick->wins[wheelPick->winIndex] : wheelPick;
    playOn(wheelExplosion, wheelSliceExplosionAnimationName);
    // Credits decide the kind of slice. With credits 0 and the key "gen21_common_pickem_2", the
    // animal is 2, so winCharacterAnimators[2] plays and the picking game is set to stage 2. With
    // credits 500, the whole block is skipped.
    if (slice->credits <= 0) {
        const int animal = animalOf(slice->bonusGame);
        if (winCharacterAnimators.hasIndex(animal))
            playOn(winCharacterAnimators[animal], WIN_CHARACTER_ANIM_NAME);
        // The cast gives null when the attached picking game is of another type, and then no board
        // is set. It must come before the base call below, so that the board is settled when the
        // base takes over.
        if (const Ref<gen21PickingOceanGame> picks = pickingGame.as<gen21PickingOceanGame>())
            picks->setPickingGameState(animal, progressivePoolValues);
        co_yield RuxoWaitForSeconds(WAIT_AFTER_ANIMAL);
    }
    co_yield StartCoroutine(WheelGameIntoPickingGame::onWheelSpinCompleteCoroutine());
}

} // namespace casino
