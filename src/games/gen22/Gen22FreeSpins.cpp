/*
 * Drives the weapon pick that opens the free spins, and the move from there into the spins.
 * initFreespins sets the music, the voice, the symbol cache and the wings; the pick routines then
 * build animator state names from a prefix and the major's type string. transitionIntoStage2 lets
 * the base finish its change of stage before it shows the banner of the won major.
 */
#include "games/gen22/Gen22FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "media/audio/Audio.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen22FreeSpins, PickMajorFreeSpins);

void Gen22FreeSpins::describe(Description<Gen22FreeSpins>& type)
{
    type.field("OBJECT_PICKME_ANIM_NAME", &Gen22FreeSpins::OBJECT_PICKME_ANIM_NAME)
        .field("OBJECT_REVEAL_MAJOR_ANIM_NAME", &Gen22FreeSpins::OBJECT_REVEAL_MAJOR_ANIM_NAME)
        .field("OBJECT_UNPICKED_MAJOR_ANIM_NAME", &Gen22FreeSpins::OBJECT_UNPICKED_MAJOR_ANIM_NAME)
        .field("WEAPON_PICK_INTRO_VO", &Gen22FreeSpins::WEAPON_PICK_INTRO_VO)
        .field("MAJOR_SYMBOL_VO_SOUNDS", &Gen22FreeSpins::MAJOR_SYMBOL_VO_SOUNDS)
        .field("bannerMajorSymbols", &Gen22FreeSpins::bannerMajorSymbols)
        .field("MAJOR_SYMBOL_VO_SOUNDS_DELAY", &Gen22FreeSpins::MAJOR_SYMBOL_VO_SOUNDS_DELAY)
        .field("SPIN_STAGE_INTRO_VO_DELAY", &Gen22FreeSpins::SPIN_STAGE_INTRO_VO_DELAY);
}

void Gen22FreeSpins::initFreespins()
{
    PickMajorFreeSpins::initFreespins();
    // Not awaited: the wings are brought up alongside the rest of this setup.
    StartCoroutine(showWings());
    // Every major's summary goes under the first one's name.
    BonusGameManager::instance()->summaryScreenGameName = SUMMARY_GAME_NAME;
    Audio::switchMusicKeyImmediate(PICK_A_WEAPON_BG_MUSIC, 2);
    // An empty list means no intro voice; without this test there would be no entry for the random
    // index to reach.
    if (!WEAPON_PICK_INTRO_VO.empty())
        Audio::play(WEAPON_PICK_INTRO_VO[Random::range(0, WEAPON_PICK_INTRO_VO.count())]);
    cacheSymbolsToPool(stageTypeAsString(), CACHED_MAJOR_SYMBOLS, true);
}

Routine Gen22FreeSpins::showWings()
{
    // Yields once first, so the wings are looked up after this first step and not in the middle of
    // initFreespins.
    co_yield nullptr;
    const Ref<BonusGameWings> wings = BonusGameManager::instance()->wings;
    if (!wings)
        co_return;
    wings->forceLoadFreeSpinIntroTextures(true);
    wings->sceneObject()->setActive(true);
}

void Gen22FreeSpins::beginFreeSpinMusic()
{
    // After a transition the music is left just as it is, with neither the intro nor the
    // background key started.
    if (cameFromTransition)
        return;
    Audio::playMusic(FREESPIN_INTRO_MUSIC, 2, 0, false);
    Audio::switchMusicKey(Audio::soundMap(FREESPIN_BG_MUSIC_KEY), Audio::NO_FADEOUT_OVERRIDE);
}

Routine Gen22FreeSpins::pickMeCallback()
{
    co_yield StartCoroutine(nudgeRandomButton(WEAPON_PICKME_SOUND, OBJECT_PICKME_ANIM_NAME, OBJECT_PICKME_ANIM_LENGTH));
}

Routine Gen22FreeSpins::showPick(Ref<SceneObject> button)
{
    Audio::play(WEAPON_PICK_REVEAL_SOUND);
    // The major's number indexes the voice list, and a number outside it plays no voice. With the
    // four default entries, major 2 plays "RevealWeaponVO_03_Viking" and major 4 plays nothing.
    if (const int major = stageTypeAsInt(); major >= 0 && major < MAJOR_SYMBOL_VO_SOUNDS.count())
        Audio::playWithDelay(MAJOR_SYMBOL_VO_SOUNDS[major], MAJOR_SYMBOL_VO_SOUNDS_DELAY);
    // The state is the prefix plus the type string, so the animator needs a matching state for
    // each major that can be won.
    playOnPickButton(button, OBJECT_REVEAL_MAJOR_ANIM_NAME + stageTypeAsString());
    co_yield RuxoWaitForSeconds(WAIT_FOR_PICK_REVEAL_DUR);
}

Routine Gen22FreeSpins::showReveal(Ref<SceneObject> button)
{
    Audio::play(REVEAL_OTHERS_SOUND);
    // Each call takes the next type from the base's randomized order, so call it exactly once per
    // revealed button.
    playOnPickButton(button, OBJECT_UNPICKED_MAJOR_ANIM_NAME + convertStage1TypeToString(getNextRandomizedStageType()));
    // There is no wait here, so the pace between reveals is up to the caller; the statement is
    // also what makes this function a coroutine.
    co_return;
}

Routine Gen22FreeSpins::transitionIntoStage2()
{
    co_yield StartCoroutine(PickMajorFreeSpins::transitionIntoStage2());
    if (banner) {
        // The majors are sorted out while the banner has yet to be activated here, so it does not
        // come up showing the others.
        showOnlyWonMajor(bannerMajorSymbols);
        banner->setActive(true);
    }
    Audio::playWithDelay(Audio::soundMap(SPIN_STAGE_INTRO_VO_KEY), SPIN_STAGE_INTRO_VO_DELAY);
}

} // namespace casino
