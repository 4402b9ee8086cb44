/*
 * Runs the canoe pick and the free spins that follow it, mostly by placing sounds around the steps
 * of the base class. Portal music and voice start in initFreespins, the reveal routines play the
 * state named after each symbol, and transitionIntoStage2 brackets the base transition with its
 * sounds. Most sounds are looked up through mapped, so the sound map decides what is heard.
 */
#include "games/gen25/Gen25FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen25FreeSpins, PickMajorFreeSpins);

namespace {

// Turns a key into the sound name to play. Names that are already final, such as REVEAL_STINGER,
// must not be passed through it.
std::string mapped(const char* key)
{
    return Audio::soundMap(key);
}

} // namespace

void Gen25FreeSpins::describe(Description<Gen25FreeSpins>& type)
{
    type.field("MAJOR_SYMBOL_VO_SOUNDS_DELAY", &Gen25FreeSpins::MAJOR_SYMBOL_VO_SOUNDS_DELAY)
        .field("SUMMARY_VO_DELAY", &Gen25FreeSpins::SUMMARY_VO_DELAY)
        .field("WATERFALL_TOP_DELAY", &Gen25FreeSpins::WATERFALL_TOP_DELAY)
        .field("WATERFALL_BOTTOM_DELAY", &Gen25FreeSpins::WATERFALL_BOTTOM_DELAY);
}

void Gen25FreeSpins::initFreespins()
{
    PickMajorFreeSpins::initFreespins();
    Audio::switchMusicKeyImmediate(mapped(PORTAL_BG_KEY), 2);
    Audio::play(mapped(PORTAL_INTRO_VO_KEY));
    cacheSymbolsToPool(stageTypeAsString(), CACHED_MAJOR_SYMBOLS, true);
    BonusGameManager::instance()->wings->forceShowPortalWings(true);
}

void Gen25FreeSpins::setupStage()
{
    PickMajorFreeSpins::setupStage();
    Audio::playWithDelay(WATERFALL_TOP_SOUND, WATERFALL_TOP_DELAY);
}

void Gen25FreeSpins::gameEnded()
{
    // Both sounds are requested before the base ends the game; the summary voice follows after
    // SUMMARY_VO_DELAY.
    Audio::play(mapped(PRESPIN_IDLE_KEY));
    Audio::playWithDelay(mapped(FREESPINS_SUMMARY_VO_KEY), SUMMARY_VO_DELAY);
    FreeSpinGame::gameEnded();
}

void Gen25FreeSpins::beginFreeSpinMusic()
{
    // Coming from a transition, the current music is kept and no switch is made.
    if (cameFromTransition)
        return;
    Audio::switchMusicKeyImmediate(mapped(FREESPIN_BG_KEY), 2);
}

Routine Gen25FreeSpins::pickMeCallback()
{
    co_yield StartCoroutine(
        nudgeRandomButton(mapped(PICK_ME_SOUND_KEY), OBJECT_PICKME_ANIM_NAME, OBJECT_PICKME_ANIM_LENGTH));
}

Routine Gen25FreeSpins::showPick(Ref<SceneObject> button)
{
    Audio::play(REVEAL_STINGER);
    // The stinger above starts at once, and this sound can be set back behind it by the delay
    // field.
    Audio::playWithDelay(mapped(OBJECT_PICKED_KEY), MAJOR_SYMBOL_VO_SOUNDS_DELAY);
    playOnPickButton(button, OBJECT_REVEAL_MAJOR_ANIM_NAME + stageTypeAsString());
    // Holds the pick for 0.3 seconds, the constant for the reveal, before the caller continues.
    co_yield RuxoWaitForSeconds(OBJECT_REVEAL_MAJOR_ANIM_LENGTH);
}

Routine Gen25FreeSpins::showReveal(Ref<SceneObject> button)
{
    Audio::play(mapped(REVEAL_OTHERS_KEY));
    // Advances the base's randomized order by one type per call, so the unpicked canoes show
    // successive entries of it.
    playOnPickButton(button, OBJECT_UNPICKED_GRAY_ANIM_NAME + convertStage1TypeToString(getNextRandomizedStageType()));
    co_return;
}

Routine Gen25FreeSpins::transitionIntoStage2()
{
    Audio::play(mapped(TRANSITION_SOUND_KEY));
    // The transition sound is started before this wait and the intro sounds after it, so the free
    // spin voice is not heard until the base has changed the stage.
    co_yield StartCoroutine(PickMajorFreeSpins::transitionIntoStage2());
    Audio::play(mapped(INTRO_FREESPIN_KEY));
    Audio::play(mapped(FREESPIN_INTRO_VO_KEY));
    Audio::playWithDelay(WATERFALL_BOTTOM_SOUND, WATERFALL_BOTTOM_DELAY);
}

} // namespace casino
