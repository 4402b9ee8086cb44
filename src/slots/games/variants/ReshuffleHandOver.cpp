/*
 * Finds the reevaluation that carries a new arrangement and waits out the rollup of its wins,
 * telling a rollup nested in the spin's own from one that ran alone by the number of running
 * rollups.
 */
#include "slots/games/variants/ReshuffleHandOver.h"

#include "core/json/JSON.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"

namespace casino {

Shared<JSON> ReshuffleHandOver::findReshuffle(const Shared<SlotOutcome>& outcome)
{
    if (!outcome)
        return nullptr;
    for (const Shared<JSON>& reevaluation : outcome->getArrayReevaluations()) {
        if (!arrangementOf(reevaluation).empty())
            return reevaluation;
    }
    return nullptr;
}

SymbolMatrix ReshuffleHandOver::arrangementOf(const Shared<JSON>& reevaluation)
{
    // The reevaluation must not be null; findReshuffle() treats an empty list as no reshuffle.
    return reevaluation->getStringListList("reevaluated_matrix");
}

Routine ReshuffleHandOver::finishReshuffledRollup(Ref<OutcomeDisplayController> display, Delegate<void()> ranAlone)
{
    // A count of 1 is still undecided: it either drops to 0, the rollup having run alone, or rises
    // to 2 when the inner one joins.
    while (display->rollupsRunning.count() == 1)
        co_yield nullptr;

    const int count = display->rollupsRunning.count();
    if (count < 2) {
        if (ranAlone)
            ranAlone();
        co_return;
    }

    // With a count of 2 this watches entry 1, the innermost rollup, and checks the size first so
    // that the index stays valid if the list shrinks.
    while (display->rollupsRunning.count() >= count && display->rollupsRunning[count - 1])
        co_yield nullptr;
    co_yield display->StartCoroutine(display->finalizeRollup());
}

} // namespace casino
