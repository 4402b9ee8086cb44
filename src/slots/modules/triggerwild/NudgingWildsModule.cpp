/*
 * Picks the nudge for a spin before the reels stop, starts a movement on each listed reel as it
 * stops, and collects the coroutines so that the end of the stop can wait for them. The check
 * before stopping also clears the last spin's mutation and coroutines, so it must run before a
 * reel of the new spin stops. Reels slide independently, each with its own position and remaining
 * distance.
 */
#include "slots/modules/triggerwild/NudgingWildsModule.h"

#include "core/Common.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(NudgingWildsModule, SlotModule);

namespace {

constexpr const char* MUTATION_TYPE = "nudging_wild";

} // namespace

void NudgingWildsModule::describe(Description<NudgingWildsModule>& type)
{
    type.field("nudgeDelay", &NudgingWildsModule::nudgeDelay)
        .field("nudgeStep", &NudgingWildsModule::nudgeStep)
        .field("preNudgeUpAnimations", &NudgingWildsModule::preNudgeUpAnimations)
        .field("preNudgeDownAnimations", &NudgingWildsModule::preNudgeDownAnimations);
}

// Used for its side effect: it resets the state and takes the first nudging mutation, then
// declines the hook.
bool NudgingWildsModule::needsToExecutePreReelsStopSpinning()
{
    mutation = nullptr;
    nudgeCoroutines.clear();
    if (reelGame->mutationManager) {
        const List<Shared<StandardMutation>> nudges = reelGame->mutationManager->standardMutations(MUTATION_TYPE);
        if (!nudges.empty())
            mutation = nudges.front();
    }
    return false;
}

bool NudgingWildsModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>&)
{
    return static_cast<bool>(mutation);
}

Routine NudgingWildsModule::executeOnSpecificReelStop(Shared<SlotReel> stoppingReel)
{
    // Reel ids count from one and the mutation's reel numbers from zero, so the reel with id 3 is
    // looked up as 2.
    if (mutation->reels.contains(stoppingReel->reelID - 1)) {
        int found = -1;
        for (int index = 0; index < stoppingReel->symbolList.count() && found < 0; ++index) {
            if (stoppingReel->symbolList[index]->shortServerName() == mutation->symbol)
                found = index;
        }
        if (found < 0) {
            logError("Expecting a " + mutation->symbol + " symbol but no such symbol found on reel "
                + std::to_string(stoppingReel->reelID));
        } else {
            // The offset brings the first match to index _bufferSymbols. With one buffer symbol, a
            // match at index 0 gives 1, a cell down; a match at 3 gives -2, two cells up.
            nudgeCoroutines.push_back(StartCoroutine(nudge(stoppingReel, stoppingReel->_bufferSymbols - found)));
        }
    }
    co_yield nextFrame;
}

Routine NudgingWildsModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(nudgeCoroutines));
}

Routine NudgingWildsModule::nudge(Shared<SlotReel> reel, int offset)
{
    const int index = reel->reelID - 1;
    float pos = 0;
    int remaining = offset;
    if (offset != 0) {
        const bool down = offset > 0;
        const auto& lists = down ? preNudgeDownAnimations : preNudgeUpAnimations;
        if (lists.hasIndex(index)) {
            // Joins the shared list, so the stop also waits for this animation.
            nudgeCoroutines.push_back(
                StartCoroutine(AnimationListController::playListOfAnimationInformation(lists[index], nullptr, true)));
        }
        co_yield RuxoWaitForSeconds(nudgeDelay);
        // A position of exactly one cell counts as a whole cell, or a step that divides one would leave the last cell
        // unmoved and the closing slide would put it back.
        if (down) {
            // With a step of 0.4 and one cell to go, pos runs 0, 0.4, 0.8, 1.2; the reel then
            // advances, leaving pos 0.2 and remaining 0, which ends the loop. The step must be
            // above zero for the loop to end.
            while (pos < static_cast<float>(remaining)) {
                reel->slideSymbols(pos, false);
                pos += nudgeStep;
                co_yield nextFrame;
                while (pos >= 1 && remaining > 0) {
                    reel->advanceSymbols();
                    pos -= 1;
                    remaining -= 1;
                }
            }
        } else {
            while (pos > static_cast<float>(remaining)) {
                reel->slideSymbols(pos, false);
                pos -= nudgeStep;
                co_yield nextFrame;
                while (pos <= -1 && remaining < 0) {
                    reel->advanceSymbols(SlotReel::ESpinDirection::Up);
                    pos += 1;
                    remaining += 1;
                }
            }
        }
    }
    // Drops any fraction left over, such as the 0.2 above, and settles the symbols on whole cells.
    reel->slideSymbols(0, false);
    co_yield nextFrame;
}

} // namespace casino
