/*
 * Holds back the end of a spin until its winning wilds have turned to fire. A reel stop first
 * splits winning wilds that stick out of view, then the symbol names decide which changes to
 * start. The base class's stop handler runs once at the end, directly if nothing burns and
 * otherwise after a fixed wait. The name rules are static and start their routines on a host
 * passed in, so they do not depend on an instance of this game.
 */
#include "games/ee03/ee03.h"

#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "platform/base/Strings.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

REGISTER_COMPONENT(ee03, SlotBaseGame);

namespace {

constexpr const char* machineKey = "ee03";
constexpr int testersTier = 591;
/// The split parts take this many frames to settle before they are looked at again.
constexpr int settleFrames = 3;

} // namespace

void ee03::describe(Description<ee03>&) {}

void ee03::onCreate()
{
    SlotBaseGame::onCreate();
    wildOutcome1[machineKey] = makeShared<ForcedOutcome>(testersTier, List<int>{3, 5, 5, 5, 3});
    wildOutcome2[machineKey] = makeShared<ForcedOutcome>(testersTier, List<int>{3, 3, 3, 5, 3});
    wildOutcome3[machineKey] = makeShared<ForcedOutcome>(testersTier, List<int>{3, 2, 2, 5, 12});
    wildOutcome4BigWild[machineKey] = makeShared<ForcedOutcome>(testersTier, List<int>{3, 18, 18, 18, 3});
}

void ee03::reelsStoppedCallback()
{
    StartCoroutine(splitOffscreenWilds());
}

void ee03::touchKey(KeyCode keyCode)
{
    if (!Data::debugMode)
        return;
    SlotBaseGame::touchKey(keyCode);
    const ForcedOutcomeTable* tables[] = {&wildOutcome1, &wildOutcome2, &wildOutcome3, &wildOutcome4BigWild};
    // A key maps to a table by its distance from Alpha1: Alpha1 gives 0 and wildOutcome1, Alpha4
    // gives 3 and wildOutcome4BigWild. A key outside 0 to 3 gets only the base handling above.
    const int index = static_cast<int>(keyCode) - static_cast<int>(KeyCode::Alpha1);
    if (index < 0 || index >= 4)
        return;
    forceOutcome(*tables[index]);
    DevGUI::setIsActive(false);
}

Routine ee03::splitOffscreenWilds()
{
    bool foundMutations = false;
    const List<Shared<SlotSymbol>> winningSymbols = outcomeDisplayController->getSetOfWinningSymbols(outcome);
    for (const Shared<SlotSymbol>& symbol : winningSymbols) {
        if (containsText(symbol->name, "WD") && !symbol->isWhollyOnScreen()) {
            foundMutations = true;
            symbol->splitSymbol();
        }
    }
    if (foundMutations) {
        for (int frame = 0; frame < settleFrames; ++frame)
            co_yield nullptr;
    }
    doSpecialWildMutations(winningSymbols);
}

void ee03::doSpecialWildMutations(const List<Shared<SlotSymbol>>& winningSymbols)
{
    if (startFireChanges(*this, winningSymbols))
        StartCoroutine(waitForMutationsThenCallback());
    else
        SlotBaseGame::reelsStoppedCallback();
}

Routine ee03::waitForMutationsThenCallback()
{
    // This has to outlast the changes started just before it. Small wilds change at 0.75 seconds
    // and large ones at 1.5, which leaves 0.25 seconds before the spin ends at 1.75.
    co_yield RuxoWaitForSeconds(ALL_MUTATIONS_WAIT);
    SlotBaseGame::reelsStoppedCallback();
}

bool ee03::startFireChanges(RuxoCoroutineBehaviour& host, const List<Shared<SlotSymbol>>& symbols)
{
    bool isChanging = false;
    for (const Shared<SlotSymbol>& symbol : symbols) {
        // The first rule that the name meets decides; any other symbol stays as it is.
        const std::string& name = symbol->name;
        // Fire names meet none of these tests, so a burning wild is not lit twice: WD_FIRE-2A-2A
        // does not contain WD-2A-2A, and WD_FIRE does not equal WD.
        if (containsText(name, "WD-2A-2A"))
            host.StartCoroutine(playAnimThenMutate(symbol, "WD_FIRE-2A-2A"));
        else if (containsText(name, "WD-4A-3A"))
            host.StartCoroutine(playAnimThenMutate(symbol, "WD_FIRE-4A-3A"));
        else if (name == "WD")
            host.StartCoroutine(delayThenMutateSmallSymbol(symbol));
        else
            continue;
        isChanging = true;
    }
    return isChanging;
}

// Both arguments are taken by value because the routine outlives the loop that starts it; its
// frame keeps the symbol and the target name through the wait.
Routine ee03::playAnimThenMutate(Shared<SlotSymbol> symbol, std::string mutateTo)
{
    if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
        animator->playOutcome(symbol);
    co_yield RuxoWaitForSeconds(BIG_MUTATE_WAIT);
    ReelHelpers::mutateWithEffects(symbol, mutateTo);
}

Routine ee03::delayThenMutateSmallSymbol(Shared<SlotSymbol> symbol)
{
    co_yield RuxoWaitForSeconds(SMALL_MUTATE_WAIT);
    ReelHelpers::mutateWithEffects(symbol, symbol->name + FIRE_POSTFIX);
}

} // namespace casino
