/*
 * Runs a caller's reveal step again and again with a gap after each, until the count is reached or
 * the step answers false. Skipping shortens the gaps and silences the sounds, but every reveal
 * still takes place.
 */
#include "store/mysterygift/common/UnchosenReveals.h"

#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

Routine UnchosenReveals::run(Ref<RuxoCoroutineBehaviour> owner, Reveals reveals)
{
    if (!reveals.wait)
        reveals.wait = makeShared<SkippableWait>();
    // A negative count never ends the loop by itself; only a false answer from the step does.
    for (int i = 0; reveals.count < 0 || i < reveals.count; ++i) {
        if (!reveals.reveal(i)) {
            if (!reveals.tooManyWarning.empty())
                logWarning(reveals.tooManyWarning);
            co_return;
        }
        if (!reveals.wait->isSkipping && !reveals.sound.empty())
            Audio::play(reveals.sound);
        // The gap follows the last reveal too, so a caller resumes after it.
        co_yield owner->StartCoroutine(reveals.wait->wait(TIME_BETWEEN_REVEALS));
    }
}

} // namespace casino
