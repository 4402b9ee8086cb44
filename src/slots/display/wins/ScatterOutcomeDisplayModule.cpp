#include "slots/display/wins/ScatterOutcomeDisplayModule.h"

#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(ScatterOutcomeDisplayModule, OutcomeDisplayBaseModule);

void ScatterOutcomeDisplayModule::playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound)
{
    OutcomeDisplayBaseModule::playOutcome(outcome, isPlayingSound);
    animPlayingCounter = 0;
    if (const PayTable::ScatterWin* win = scatterWinOf(outcome)) {
        // Wins that no spin follows are shown in turn until the next spin clears them, and this one comes round
        // again each time: its spins are added the first time only.
        if (win->freeSpins != 0 && outcome != spinsAddedFor) {
            spinsAddedFor = outcome;
            addFreeSpins(win->freeSpins);
        }
        animateSymbolsNamed(win->symbols);
    }
    StartCoroutine(waitToFinish());
}

void ScatterOutcomeDisplayModule::addFreeSpins(int count)
{
    if (const auto freeSpins = FreeSpinGame::instance()) {
        StartCoroutine(freeSpins->showUpdatedSpins(count));
        return;
    }
    // Free spins played on the base game's own reels have no game of their own to count them, and the server has
    // played the added spins already: losing them would lose their wins.
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    if (game && game->playFreespinsInBasegame && game->hasFreespinGameStarted)
        game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() + count);
}

Routine ScatterOutcomeDisplayModule::displayFinish()
{
    if (!_outcome)
        co_return;
    co_yield nextFrame;
    handleOutcomeComplete();
}

ScatterOutcomeDisplayModule::Symbols ScatterOutcomeDisplayModule::getSetOfWinningSymbols(
    const Shared<SlotOutcome>& outcome)
{
    const List<std::string> names = getWinningSymbolNames(outcome);
    Symbols winning;
    for (const auto& symbol : visibleSymbols()) {
        if (names.contains(symbol->serverName()))
            addOnce(winning, symbol);
    }
    return winning;
}

List<std::string> ScatterOutcomeDisplayModule::getWinningSymbolNames(const Shared<SlotOutcome>& outcome) const
{
    const PayTable::ScatterWin* win = scatterWinOf(outcome);
    return win ? win->symbols : List<std::string>();
}

const PayTable::ScatterWin* ScatterOutcomeDisplayModule::scatterWinOf(const Shared<SlotOutcome>& outcome) const
{
    return _controller->payTable ? _controller->payTable->scatterWins.find(outcome->getWinId()) : nullptr;
}

ScatterOutcomeDisplayModule::Symbols ScatterOutcomeDisplayModule::visibleSymbols() const
{
    Symbols symbols;
    for (const auto& reel : _controller->slotEngine->getReelArray())
        symbols.append(reel->visibleSymbols);
    return symbols;
}

void ScatterOutcomeDisplayModule::animateSymbolsNamed(const List<std::string>& names)
{
    List<Vec2> animated;
    for (const auto& symbol : visibleSymbols()) {
        if (!names.contains(symbol->name) || symbol->isBonusSymbol())
            continue;
        if (!symbol->hasAnimator() || symbol->isAnimatorDoingSomething()
            || animated.contains(symbol->getSymbolPositionId().xy()))
            continue;
        animateAndWait(symbol);
        animated.push_back(symbol->getSymbolPositionId().xy());
    }
}

} // namespace casino
