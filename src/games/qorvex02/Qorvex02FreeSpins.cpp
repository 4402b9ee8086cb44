/*
 * Sets the sounds, voices and animations of a card-pick stage and the free spins after it, on top
 * of the flow in PickMajorFreeSpins. The stage type links the steps: its string picks the symbols
 * to cache, the state and voice of the picked card, and the banner of the spin stage. Animator
 * states and clips must therefore be named after the stage type strings.
 */
#include "games/qorvex02/Qorvex02FreeSpins.h"

#include "games/qorvex02/Qorvex02FreeSpinButton.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Qorvex02FreeSpins, PickMajorFreeSpins);

void Qorvex02FreeSpins::describe(Description<Qorvex02FreeSpins>& type)
{
    type.field("bannerAnimator", &Qorvex02FreeSpins::bannerAnimator);
}

void Qorvex02FreeSpins::initFreespins()
{
    PickMajorFreeSpins::initFreespins();
    Audio::switchMusicKeyImmediate(PICK_A_CARD_BG_MUSIC, 2);
    Audio::play(PICK_STAGE_INTRO_VO_SOUND);
    cacheSymbolsToPool(stageTypeAsString(), CACHED_MAJOR_SYMBOLS, true);
}

Routine Qorvex02FreeSpins::pickMeCallback()
{
    co_yield StartCoroutine(nudgeRandomButton(CARD_PICKME_SOUND, OBJECT_PICKME_ANIM_NAME, OBJECT_PICKME_ANIM_LENGTH));
}

Routine Qorvex02FreeSpins::showPick(Ref<SceneObject> button)
{
    Audio::play(CARD_PICK_REVEAL_SOUND);
    // The voice starts 0.8 seconds in, while the routine still waits out the 1.2 second reveal, so
    // it overlaps the card animation.
    Audio::playWithDelay(stageTypeAsString() + REVEAL_CHARACTER_VO_POSTFIX, REVEAL_CHARACTER_VO_DELAY);
    playOnPickButton(button, OBJECT_REVEAL_MAJOR_ANIM_NAME + stageTypeAsString());
    co_yield RuxoWaitForSeconds(OBJECT_REVEAL_MAJOR_ANIM_LENGTH);
}

Routine Qorvex02FreeSpins::showReveal(Ref<SceneObject> button)
{
    if (const Ref<Qorvex02FreeSpinButton> card = button ? button->component<Qorvex02FreeSpinButton>() : nullptr)
        card->greyOutMajorSymbols();
    Audio::play(Audio::soundMap(CARD_REVEAL_OTHERS_SOUND_KEY));
    // An unpicked card shows a stage type drawn from the base, not the one being played.
    playOnPickButton(button, OBJECT_UNPICKED_MAJOR_ANIM_NAME + convertStage1TypeToString(getNextRandomizedStageType()));
    co_return;
}

Routine Qorvex02FreeSpins::transitionIntoStage2()
{
    // The base transition is waited out first, so the banner and intro voice belong to the spin
    // stage.
    co_yield StartCoroutine(PickMajorFreeSpins::transitionIntoStage2());
    if (bannerAnimator)
        bannerAnimator->play(BANNER_ANIM_NAME + stageTypeAsString());
    Audio::playWithDelay(SPIN_STAGE_INTRO_VO_SOUND, SPIN_STAGE_INTRO_VO_DELAY);
}

void Qorvex02FreeSpins::gameEnded()
{
    Audio::play(Audio::soundMap("prespin_idle_loop"));
    Audio::playWithDelay(SUMMARY_VO, SUMMARY_VO_DELAY);
    FreeSpinGame::gameEnded();
}

} // namespace casino
