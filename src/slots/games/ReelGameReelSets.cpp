/*
 * Turns server data into the state that the engine spins with: the reel set, the symbol
 * replacements, the first stops and the spin's outcome. setReelSet refreshes reelInfo and then
 * lets handleSetReelSet look up the set, gather replacements and pass both to the engine. That
 * step also reads the stored outcome, so a spin's setOutcome has to come before its setReelSet.
 * setOutcome also fills the list of respins and the count that startNextReevaluationSpin works
 * through.
 */
#include "slots/games/ReelGame.h"

#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/LayeredSlotEngine.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

namespace {

// Names both a kind of reel info entry and a kind of outcome mutation.
constexpr const char* SYMBOL_REPLACE_MULTI = "symbol_replace_multi";
constexpr const char* DUPLICATE_MAPPING = "The replacement info should not contain duplicate mappings. Investigate!";

} // namespace

// The data is stored first because setReelInfo reads it.
void ReelGame::setReelSet(const std::string& reelSetKey, const Shared<JSON>& data)
{
    reelSetDataJson = data;
    setReelSet(reelSetKey);
}

void ReelGame::setReelSet(const std::string& reelSetKey)
{
    setReelInfo();
    handleSetReelSet(reelSetKey);
}

// A free spin game that has no reel info yet borrows it, from the base game if there is one, else
// from its own outcome. If the base game has none to lend, reelInfo stays null, which the readers
// here allow for. In other cases it is read from reelSetDataJson on each call, and a missing
// reelSetDataJson leaves the old info in place.
void ReelGame::setReelInfo()
{
    if (isFreeSpinGame() && !reelInfo) {
        // A gifted bonus is played without a base game.
        const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
        if (!baseGame)
            reelInfo = freeSpinsOutcomes->reelInfo;
        else if (baseGame->reelInfo && !baseGame->reelInfo->empty())
            reelInfo = baseGame->reelInfo;
        return;
    }

    if (!reelSetDataJson) {
        logError("SlotBaseGame is trying to setReelInfo() with a null reelSetDataJson!");
        return;
    }
    reelInfo = reelSetDataJson->getJsonArray("reel_info");
    freeSpinInitialReelSet = reelSetDataJson->getIntStringDict("freespin_initial_reel_sets");
}

// Replacements come either from the reel info or from the outcome, not both. When the outcome has
// a symbol_replace_multi mutation, the maps stay empty and the reels keep the ones they have.
void ReelGame::handleSetReelSet(const std::string& reelSetKey)
{
    reelSetData = slotGameData->findReelSet(reelSetKey);

    ReplacementMap normal;
    ReplacementMap mega;
    const bool doesOutcomeReplace = doesOutcomeContainSymbolReplaceMulti();
    if (reelInfo && !doesOutcomeReplace) {
        const std::string background = isFreeSpinGame() ? "freespin_background" : "background";
        for (const Shared<JSON>& entry : *reelInfo) {
            const std::string type = entry->getString("type");
            // In free spins this lets through freespin_background, freespin_background_init and
            // symbol_replace_multi, but not plain background.
            if (type != background && type != background + "_init" && type != SYMBOL_REPLACE_MULTI)
                continue;
            // In a spotlight game the entry at depth 0 chooses the set, and the requested key
            // serves only if that entry names none.
            if (hasSpotlight && entry->getInt("z_index") == 0)
                reelSetData = slotGameData->findReelSet(entry->getString("reel_set", reelSetKey));
            if (const Shared<JSON> replaceSymbols = entry->getJSON("replace_symbols"))
                readReplacements(replaceSymbols, normal, mega);
        }
    }

    if (reelSetData) {
        engine->setReelSetData(reelSetData, reelRoots, normal, mega);
        // Changes only when the engine has taken a set, as respins compare against it to decide
        // whether to switch.
        currentReelSetName = reelSetKey;
        setSpinPanelWaysToWin(currentReelSetName);
    } else {
        logError("Unable to find reel set data for key " + reelSetKey);
    }

    // Without this return the empty maps would wipe the reels' replacements.
    if (doesOutcomeReplace)
        return;
    for (const Shared<SlotReel>& reel : engine->getReelArray())
        reel->setReplacementSymbolMap(normal, mega);
}

/// The first mapping of a symbol stays.
void ReelGame::readReplacements(const Shared<JSON>& replaceSymbols, ReplacementMap& normal, ReplacementMap& mega) const
{
    // Mega symbols go first because the normal ones are checked against them: with A to B in mega,
    // a normal A to C is logged and dropped. A repeat within the normal symbols is skipped without
    // a log, as is a mega repeat in a spotlight game.
    for (const auto& [from, to] : replaceSymbols->getStringStringDict("mega_symbols")) {
        if (!mega.contains(from))
            mega.add(from, to);
        else if (!hasSpotlight)
            logError(DUPLICATE_MAPPING);
    }
    for (const auto& [from, to] : replaceSymbols->getStringStringDict("normal_symbols")) {
        if (mega.contains(from))
            logError(DUPLICATE_MAPPING);
        else if (!normal.contains(from))
            normal.add(from, to);
    }
}

// Does nothing without a panel, for an unknown set, or when the set has neither ways nor lines.
// Ways take precedence if both are given.
void ReelGame::setSpinPanelWaysToWin(const std::string& reelSetName)
{
    const auto panel = SpinPanel::instance();
    if (!panel || !slotGameData->findReelSet(reelSetName))
        return;

    const int ways = slotGameData->getWaysToWin(reelSetName);
    const int lines = slotGameData->getWinLines(reelSetName);
    if (ways < 1 && lines < 1)
        return;

    // The number stays that of the first reel set; only its word follows.
    if (initialWaysLinesNumber == 0)
        initialWaysLinesNumber = ways >= 1 ? ways : lines;
    panel->setSideInfo(initialWaysLinesNumber, ways >= 1 ? "ways" : "lines", showSideInfo);
}

// Sets only the reels that the data names; the others keep their symbols.
void ReelGame::applyInitialReelStops()
{
    if (!reelInfo)
        return;

    // A game without layers is treated as one with the single layer 0, so one loop serves both.
    List<SlotEngine::Reels> layers;
    if (isLayeredGame()) {
        for (const Shared<ReelLayer>& layer : engine.as<LayeredSlotEngine>()->reelLayers)
            layers.push_back(layer->getReelArray());
    } else {
        layers.push_back(engine->getReelArray());
    }

    const auto stopsByLayer = initialStopsByLayer();
    for (int layer = 0; layer < layers.count(); ++layer) {
        const OrderedMap<int, int> stops = stopsByLayer.valueOr(layer);
        for (int index = 0; index < layers[layer].count(); ++index) {
            const Shared<SlotReel>& reel = layers[layer][index];
            // The data counts reels from 1 and the list from 0: stops for reels 1 and 3 go to
            // indices 0 and 2.
            if (const int* stop = stops.find(index + 1))
                reel->setSymbolsToReelStripIndex(reel->reelData->reelStrip, *stop);
        }
    }
}

/// Layer to reel number to strip index.
OrderedMap<int, OrderedMap<int, int>> ReelGame::initialStopsByLayer() const
{
    OrderedMap<int, OrderedMap<int, int>> stopsByLayer;
    for (const Shared<JSON>& entry : *reelInfo) {
        if (entry->getString("reel_set") != defaultReelSetName)
            continue;
        // Free spins need a type containing freespin, while the base game takes an entry of any
        // type.
        if (isFreeSpinGame() && !containsText(entry->getString("type"), "freespin"))
            continue;

        const int layer = isLayeredGame() ? entry->getInt("z_index") : 0;
        const OrderedMap<int, int> stops = entry->getIntIntDict("stops");
        // The first entry for a layer stays. One that has a stop for reel 0 is dropped whole,
        // since its numbering would put every stop one reel off.
        if (stopsByLayer.contains(layer)) {
            logWarning("Reel layer data contains duplicate zIndex");
        } else if (stops.contains(0)) {
            logWarning("Game initial stops seem to be starting at reel 0. Please verify that TWELM data starts at "
                       "reel 1. Skipping initial stops.");
        } else {
            stopsByLayer.add(layer, stops);
        }

        // Without layers the first matching entry decides, even if it was just dropped.
        if (!isLayeredGame())
            break;
    }
    return stopsByLayer;
}

void ReelGame::setOutcome(const Shared<JSON>& data)
{
    setOutcome(makeShared<SlotOutcome>(data));
}

// The outcome must not be null. The engine is told of it here, ahead of the reel set change.
void ReelGame::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    outcome = nextOutcome;
    outcome->processBonus();
    engine->handleOutcomeBeforeSetReelSet(outcome);
    engine->updateOutcomeLinkedReelList(outcome);

    _reevaluationSpins = outcome->getReevaluationSpins();
    // Counts down while the list stays whole, so the next respin is at size minus remaining: with
    // three respins, 3 remaining gives index 0 and 1 remaining gives index 2.
    _reevaluationSpinsRemaining = _reevaluationSpins.count();
    if (hasSpotlight)
        spotlightReelStartIndex = outcome->getSpotlightReelStartIndex() - 1;
    mutationManager->setMutationsFromOutcome(outcome->getJsonObject(), hasMutationsInReeval);
}

// During a respin this is the respin's outcome; otherwise it is the one set for the spin.
Shared<SlotOutcome> ReelGame::getCurrentOutcome() const
{
    return _currentReevaluationSpin ? _currentReevaluationSpin : outcome;
}

// Looks at the spin's own outcome, even during a respin. No outcome counts as no replacement.
bool ReelGame::doesOutcomeContainSymbolReplaceMulti() const
{
    if (!outcome)
        return false;
    for (const Shared<JSON>& mutation : outcome->getMutations()) {
        if (mutation->getString("type") == SYMBOL_REPLACE_MULTI)
            return true;
    }
    return false;
}

// Clears only the display; the stored outcome stays readable.
void ReelGame::clearOutcome()
{
    outcomeDisplayController->clearOutcome();
}

} // namespace casino
