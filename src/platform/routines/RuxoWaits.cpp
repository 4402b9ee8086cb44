/*
 * Waits that count down time or steps, and one that joins several others. The countdowns change
 * only in update(), so a routine that is not stepped does not use them up. The joined wait passes
 * each call on to its members.
 */
#include "platform/routines/RuxoWaits.h"

#include <algorithm>

namespace casino {

RuxoWaitForSeconds::RuxoWaitForSeconds(float seconds)
    : secondsRemaining(seconds)
{
}

void RuxoWaitForSeconds::update(float deltaTime)
{
    // The remainder may fall below zero: 0.05 seconds in steps of 0.02 end in the third step, at
    // -0.01.
    secondsRemaining -= deltaTime;
}

RuxoWaitForEndOfFrame::RuxoWaitForEndOfFrame(unsigned frames)
    : FramesRamaining(frames)
{
}

void RuxoWaitForEndOfFrame::update(float)
{
    // The counter is unsigned and would wrap round at 0; pollWait() prevents that by not updating
    // a finished wait.
    --FramesRamaining;
}

RuxoParrallelYieldInstruction::RuxoParrallelYieldInstruction(List<Shared<IRuxoYieldInstruction>> parallels)
    : parallels(std::move(parallels))
{
}

bool RuxoParrallelYieldInstruction::isFinished() const
{
    // An empty list counts as finished.
    return std::ranges::all_of(parallels, [](const auto& member) { return member->isFinished(); });
}

void RuxoParrallelYieldInstruction::setPaused(bool paused)
{
    for (const auto& member : parallels)
        member->setPaused(paused);
}

void RuxoParrallelYieldInstruction::start()
{
    for (const auto& member : parallels)
        member->start();
}

void RuxoParrallelYieldInstruction::update(float deltaTime)
{
    // pollWait() leaves finished members alone, and a routine among them only answers whether it
    // has ended, so it is not stepped twice.
    for (const auto& member : parallels)
        member->pollWait(deltaTime);
}

void RuxoParrallelYieldInstruction::finish()
{
    for (const auto& member : parallels)
        member->finish();
}

} // namespace casino
