/*
 * Surrounds the inherited spin-count increment with an award presentation. onCreate prepares a
 * hidden copy of the award object when a template is used; once the reels stop, one routine plays
 * the sounds, shows the award and its amount, raises the count while the win box is visible, and
 * hides both again.
 */
#include "slots/modules/awards/AnimatedGrantFreespinsModule.h"

#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(AnimatedGrantFreespinsModule, GrantFreespinsModule);

void AnimatedGrantFreespinsModule::describe(Description<AnimatedGrantFreespinsModule>& type)
{
    using Module = AnimatedGrantFreespinsModule;
    type.field("freespinAwardAnimation", &Module::freespinAwardAnimation)
        .field("winBoxAnimation", &Module::winBoxAnimation)
        .field("delayBeforeIncrementingSpinCount", &Module::delayBeforeIncrementingSpinCount)
        .field("delayBeforeProceeding", &Module::delayBeforeProceeding)
        .field("instantiateTemplate", &Module::instantiateTemplate)
        .field("awardAnimationOffset", &Module::awardAnimationOffset)
        .field("freespinAwardAnimationSoundName", &Module::freespinAwardAnimationSoundName)
        .field("freespinAwardVOList", &Module::freespinAwardVOList)
        .field("amountTextLabel", &Module::amountTextLabel)
        .field("amountTextLabelShadow", &Module::amountTextLabelShadow)
        .field("animateReelSymbols", &Module::animateReelSymbols);
}

void AnimatedGrantFreespinsModule::onCreate()
{
    GrantFreespinsModule::onCreate();
    // Without instantiateTemplate the configured object is used directly. With the flag set but no
    // template, currentFreespinAwardAnimation stays unset, and the checks on the award later pass
    // over it.
    if (!instantiateTemplate || !freespinAwardAnimation)
        return;
    currentFreespinAwardAnimation = instantiate(freespinAwardAnimation, transform());
    currentFreespinAwardAnimation->transform()->setLocalPosition(Vec3::zero());
    currentFreespinAwardAnimation->transform()->setLocalScale(Vec3::one());
    currentFreespinAwardAnimation->setActive(false);
    // The local position was set to zero above, so the sum is the offset itself: an offset of (0,
    // 2, 0) puts the copy at (0, 2, 0) relative to this module.
    currentFreespinAwardAnimation->transform()->setLocalPosition(
        currentFreespinAwardAnimation->transform()->localPosition() + awardAnimationOffset);
}

Routine AnimatedGrantFreespinsModule::executeOnReelsStoppedCallback()
{
    // Must follow the same flag as onCreate, since the copy exists only in template mode.
    const Ref<SceneObject> award = instantiateTemplate ? currentFreespinAwardAnimation : freespinAwardAnimation;
    if (animateReelSymbols) {
        for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels())
            reel->animateBonusSymbols({});
    }
    // The voice-over list depends on the sound name: with an empty name, neither plays, even if
    // the list has entries. The sound is started without waiting, but the list is yielded on, so
    // the award appears only after the list's routine has ended.
    if (!freespinAwardAnimationSoundName.empty()) {
        Audio::playSoundMapOrSoundKey(freespinAwardAnimationSoundName);
        if (freespinAwardVOList.Count() > 0)
            co_yield StartCoroutine(AudioListController::playListOfAudioInformation(freespinAwardVOList));
    }
    if (award)
        award->setActive(true);
    const std::string spins = std::to_string(numberOfFreeSpins);
    if (amountTextLabel)
        amountTextLabel->setText(spins);
    if (amountTextLabelShadow)
        amountTextLabelShadow->setText(spins);
    // A track that is already playing is left alone, so another award does not start it over.
    if (const std::string music = Audio::soundMap("freespin"); !Audio::isPlaying(music))
        Audio::play(music);
    co_yield RuxoWaitForSeconds(delayBeforeIncrementingSpinCount);

    if (winBoxAnimation)
        winBoxAnimation->setActive(true);
    // The count rises between the two delays, with the win box already on; the second delay then
    // keeps box and award in view before they are hidden.
    incrementFreespinCount();
    co_yield RuxoWaitForSeconds(delayBeforeProceeding);
    if (winBoxAnimation)
        winBoxAnimation->setActive(false);
    if (award)
        award->setActive(false);
}

} // namespace casino
