/*
 * Opens free spins with a pick of cards and then dresses the spins for the major that was won. The
 * base class drives the order; the overrides here add sounds, card states and a banner. The state
 * names and most sound keys come from the scene template, and stageTypeAsString supplies the
 * major's part of a name, so the card, the voice and the banner agree. Sounds and music both go
 * through playPickMajorSound, where an unset key plays nothing.
 */
#include "games/com07/Com07FreeSpins.h"

#include "games/qorvex02/Qorvex02FreeSpinButton.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Com07FreeSpins, PickMajorFreeSpins);

// The strings are the names under which a template sets the fields. Where a template sets none,
// the animation lengths stay at one second, the delays at zero and the names empty.
void Com07FreeSpins::describe(Description<Com07FreeSpins>& type)
{
    type.field("bannerAnimator", &Com07FreeSpins::bannerAnimator)
        .field("OBJECT_PICKME_ANIM_NAME", &Com07FreeSpins::OBJECT_PICKME_ANIM_NAME)
        .field("OBJECT_REVEAL_MAJOR_ANIM_NAME", &Com07FreeSpins::OBJECT_REVEAL_MAJOR_ANIM_NAME)
        .field("OBJECT_UNPICKED_MAJOR_ANIM_NAME", &Com07FreeSpins::OBJECT_UNPICKED_MAJOR_ANIM_NAME)
        .field("BANNER_ANIM_NAME", &Com07FreeSpins::BANNER_ANIM_NAME)
        .field("PICKOBJECT_PICKME_SOUND", &Com07FreeSpins::PICKOBJECT_PICKME_SOUND)
        .field("PICKOBJECT_REVEAL_OTHERS_SOUND", &Com07FreeSpins::PICKOBJECT_REVEAL_OTHERS_SOUND)
        .field("PICK_A_MAJOR_BG_MUSIC", &Com07FreeSpins::PICK_A_MAJOR_BG_MUSIC)
        .field("PICK_A_MAJOR_INTRO_VO_SOUND", &Com07FreeSpins::PICK_A_MAJOR_INTRO_VO_SOUND)
        .field("REVEAL_CHARACTER_SWEETENER_SOUND", &Com07FreeSpins::REVEAL_CHARACTER_SWEETENER_SOUND)
        .field("REVEAL_CHARACTER_VO_POSTFIX", &Com07FreeSpins::REVEAL_CHARACTER_VO_POSTFIX)
        .field("FREESPIN_INTRO_SOUND", &Com07FreeSpins::FREESPIN_INTRO_SOUND)
        .field("SPIN_STAGE_INTRO_VO_SOUND", &Com07FreeSpins::SPIN_STAGE_INTRO_VO_SOUND)
        .field("FREESPIN_BG_MUSIC", &Com07FreeSpins::FREESPIN_BG_MUSIC)
        .field("FREESPIN_SUMMARY_FANFARE_SOUND", &Com07FreeSpins::FREESPIN_SUMMARY_FANFARE_SOUND)
        .field("OBJECT_PICKME_ANIM_LENGTH", &Com07FreeSpins::OBJECT_PICKME_ANIM_LENGTH)
        .field("OBJECT_REVEAL_MAJOR_ANIM_LENGTH", &Com07FreeSpins::OBJECT_REVEAL_MAJOR_ANIM_LENGTH)
        .field("REVEAL_CHARACTER_VO_DELAY", &Com07FreeSpins::REVEAL_CHARACTER_VO_DELAY)
        .field("SPIN_STAGE_INTRO_VO_DELAY", &Com07FreeSpins::SPIN_STAGE_INTRO_VO_DELAY)
        .field("SUMMARY_VO_DELAY", &Com07FreeSpins::SUMMARY_VO_DELAY);
}

// The meaning of delay depends on the last argument, so a call that changes it must rethink the
// delay too. Only the music branch looks the key up in the sound map here, and it falls back to
// the key itself when there is no mapping.
void Com07FreeSpins::playPickMajorSound(const std::string& key, float delay, bool changeMusicKey)
{
    if (key.empty())
        return;
    if (changeMusicKey)
        Audio::switchMusicKeyImmediate(Audio::canSoundBeMapped(key) ? Audio::soundMap(key) : key, delay);
    else
        Audio::playWithDelay(key, delay);
}

// Null for a missing button as well as for one without the card component, so callers need a
// single check.
Ref<Qorvex02FreeSpinButton> Com07FreeSpins::cardOf(const Ref<SceneObject>& button)
{
    return button ? button->component<Qorvex02FreeSpinButton>() : nullptr;
}

void Com07FreeSpins::playOnCard(const Ref<SceneObject>& button, const std::string& state)
{
    if (const Ref<Qorvex02FreeSpinButton> card = cardOf(button); card && card->animator)
        card->animator->play(state);
}

void Com07FreeSpins::initFreespins()
{
    PickMajorFreeSpins::initFreespins();
    playPickMajorSound(PICK_A_MAJOR_BG_MUSIC, 0, true);
    playPickMajorSound(PICK_A_MAJOR_INTRO_VO_SOUND, 0, false);
    // The pool is filled here, before the spins, with copies of the major that stageTypeAsString
    // names at this point.
    cacheSymbolsToPool(stageTypeAsString(), CACHED_MAJOR_SYMBOLS, true);
}

Routine Com07FreeSpins::pickMeCallback()
{
    // With no cards left there is no index to draw, and the callback ends without a sound or a
    // wait.
    if (buttonSelections.empty())
        co_return;
    const Ref<SceneObject> button = buttonSelections[Random::range(0, buttonSelections.count())];
    playPickMajorSound(PICKOBJECT_PICKME_SOUND, 0, false);
    playOnCard(button, OBJECT_PICKME_ANIM_NAME);
    co_yield RuxoWaitForSeconds(OBJECT_PICKME_ANIM_LENGTH);
}

// Starts the sounds and the card's state together, then holds for the length of the reveal. The
// sweetener and the voice share one delay, so they start together.
Routine Com07FreeSpins::showPick(Ref<SceneObject> button)
{
    playPickMajorSound(PICKOBJECT_REVEAL_OTHERS_SOUND, 0, false);
    playPickMajorSound(REVEAL_CHARACTER_SWEETENER_SOUND, REVEAL_CHARACTER_VO_DELAY, false);
    // The major's name comes first here, before the postfix: a major "M1" with a postfix "_VO"
    // asks for "M1_VO". The animation names put the prefix first instead.
    playPickMajorSound(stageTypeAsString() + REVEAL_CHARACTER_VO_POSTFIX, REVEAL_CHARACTER_VO_DELAY, false);
    playOnCard(button, OBJECT_REVEAL_MAJOR_ANIM_NAME + stageTypeAsString());
    co_yield RuxoWaitForSeconds(OBJECT_REVEAL_MAJOR_ANIM_LENGTH);
}

// Shows an unpicked card greyed, with a major drawn from the remaining types. It returns without
// waiting, so the pace between cards is left to the caller.
Routine Com07FreeSpins::showReveal(Ref<SceneObject> button)
{
    if (const Ref<Qorvex02FreeSpinButton> card = cardOf(button))
        card->greyOutMajorSymbols();
    playPickMajorSound(PICKOBJECT_REVEAL_OTHERS_SOUND, 0, false);
    // Each call asks for the next type, so it belongs here once per card; a second call would move
    // on to another.
    playOnCard(button, OBJECT_UNPICKED_MAJOR_ANIM_NAME + convertStage1TypeToString(getNextRandomizedStageType()));
    co_return;
}

Routine Com07FreeSpins::transitionIntoStage2()
{
    // The base transition is waited for, so the banner and the voice come after it has finished.
    co_yield StartCoroutine(PickMajorFreeSpins::transitionIntoStage2());
    if (bannerAnimator)
        bannerAnimator->play(BANNER_ANIM_NAME + stageTypeAsString());
    playPickMajorSound(SPIN_STAGE_INTRO_VO_SOUND, SPIN_STAGE_INTRO_VO_DELAY, false);
}

// After a transition neither the intro nor the music is started here.
void Com07FreeSpins::beginFreeSpinMusic()
{
    if (cameFromTransition)
        return;
    playPickMajorSound(FREESPIN_INTRO_SOUND, 0, false);
    playPickMajorSound(FREESPIN_BG_MUSIC, 0, true);
}

void Com07FreeSpins::gameEnded()
{
    // Once: the fanfare is not played again after the summary's delay.
    playPickMajorSound(FREESPIN_SUMMARY_FANFARE_SOUND, 0, false);
    PickMajorFreeSpins::gameEnded();
}

} // namespace casino
