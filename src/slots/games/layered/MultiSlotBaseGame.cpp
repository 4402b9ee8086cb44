/*
 * Plays one game per layer from a single spin outcome and then stages the bonuses that those games
 * won. A start key fills the layers from the reel info, while an empty key, which setOutcome
 * passes for each new outcome, fills them from the games in the outcome's first reevaluation. Both
 * routes hand the layers to the engine before its reel-set handler runs. Won bonuses wait in
 * layeredBonusOutcomes, and while that list has entries the usual outcome display gives way to the
 * bonus routine. A portal taken from the list is remembered in shownPortal, so that its credit
 * prize can still be paid.
 */
#include "slots/games/layered/MultiSlotBaseGame.h"

#include "bonus/BonusGameManager.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/MultiSlotEngine.h"
#include "slots/engine/layers/MultiSlotLayer.h"
#include "slots/games/SlotModule.h"
#include "slots/games/layered/LayeredReelInfo.h"
#include "store/CreditsEconomy.h"

#include <utility>

namespace casino {

REGISTER_COMPONENT(MultiSlotBaseGame, LayeredSlotBaseGame);
REGISTER_COMPONENT(LayeredMultiSlotBaseGame, MultiSlotBaseGame);

void MultiSlotBaseGame::describe(Description<MultiSlotBaseGame>& type)
{
    type.field("BONUS_GAME_WIN_LABEL_UPDATE_DELAY", &MultiSlotBaseGame::BONUS_GAME_WIN_LABEL_UPDATE_DELAY)
        .field("duplicateRPMapAllowed", &MultiSlotBaseGame::duplicateRPMapAllowed);
}

void MultiSlotBaseGame::onCreate()
{
    LayeredSlotBaseGame::onCreate();
    reelLayers = LayeredReelInfo::copiesOf<MultiSlotLayer>(reelLayers);
}

void MultiSlotBaseGame::setEngine()
{
    engine = makeShared<MultiSlotEngine>(Ref<ReelGame>(this));
}

void MultiSlotBaseGame::setReelSet(const std::string& defaultKey, const Shared<JSON>& data)
{
    // setReelInfo takes no arguments, so the data is stored before it is called. Both must come
    // before handleSetReelSet, whose start path reads reelInfo.
    reelSetDataJson = data;
    setReelInfo();
    const Shared<ReelSetData> reelSet = slotGameData->findReelSet(defaultKey);
    // Each layer begins on the same default set here; the reel info may then refine it.
    for (const Shared<ReelLayer>& layer : reelLayers) {
        layer->reelGame = this;
        layer->setReelSetData(reelSet);
    }
    handleSetReelSet(defaultKey);
}

void LayeredMultiSlotBaseGame::setReelSet(const std::string& defaultKey, const Shared<JSON>& data)
{
    reelSetDataJson = data;
    setReelInfo();
    const List<Shared<JSON>> entries = data ? data->getJsonArray("reel_info") : List<Shared<JSON>>();
    // Entries and layers are paired by position, and a skipped entry still uses up its place. With
    // foreground, freespin_background and background entries, layer 0 takes the first, layer 1 is
    // left alone and layer 2 takes the third. Layers past the last entry are left alone too.
    for (int position = 0; position < entries.count() && position < reelLayers.count(); ++position) {
        if (entries[position]->getString("type") == "freespin_background")
            continue;
        reelLayers[position]->reelGame = this;
        reelLayers[position]->setReelSetData(slotGameData->findReelSet(entries[position]->getString("reel_set")));
    }
    handleSetReelSet(defaultKey);
}

void MultiSlotBaseGame::handleSetReelSet(const std::string& reelSetKey)
{
    if (!reelSetKey.empty())
        applyStartReelInfo(reelSetKey);
    else
        applyOutcomeGames();

    // Runs after either branch, even when the outcome held no usable games and the layers kept
    // their reels.
    engine.as<LayeredSlotEngine>()->tempPostReelSetDataChangedHandler();
    // The start-up reel set's own reset comes before the engine has its layers, and so finds no reel-set data; this
    // one, with the layers in place, is what writes the bet line on entry.
    if (engine->isStopped())
        resetSlotMessage();
}

void MultiSlotBaseGame::applyStartReelInfo(const std::string& reelSetKey)
{
    currentReelSetName = reelSetKey;
    setSpinPanelWaysToWin(reelSetKey);
    resetSlotMessage();
    // The engine gets its layers before the entries are applied, and gets them even when there is
    // no reel info.
    engine.as<LayeredSlotEngine>()->setReelLayers(reelLayers);
    if (reelInfo) {
        LayeredReelInfo::applyEntries(*this, reelLayers, *reelInfo,
            {.types = {"foreground", "background"}, .allowsDuplicateMappings = duplicateRPMapAllowed});
    }
}

void MultiSlotBaseGame::applyOutcomeGames()
{
    const List<Shared<JSON>> reevaluations = outcome ? outcome->getArrayReevaluations() : List<Shared<JSON>>();
    if (reevaluations.empty()) {
        logError("No Reevaluations were found in the outcome for this Multi Slot Game");
        return;
    }
    const Shared<JSON>& first = reevaluations.front();
    const List<Shared<JSON>> games = first->getJsonArray("games");
    if (games.empty()) {
        logError("No Games data was found in the outcome for this Multi Slot Game");
        return;
    }
    // A mismatch is only logged. With 2 games and layers numbered 0, 1 and 2, layers 0 and 1 are
    // still set up and layer 2 keeps its reels.
    if (games.count() != reelLayers.count()) {
        logError(formatText("Number of games defined in outcome: {0}    did not match number of reel layers defined on "
                            "this game object: {1}",
            games.count(), reelLayers.count()));
    }

    // Each layer plays the game of its own number, wherever it stands in the list. One without a game keeps its reels,
    // and so does one whose game keeps its reel set, with the ids that the start's reel info gave them.
    for (const Shared<ReelLayer>& layer : reelLayers) {
        layer->reelGame = this;
        if (!games.hasIndex(layer->layer))
            continue;
        const Shared<ReelSetData> reelSet = slotGameData->findReelSet(games[layer->layer]->getString("reel_set"));
        if (reelSet != layer->reelSetData())
            layer->setReelSetData(reelSet);
    }
    engine.as<LayeredSlotEngine>()->setReelLayers(reelLayers);
    // Comes after the reel sets are in place, and runs with null when the outcome replaces
    // nothing, which clears the last spin's maps.
    applyReplacements(first->getJSON("replace_symbols"));
}

void MultiSlotBaseGame::applyReplacements(const Shared<JSON>& replaceSymbols)
{
    if (!replaceSymbols) {
        for (const Shared<ReelLayer>& layer : reelLayers)
            layer->setReplacementSymbols(ReplacementMap(), ReplacementMap());
        return;
    }

    List<Shared<ReelLayer>> withoutOwnMaps;
    for (const Shared<ReelLayer>& layer : reelLayers) {
        // The key is built from the layer's number, so layer 1 reads "game1". Its single map
        // serves as both the normal and the mega replacements.
        const ReplacementMap own = replaceSymbols->getStringStringDict("game" + toText(layer->layer));
        if (own.empty())
            withoutOwnMaps.push_back(layer);
        else
            layer->setReplacementSymbols(own, own);
    }
    ReplacementMap normal;
    ReplacementMap mega;
    LayeredReelInfo::readReplacements(replaceSymbols, duplicateRPMapAllowed, normal, mega);
    // A layer that has no maps of its own this spin takes those for all, rather than keep the last spin's.
    for (const Shared<ReelLayer>& layer : withoutOwnMaps)
        layer->setReplacementSymbols(normal, mega);
}

void MultiSlotBaseGame::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    shownPortal = nullptr;
    // The base class takes the outcome first, because the empty key below leads to the code that
    // reads this spin's games from it.
    LayeredSlotBaseGame::setOutcome(nextOutcome);
    setReelSet("");
}

void MultiSlotBaseGame::setSpinPanelWaysToWin(const std::string& reelSetName)
{
    if (!SpinPanel::instance() || !slotGameData->findReelSet(reelSetName))
        return;
    const int layers = getReelLayersCount();
    // The panel shows the total over all layers: 243 ways on 4 layers give 972. A set without ways
    // falls back to its lines, so 25 lines on 4 layers give 100. If both come to 0, the panel and
    // initialWaysLinesNumber stay as they are.
    int number = slotGameData->getWaysToWin(reelSetName) * layers;
    std::string key = "ways";
    if (number < 1) {
        number = slotGameData->getWinLines(reelSetName) * layers;
        key = "lines";
    }
    if (number < 1)
        return;
    SpinPanel::instance()->setSideInfo(number, key, showSideInfo);
    initialWaysLinesNumber = number;
}

void MultiSlotBaseGame::showNonBonusOutcomes()
{
    // The base class's display is skipped while layer bonuses are waiting.
    if (layeredBonusOutcomes.empty())
        LayeredSlotBaseGame::showNonBonusOutcomes();
    else
        StartCoroutine(animateBonusSymbolsThenStartBonus());
}

Shared<SlotOutcome> MultiSlotBaseGame::getBonusOutcome(bool shouldRemoveLayeredOutcome)
{
    // A portal whose pick is its credit prize hands back the outcome that it presented, to be paid. That outcome left
    // the list when the portal was shown, and another game's bonus may stand first in it now. It is set up already:
    // setting it up again would make it a portal once more.
    if (shouldRemoveLayeredOutcome && shownPortal && shownPortal->isCredit)
        return std::exchange(shownPortal, nullptr);
    // False only while the spin's own bonus is still to be processed. It is worked out before the
    // outcome is taken, so it reflects the state that the choice was made in. For a layer's bonus
    // the override then points at the result instead of the spin's outcome.
    const bool isLayered = !outcome->isBonus() || isBaseBonusOutcomeProcessed;
    const Shared<SlotOutcome> result = LayeredReelInfo::takeBonusOutcome(*this, shouldRemoveLayeredOutcome);
    if (!result)
        return nullptr;
    if (isLayered)
        bonusGameOutcomeOverride = result;
    setupBonusOutcome(result);
    // Taking a bonus that is not a portal clears the remembered one; only looking changes nothing.
    if (shouldRemoveLayeredOutcome)
        shownPortal = result->isPortal ? result : nullptr;
    return result;
}

void MultiSlotBaseGame::setupBonusOutcome(const Shared<SlotOutcome>& bonusOutcome)
{
    bonusOutcome->processBonus();
}

Routine MultiSlotBaseGame::playBonusAcquiredEffectsByLayer(int layer)
{
    co_yield StartCoroutine(engine->playBonusAcquiredEffects(layer));
}

Routine MultiSlotBaseGame::animateBonusSymbolsThenStartBonus()
{
    // When a module creates the bonus itself, this routine still shows the earlier winnings and
    // processes the outcome, but leaves the creation, the acquired effects and the start to the
    // module.
    const bool isCreatedByModule = modulesThat(&SlotModule::needsToLetModuleCreateBonusGame).any();
    if (!isCreatedByModule)
        createBonus();
    co_yield nextFrame;
    co_yield StartCoroutine(showPreviousBonusGameWinnings());
    co_yield nextFrame;
    // Checked again because frames and waits have passed since showNonBonusOutcomes saw entries in
    // the list, and front() needs one.
    if (layeredBonusOutcomes.empty())
        co_return;
    const Shared<SlotOutcome> bonus = layeredBonusOutcomes.front();
    if (!isCreatedByModule)
        co_yield StartCoroutine(playBonusAcquiredEffectsByLayer(bonus->layer));
    bonus->processBonus();
    if (!isCreatedByModule)
        startBonus();
}

Routine MultiSlotBaseGame::showPreviousBonusGameWinnings()
{
    // Without an earlier payout there is no pause at all. Otherwise the label changes between two
    // equal waits, one second in total at the default 0.5.
    const int64_t payout = BonusGameManager::instance()->finalPayout;
    if (payout <= 0)
        co_return;
    co_yield RuxoWaitForSeconds(BONUS_GAME_WIN_LABEL_UPDATE_DELAY);
    if (const auto panel = SpinPanel::instance())
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(payout, true));
    co_yield RuxoWaitForSeconds(BONUS_GAME_WIN_LABEL_UPDATE_DELAY);
}

Ref<SceneObject> MultiSlotBaseGame::getReelRootAtLayer(int rootIndex, int layerIndex)
{
    // Reads the engine's list, not the game's own, so it needs setReelLayers to have run.
    return LayeredReelInfo::reelObjectAt(engine.as<LayeredSlotEngine>()->reelLayers, rootIndex, layerIndex);
}

Ref<SceneObject> MultiSlotBaseGame::getReelRootsAtAllLayers(int index)
{
    return LayeredReelInfo::reelObjectAcross(engine.as<LayeredSlotEngine>()->reelLayers, index);
}

} // namespace casino
