/*
 * Runs credit counts on labels and keeps an entry for each in `running`. A new count calls
 * endCountOn() for its label before starting its own.
 */
#include "bonus/challenge/WinLabelCounts.h"

#include "bonus/ChallengeGame.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/LabelWrapper.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

Routine WinLabelCounts::count(Ref<Label> label, int64_t start, int64_t end)
{
    return count(label, start, end, {});
}

Routine WinLabelCounts::count(Ref<Label> label, int64_t start, int64_t end, Delegate<void(int64_t)> write)
{
    endCountOn(label);
    const Shared<Running> entry = makeShared<Running>();
    entry->label = label;
    entry->write = write;
    entry->end = end;
    // With a callback the rollup gets no label to write, so the callback alone decides what is
    // shown.
    entry->count = RoutineRunner::instance()->StartCoroutine(SlotUtils::rollup(
        start, end, write ? Shared<LabelWrapper>() : makeShared<LabelWrapper>(label), RollupDelegate(write)));
    running.push_back(entry);
    // endCountOn() stops the coroutine from outside and sets `ended`, so this loop watches for
    // both ways a count can finish.
    while (!entry->ended && !entry->count->isFinished())
        co_yield nextFrame;
    running.remove(entry);
}

void WinLabelCounts::endCountOn(const Ref<Label>& label)
{
    for (int i = 0; i < running.count(); ++i) {
        const Shared<Running> entry = running[i];
        // A finished entry stays listed until its count() routine resumes, so it is passed over
        // here.
        if (entry->ended || entry->count->isFinished() || entry->label != label)
            continue;
        // Marked before the callback runs, so a callback that comes back here does not end the
        // same count twice.
        entry->ended = true;
        RoutineRunner::instance()->StopCoroutine(entry->count);
        // The stopped count leaves its loop playing, which the next one would only double.
        if (const Held<ChallengeGame> game = ChallengeGame::instance()) {
            if (const Ref<PlayingAudio> loop = Audio::findPlayingAudio(game->getRollupSound()))
                Audio::stopSound(loop);
        }
        // A count from 0 to 500 stopped at 320 still leaves 500 on display.
        if (entry->write)
            entry->write(entry->end);
        else if (label)
            label->setText(CreditsEconomy::convertCredits(entry->end));
    }
}

} // namespace casino
