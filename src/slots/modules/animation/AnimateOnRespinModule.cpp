/*
 * Remembers the label's text and each animator's state name at creation, so that every respin can
 * start from the same point. A respin's start sets the message, replays the remembered states and
 * starts the sounds; its end restores the remembered text. Both hooks depend on what onCreate
 * stored.
 */
#include "slots/modules/animation/AnimateOnRespinModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(AnimateOnRespinModule, SlotModule);

void AnimateOnRespinModule::describe(Description<AnimateOnRespinModule>& type)
{
    type.field("asyncAnimators", &AnimateOnRespinModule::asyncAnimators)
        .field("respinMessageTM", &AnimateOnRespinModule::respinMessageTM)
        .field("respinMessage", &AnimateOnRespinModule::respinMessage);
}

void AnimateOnRespinModule::onCreate()
{
    SlotModule::onCreate();
    if (respinMessageTM)
        cachedMessage = respinMessageTM->text();
    for (const Ref<Animator>& animator : asyncAnimators)
        cachedInitialStateHash.push_back(animator->currentState(0).name());
}

Routine AnimateOnRespinModule::executeOnReevaluationSpinStartSync()
{
    if (respinMessageTM)
        respinMessageTM->setText(respinMessage);
    // The two lists pair by index, and the loop stops at the shorter one, so an animator with no
    // remembered state is not touched.
    for (int i = 0; i < asyncAnimators.count() && i < cachedInitialStateHash.count(); ++i) {
        asyncAnimators[i]->setEnabled(true);
        asyncAnimators[i]->play(cachedInitialStateHash[i], 0, 0.0f);
    }
    // Exactly one respin remaining picks the first sound; any other count picks the second.
    Audio::play(reelGame->reevaluationSpinsRemaining() == 1 ? RESPIN_SOUND1_KEY : RESPIN_SOUND2_KEY);
    Audio::play(RESPIN_BONUS_BELL_OFF_SOUND);
    Audio::playMusic(Audio::soundMap(RESPIN_MUSIC_KEY), 2, 0, false);
    co_yield nextFrame;
}

void AnimateOnRespinModule::executeOnReevaluationSpinEnd()
{
    if (respinMessageTM && cachedMessage)
        respinMessageTM->setText(*cachedMessage);
}

} // namespace casino
