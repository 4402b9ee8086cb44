/*
 * Plays the portal's reveal sounds and holds the transition back until the revealed bonus's voice
 * has ended. The reveal hook lowers portalVOFinished, the sound's end event raises it, and
 * doTransition polls it every frame before handing over to the base class.
 */
#include "slots/modules/transitions/Plimsett02PortalModule.h"

#include "media/audio/Audio.h"
#include "media/audio/AudioEvent.h"
#include "media/audio/PlayingAudio.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Plimsett02PortalModule, BonusGameAnimatedTransition);

void Plimsett02PortalModule::describe(Description<Plimsett02PortalModule>&) {}

Routine Plimsett02PortalModule::executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome)
{
    // Gifting is tested first, and an outcome of neither kind gets no voice, only the reveal
    // sound.
    const char* voiceOver = outcome && outcome->isGifting ? FREESPIN_REVEAL_AUDIO_KEY
        : outcome && outcome->isChallenge                 ? CHALLENGE_REVEAL_AUDIO_KEY
                                                          : nullptr;
    if (voiceOver && Audio::canSoundBeMapped(voiceOver)) {
        newPlayingAudio = Audio::play(Audio::soundMap(voiceOver), 1, 0, 0);
        // The flag drops only when a sound is really playing, because without one no end event
        // would come and doTransition would wait forever.
        if (newPlayingAudio) {
            portalVOFinished = false;
            newPlayingAudio->addListeners({{"end", {this, &Plimsett02PortalModule::portalVORevealedFinished}}});
        }
    }
    Audio::play(Audio::soundMap(REVEAL_BONUS_SOUND_KEY), 1, 0, 0);
    co_yield nextFrame;
}

Routine Plimsett02PortalModule::executeOnPlayPortalTransitionSounds(Shared<SlotOutcome>)
{
    co_yield nextFrame;
}

void Plimsett02PortalModule::portalVORevealedFinished(const AudioEvent&, Ref<PlayingAudio>)
{
    portalVOFinished = true;
}

Routine Plimsett02PortalModule::doTransition()
{
    // Passes straight through when no voice was played, as the flag starts out true.
    while (!portalVOFinished)
        co_yield nextFrame;
    Audio::playWithDelay(Audio::soundMap(PICKEM_TRANSITION_SOUND_KEY), 1);
    // Owned by the module, so that what follows the hand-over waits until the base game is back.
    co_yield StartCoroutine(BonusGameAnimatedTransition::doTransition());
}

} // namespace casino
