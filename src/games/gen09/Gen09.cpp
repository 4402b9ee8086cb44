/*
 * Plays the way into the bonus of a cascade machine and puts the scene back afterwards. After the
 * bonus symbols' animation, control splits on whether free spins were won: one branch shows a
 * transition object under music and voice, the other clears the screen for the wheel. Going into
 * the bonus undoes the wheel's changes on either branch, so whatever the wheel transition moves or
 * hides needs a matching step there. The music and symbol steps are virtual, so a derived machine
 * can change them without touching the sequence.
 */
#include "games/gen09/Gen09.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/cascade/BonusScreenSlides.h"

namespace casino {

REGISTER_COMPONENT(Gen09, TumbleSlotBaseGame);

void Gen09::describe(Description<Gen09>& type)
{
    type.field("freeSpinTransitionTemplate", &Gen09::freeSpinTransitionTemplate)
        .field("backgroundSlider", &Gen09::backgroundSlider)
        .field("backgroundScript", &Gen09::backgroundScript);
}

Routine Gen09::animateAllBonusSymbols()
{
    BonusScreenSlides::animateBonusSymbols(visibleSymbolClone);
    co_yield RuxoWaitForSeconds(ANIMATION_WAIT_TIME);

    if (BonusScreenSlides::hasWonFreeSpins()) {
        // With no transition object the music and voice are skipped too, since
        // playFreeSpinTransition() is started only below.
        if (!freeSpinTransitionTemplate)
            co_return;
        freeSpinTransitionTemplate->setActive(true);
        co_yield StartCoroutine(playFreeSpinTransition());
        // Tested again because the object may have gone during the wait.
        if (freeSpinTransitionTemplate)
            freeSpinTransitionTemplate->setActive(false);
        co_return;
    }
    co_yield StartCoroutine(doWheelTransition());
}

Routine Gen09::playFreeSpinTransition()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(TRANSITION_FREESPIN_PT1), MUSIC_FADE_OUT);
    Audio::play(Audio::soundMap(FREESPIN_VO), 1, 0, INTRO_VO_DELAY);
    co_yield RuxoWaitForSeconds(TRANSITION_WAIT_TIME_1);
    Audio::switchMusicKeyImmediate(Audio::soundMap(TRANSITION_FREESPIN_PT2), MUSIC_FADE_OUT);
    co_yield RuxoWaitForSeconds(TRANSITION_WAIT_TIME_2);
}

void Gen09::startWheelMusic()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(TRANSITION_SOUND), MUSIC_FADE_OUT);
}

void Gen09::hideSymbolsForWheel()
{
    BonusScreenSlides::setAnimatorsActive(visibleSymbolClone, false);
}

Routine Gen09::doWheelTransition()
{
    startWheelMusic();
    hideSymbolsForWheel();
    // Only a gate here: the wings shown belong to the bonus manager, while backgroundScript resets
    // its own in goIntoBonus().
    if (backgroundScript) {
        if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
            manager->wings->show();
    }
    co_yield StartCoroutine(BonusScreenSlides::slideTopBarOut());
    // Without a slider the transition ends here, with the top bar out and the spin panel still in
    // place.
    if (!backgroundSlider)
        co_return;
    BonusScreenSlides::slideSpinPanelOut(*this);
    Tween::moveTo(backgroundSlider, Axes::y(BG_SLIDE_Y_DISTANCE),
        {.time = BACKGROUND_SLIDE_TIME, .ease = Ease::Linear, .local = true});
    // The tween is not waited on itself; this pause of the same length keeps the routine going
    // until the slide is over.
    co_yield RuxoWaitForSeconds(BACKGROUND_SLIDE_TIME);
}

void Gen09::goIntoBonus()
{
    // The base class goes into the bonus first, and only then are the symbols, background and
    // panels restored.
    TumbleSlotBaseGame::goIntoBonus();
    // A machine without a slider has nothing to bring back, but its symbols, wings and panels still do.
    if (backgroundSlider)
        backgroundSlider->transform()->setLocalPosition(Vec3::zero());
    BonusScreenSlides::setAnimatorsActive(visibleSymbolClone, true);
    if (backgroundScript)
        backgroundScript->setWingsTo(ReelGameBackground::WingTypeOverrideEnum::Basegame, Layers::ID_SLOT_FRAME);
    BonusScreenSlides::restorePanelPositions();
}

} // namespace casino
