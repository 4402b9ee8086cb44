/*
 * Gives the pick-a-major free spins their sounds, animations and banner. The base class drives the
 * order: `initFreespins` sets up the pick stage, `showPick` and `showReveal` open the buttons, and
 * `transitionIntoStage2` brings in the spins. The stage type, which stands for the won major,
 * links these steps, choosing the pooled symbols, the reveal state and the voice line.
 */
#include "games/gen11/Gen11FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/display/ReelGameBackground.h"

namespace casino {

REGISTER_COMPONENT(Gen11FreeSpins, PickMajorFreeSpins);

void Gen11FreeSpins::describe(Description<Gen11FreeSpins>& type)
{
    type.field("bannerMajorSymbols", &Gen11FreeSpins::bannerMajorSymbols)
        .field("backgroundScript", &Gen11FreeSpins::backgroundScript)
        .field("SPIN_STAGE_INTRO_VO_DELAY", &Gen11FreeSpins::SPIN_STAGE_INTRO_VO_DELAY)
        .field("SUMMARY_VO_DELAY", &Gen11FreeSpins::SUMMARY_VO_DELAY)
        .field("MAJOR_SYMBOL_VO_SOUNDS_DELAY", &Gen11FreeSpins::MAJOR_SYMBOL_VO_SOUNDS_DELAY)
        .field("MAJOR_SYMBOL_VO_SOUNDS", &Gen11FreeSpins::MAJOR_SYMBOL_VO_SOUNDS);
}

void Gen11FreeSpins::initFreespins()
{
    if (backgroundScript)
        backgroundScript->forceShowFreeSpinWings(1);
    PickMajorFreeSpins::initFreespins();
    Audio::switchMusicKeyImmediate(PICK_STAGE_MUSIC, 2);
    Audio::play(PICK_STAGE_VO);
    // Requested while the pick stage is still starting, ahead of the spins that need the major in
    // numbers.
    cacheSymbolsToPool(stageTypeAsString(), CACHED_MAJOR_SYMBOLS, true);
}

void Gen11FreeSpins::gameEnded()
{
    Audio::playWithDelay(SUMMARY_VO, SUMMARY_VO_DELAY);
    PickMajorFreeSpins::gameEnded();
}

void Gen11FreeSpins::beginFreeSpinMusic()
{
    // After a transition the music is left as it is, and the intro does not start over.
    if (cameFromTransition)
        return;
    Audio::playMusic(INTRO_MUSIC, 2, 0, false);
    Audio::switchMusicKey(Audio::soundMap(FREESPIN_MUSIC_KEY), Audio::NO_FADEOUT_OVERRIDE);
}

Routine Gen11FreeSpins::pickMeCallback()
{
    co_yield StartCoroutine(nudgeRandomButton(PICKME_SOUND, PICKME_ANIM, PICKME_WAIT));
}

Routine Gen11FreeSpins::showPick(Ref<SceneObject> button)
{
    Audio::play(REVEAL_SOUND);
    // The machine has four majors: a bonus of a fifth has no voice.
    if (const int major = stageTypeAsInt(); major >= 0 && major < MAJOR_SYMBOL_VO_SOUNDS.count())
        Audio::playWithDelay(MAJOR_SYMBOL_VO_SOUNDS[major], MAJOR_SYMBOL_VO_SOUNDS_DELAY);
    // The state name is put together from the major, so the button's animator needs a "reveal_"
    // state for each one that can be won.
    playOnPickButton(button, REVEAL_ANIM_PREFIX + stageTypeAsString());
    co_yield RuxoWaitForSeconds(REVEAL_WAIT);
}

Routine Gen11FreeSpins::showReveal(Ref<SceneObject> button)
{
    Audio::play(Audio::soundMap(REVEAL_OTHERS_SOUND_KEY));
    playOnPickButton(button, UNPICKED_ANIM_PREFIX + convertStage1TypeToString(getNextRandomizedStageType()));
    // Nothing here waits, so the caller sets the pace; the statement makes this function a
    // coroutine.
    co_return;
}

Routine Gen11FreeSpins::transitionIntoStage2()
{
    co_yield StartCoroutine(PickMajorFreeSpins::transitionIntoStage2());
    if (spinStageObjects)
        spinStageObjects->transform()->setPosition(Vec3{});
    // The won major is selected before the banner is switched on, so the banner does not first
    // appear with another one.
    showOnlyWonMajor(bannerMajorSymbols);
    if (banner)
        banner->setActive(true);
    Audio::playWithDelay(SPIN_STAGE_INTRO_VO, SPIN_STAGE_INTRO_VO_DELAY);
}

} // namespace casino
