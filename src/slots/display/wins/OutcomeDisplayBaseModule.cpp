/*
 * Holds the part of a win display that its kinds share: the state of the current win, the wait for
 * its animations, the report to the controller, and lookups of symbols, pay table entries and
 * amounts. A derived playOutcome() calls the base one, starts animations through animateAndWait()
 * and then runs waitToFinish(). That waits until animPlayingCounter is back at 0 and starts
 * displayFinish(), whose override calls handleOutcomeComplete().
 */
#include "slots/display/wins/OutcomeDisplayBaseModule.h"

#include "app/GameState.h"
#include "bonus/BonusSpinPanel.h"
#include "core/scene/SafeSet.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/engine/Time.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/SoundSource.h"
#include "platform/templates/Description.h"
#include "slots/data/PaylineSet.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(OutcomeDisplayBaseModule, RuxoCoroutineBehaviour);

void OutcomeDisplayBaseModule::playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound)
{
    _outcome = outcome;
    if (outcome)
        _outcomeDisplayDone = false;
}

void OutcomeDisplayBaseModule::clearOutcome()
{
    // Cleared before the animations are halted, so a callback caused by halting already finds no
    // current win.
    _outcome = nullptr;
    for (const auto& reel : _controller->slotEngine->getReelArray()) {
        // Loops over a copy, so the loop holds even if halting an animation changes the reel's
        // list.
        for (const auto& symbol : Symbols(reel->visibleSymbols))
            symbol->haltAnimation();
    }
}

void OutcomeDisplayBaseModule::handleOutcomeComplete()
{
    if (!_outcome || _outcomeDisplayDone)
        return;
    // Set before the delegate runs, because the delegate may start the next win, and playOutcome()
    // must be able to reset the flag without it being overwritten here.
    _outcomeDisplayDone = true;
    if (_outcomeDisplayedDelegate)
        _outcomeDisplayedDelegate(this, _outcome);
}

Routine OutcomeDisplayBaseModule::waitToFinish()
{
    // The minimum time passes first, then any animations still running are waited for. A win
    // without animations therefore ends after one second.
    co_yield RuxoWaitForSeconds(MIN_DISPLAY_TIME);
    while (animPlayingCounter > 0)
        co_yield nextFrame;
    StartCoroutine(displayFinish());
}

Shared<SlotSymbol> OutcomeDisplayBaseModule::symbolInRow(const Symbols& column, int row)
{
    // The list is stored from the top down, so in a column of three, row 0 is index 2 and row 2 is
    // index 0.
    return column.hasIndex(row) ? column[column.count() - 1 - row] : nullptr;
}

void OutcomeDisplayBaseModule::addOnce(Symbols& symbols, const Shared<SlotSymbol>& symbol)
{
    if (symbol && !symbols.contains(symbol))
        symbols.push_back(symbol);
}

OutcomeDisplayBaseModule::Symbols OutcomeDisplayBaseModule::tumbleCloneOf(const Ref<ReelGame>& game, int column)
{
    const List<Symbols> clone = game->isTumbleGame ? game->engine->getVisibleSymbolClone() : List<Symbols>();
    return clone.hasIndex(column) ? clone[column] : Symbols();
}

void OutcomeDisplayBaseModule::animateAndWait(const Shared<SlotSymbol>& symbol)
{
    // Raised before the animation starts, so that a callback arriving at once is still matched.
    ++animPlayingCounter;
    symbol->animateOutcome({this, &OutcomeDisplayBaseModule::onAnimDone});
}

Shared<PaylineSet> OutcomeDisplayBaseModule::paylineSetOf(const Shared<SlotOutcome>& outcome) const
{
    return PaylineSet::find(_controller->slotEngine->getPayLineSet(outcome->layer));
}

std::optional<PayTable::LineWin> OutcomeDisplayBaseModule::lineWinOf(const Shared<SlotOutcome>& outcome) const
{
    const auto& payTable = _controller->payTable;
    const PayTable::LineWin* lineWin = payTable ? payTable->lineWins.find(outcome->getWinId()) : nullptr;
    return lineWin ? std::optional(*lineWin) : std::nullopt;
}

// Multiplies the pay table's credits by the bet multiplier and the outcome's own: 50 credits at 3
// and 2 show as 300. Free spins without a base game use the gift multiplier of the game's data, or
// the controller's if no data is found, and skip shownAsPaid().
std::string OutcomeDisplayBaseModule::amountText(
    const Shared<SlotOutcome>& outcome, const PayTable::LineWin& lineWin) const
{
    const bool isGiftedFreeSpins = !SlotBaseGame::instance() && FreeSpinGame::instance();
    const auto giftedGame = isGiftedFreeSpins ? SlotGameData::find(GameState::gameKey()) : nullptr;
    const int64_t betMultiplier =
        giftedGame ? giftedGame->giftBetMultiplier : _controller->lastOutcomeDisplayMultiplier;
    const int64_t credits = lineWin.credits * betMultiplier * outcome->getMultiplier();
    return CreditsEconomy::convertCredits(isGiftedFreeSpins ? credits : FreeSpinGame::shownAsPaid(credits));
}

void OutcomeDisplayBaseModule::showMessage(const std::string& message)
{
    // The bonus panel may exist outside free spins, so both are required before it takes the
    // message.
    if (const auto bonusPanel = BonusSpinPanel::instance(); bonusPanel && FreeSpinGame::instance())
        SafeSet::labelText(bonusPanel->messageLabel, message);
    else if (const auto panel = SpinPanel::instance())
        panel->setMessageText(message);
}

void OutcomeDisplayBaseModule::retireGoodLuck()
{
    // Both panels: the base game shows the spin that won free spins once they are over, while the free spins' game
    // may still be on its way out, and a wish left on either is stale once a win shows.
    if (const auto bonusPanel = BonusSpinPanel::instance())
        ReelGame::retireGoodLuck(bonusPanel->messageLabel);
    if (const auto panel = SpinPanel::instance())
        ReelGame::retireGoodLuck(panel->messageLabel);
}

bool OutcomeDisplayBaseModule::canPlaySymbolSound(const std::string& symbol) const
{
    if (symbol.empty() || !_playedAnimSounds.empty() || Time::realTime() <= _currentAnimSoundEnd)
        return false;
    const auto baseGame = SlotBaseGame::instance();
    // A big win silences the symbol while the base game plays alone; during free spins it is not
    // asked about.
    return !baseGame || FreeSpinGame::instance() || !baseGame->isBigWinAnimating();
}

void OutcomeDisplayBaseModule::followSymbolSound(const Ref<PlayingAudio>& sound, const std::string& symbol)
{
    // Without a clip the previous end time stays as it was, and the ambience below plays all the
    // same.
    if (sound && sound->audioSource && sound->audioSource->clip)
        _currentAnimSoundEnd = Time::realTime() + sound->audioSource->clip->length();
    Audio::play(Audio::soundMap("symbol_ambient_" + symbol));
}

} // namespace casino
