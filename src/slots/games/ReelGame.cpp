/*
 * Holds the parts of a slot machine that the base game and the free-spin game share at startup and
 * between spins: finding the game in play, creating the scene objects that the reels need, and
 * keeping the multiplier and spin counters in step with the panels. onCreate() prepares the data,
 * modules and containers but makes no engine, so code here that uses the engine or the win display
 * checks for it first.
 */
#include "slots/games/ReelGame.h"

#include "app/GameState.h"
#include "bonus/BonusSpinPanel.h"
#include "core/data/DisposableObject.h"
#include "dialogs/ToDoList.h"
#include "platform/base/Format.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

// So 3 and -1 have spins left, while 0 and -2 have none.
bool hasSpinsLeft(int count)
{
    return count > 0 || count == ReelGame::ENDLESS_SPINS;
}

} // namespace

// A free-spin game that exists but has not started yet, or whose object is hidden, is passed over,
// so the base game is still the answer during its setup.
Ref<ReelGame> ReelGame::activeGame()
{
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    if (freeSpins && freeSpins->didInit && freeSpins->hasFreespinGameStarted && freeSpins->sceneObject()->isActive())
        return freeSpins;
    return SlotBaseGame::instance();
}

std::string ReelGame::currentGameKey()
{
    return GameState::gameKey();
}

bool ReelGame::isFreeSpinGame() const
{
    return dynamic_cast<const FreeSpinGame*>(this) != nullptr;
}

void ReelGame::onCreate()
{
    hasBeenCreated = true;
    alreadyPreflattend = hasAlreadyPreflattendSymbols();
    startingPayBoxSize = payBoxSize;
    symbolAnimatingCallback = {this, &ReelGame::SymbolAnimatingCallback};
    DisposableObject::registerObject(sceneObject());
    updateVerticalSpacingWorld();
    // Copied only after updateVerticalSpacingWorld() has run, so that it holds the spacing the
    // machine began with.
    startingSymbolVerticalSpacingWorld = symbolVerticalSpacingWorld;

    slotGameData = SlotGameData::find(currentGameKey());
    if (!slotGameData) {
        logError("Unable to find SlotGameData for game " + currentGameKey());
        // Without the game's data the rest is left undone: no modules are cached and no symbol
        // cache, paylines object or scaler exists.
        return;
    }

    cacheAttachedSlotModules();
    symbolCacheSceneObject = SceneObject::create("Symbol Cache", transform());
    createActivePaylinesObject("Active Paylines");
    gameScaler = SceneObject::create("Game Scaler", transform());
    flattenSymbolsIfWanted();
    logInfo(formatText("SlotBaseGame loading for {0}, symbolVerticalSpacingWorld: {1}", slotGameData->keyName,
        symbolVerticalSpacingWorld));
}

void ReelGame::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    if (!engine || !engine->isReelArraySetup())
        return;

    // Whatever was animating when the game was hidden would otherwise stay frozen halfway.
    for (const Shared<SlotSymbol>& symbol : engine->getAllVisibleSymbols()) {
        if (symbol)
            symbol->haltAnimation(true);
    }
}

void ReelGame::update()
{
    // Only the flag stops this, so an override of fitViewport() has to see that it gets set.
    if (isNewCentering && !isViewportScalingDone)
        StartCoroutine(fitViewport());
}

void ReelGame::onDestroy()
{
    if (isSymbolPoolBuilt)
        clearSymbolCache();
}

void ReelGame::cacheAttachedSlotModules()
{
    cachedAttachedSlotModules = sceneObject()->components<SlotModule>();
}

void ReelGame::setMultiplier(int64_t value)
{
    // The value is stored even when there is no win display yet; a display made later has to be
    // given it by another call.
    _multiplier = value;
    if (outcomeDisplayController)
        outcomeDisplayController->multiplier = value;
}

int64_t ReelGame::relativeMultiplier() const
{
    return SlotsWagerSets::getRelativeMultiplierForGame(currentGameKey(), currentWager);
}

void ReelGame::setNumberOfFreespinsRemaining(int count)
{
    _numberOfFreespinsRemaining = count;
    const auto panel = BonusSpinPanel::instance();
    // Reads the count back through the virtual getter, so a subclass's own count is what shows. A
    // negative count, such as ENDLESS_SPINS, leaves the label alone.
    if (panel && numberOfFreespinsRemaining() >= 0)
        panel->spinCountLabel->setText(std::to_string(numberOfFreespinsRemaining()));
}

void ReelGame::setAutoSpins(int count)
{
    // Read before the count changes, to notice the moment a run ends: 1 to 0 or -1 to 0 does,
    // while 5 to 4 and 0 to 0 do not.
    const bool wereRunning = hasAutoSpinsRemaining();
    _autoSpins = count;
    if (const auto panel = SpinPanel::instance())
        panel->setAutoCount(count);
    // The dialogs that came during the run have waited for its end.
    if (wereRunning && !hasAutoSpinsRemaining())
        ToDoList::checkForNothingHappening();
}

bool ReelGame::hasFreespinsSpinsRemaining() const
{
    return hasSpinsLeft(numberOfFreespinsRemaining());
}

bool ReelGame::hasAutoSpinsRemaining() const
{
    return hasSpinsLeft(autoSpins());
}

bool ReelGame::isSpinBlocked() const
{
    return outcomeDisplayController && outcomeDisplayController->isSpinBlocked();
}

Routine ReelGame::waitThenDestroy(Ref<SceneObject> go, float time)
{
    co_yield RuxoWaitForSeconds(time);
    destroy(go);
}

Routine ReelGame::waitThenDeactivate(Ref<SceneObject> go, float time)
{
    co_yield RuxoWaitForSeconds(time);
    // The object may have been destroyed during the wait.
    if (go)
        go->setActive(false);
}

} // namespace casino
