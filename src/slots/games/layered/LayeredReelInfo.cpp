/*
 * Lays reel sets and symbol replacements onto a list of layers, and answers questions about those
 * layers: stop orders, spacing, reel objects and the next bonus. It keeps no state of its own;
 * results go into the layers and the game passed in. Some methods find a layer by the number it
 * carries and others by its position in the list, and the two need not agree.
 */
#include "slots/games/layered/LayeredReelInfo.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

Shared<ReelLayer> LayeredReelInfo::layerNumbered(const Layers& layers, int number)
{
    for (const Shared<ReelLayer>& layer : layers) {
        if (layer->layer == number)
            return layer;
    }
    logWarning("Couldn't find a layer with value " + toText(number));
    return nullptr;
}

void LayeredReelInfo::applyEntries(
    ReelGame& game, const Layers& layers, const List<Shared<JSON>>& reelInfo, const Rules& rules)
{
    for (const Shared<JSON>& entry : reelInfo) {
        if (!rules.types.contains(entry->getString("type")))
            continue;
        // The game's reelSetData changes with each entry of a fitting type, even one whose layer
        // is not found, and ends as the set of the last such entry.
        game.reelSetData = game.slotGameData->findReelSet(entry->getString("reel_set"));
        // An entry for a layer that the machine lacks cannot be laid anywhere.
        const Shared<ReelLayer> layer = layerNumbered(layers, entry->getInt("z_index", -1));
        if (!layer)
            continue;

        // Lowered before the reel set goes in, so that a layer whose reels are set again does not
        // still count as ready from the time before.
        if (rules.marksReplacementsReady)
            layer->hasReplacementSymbolDataReady = false;
        layer->setReelSetData(game.reelSetData);
        layer->setStartingIndex(entry->getInt("starting_reel", 0));

        // Both maps start empty for each entry, so an entry without "replace_symbols" hands its
        // layer empty maps.
        ReplacementMap normal;
        ReplacementMap mega;
        if (const Shared<JSON> replaceSymbols = entry->getJSON("replace_symbols"))
            readReplacements(replaceSymbols, rules.allowsDuplicateMappings, normal, mega);
        if (rules.marksReplacementsReady)
            layer->hasReplacementSymbolDataReady = true;
        layer->setReplacementSymbols(normal, mega);
    }
}

void LayeredReelInfo::readReplacements(
    const Shared<JSON>& replaceSymbols, bool allowsDuplicateMappings, ReplacementMap& normal, ReplacementMap& mega)
{
    // Mega mappings are read first because the loop below checks each normal mapping against them.
    for (const auto& [from, to] : replaceSymbols->getStringStringDict("mega_symbols"))
        mega.set(from, to);
    for (const auto& [from, to] : replaceSymbols->getStringStringDict("normal_symbols")) {
        // If both groups map "M1" and duplicates are not allowed, the mega mapping stays and the
        // normal one is dropped with an error.
        if (mega.contains(from) && !allowsDuplicateMappings) {
            logError(DUPLICATE_MAPPING);
            continue;
        }
        normal.set(from, to);
    }
}

void LayeredReelInfo::applyInitialReelSets(
    ReelGame& game, const Layers& layers, const OrderedMap<int, std::string>& reelSets, const char* missingLayerMessage)
{
    for (const auto& [position, key] : reelSets) {
        if (position < 0)
            continue;
        // The key is a position in the list here, not a layer's number as in applyEntries.
        if (position < layers.count()) {
            layers[position]->setReelSetData(game.slotGameData->findReelSet(key));
        } else {
            // Positions count from 0 but the message counts layers: position 2 with two layers
            // reports 3 wanted and 2 present.
            logError(formatText("{0}{1} only have {2}", missingLayerMessage, position + 1, layers.count()));
        }
    }
}

StopOrder LayeredReelInfo::frontOverMiddleStopOrder()
{
    // Each stop is reel, row, layer. Layer 0 has six reels here and layer 1 has four, numbered 1
    // to 4.
    return {{{0, 0, 0}}, {{1, 0, 1}}, {{2, 0, 1}}, {{3, 0, 1}}, {{4, 0, 1}}, {{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}},
        {{4, 0, 0}}, {{5, 0, 0}}};
}

StopOrder LayeredReelInfo::columnStopOrder(int columns)
{
    StopOrder order;
    for (int column = 0; column < columns; ++column)
        order.push_back({{column, 0, 0}, {column, 0, 1}});
    return order;
}

float LayeredReelInfo::spacingAt(const Layers& layers, int reelID, int layer, float gameSpacing)
{
    for (const Shared<ReelLayer>& each : layers) {
        if (each->layer != layer)
            continue;
        const float spacing = each->getSymbolVerticalSpacingAt(reelID);
        // A spacing of 0 means that the layer sets none. The first layer with the number decides;
        // later ones are not looked at.
        return spacing != 0 ? spacing : gameSpacing;
    }
    logWarning("No layer " + toText(layer) + " defined, returning base symbol vertical spacing.");
    return gameSpacing;
}

Ref<SceneObject> LayeredReelInfo::reelObjectAt(const Layers& layers, int reelIndex, int layerIndex)
{
    if (!layers.hasIndex(layerIndex))
        return nullptr;
    const auto& reels = layers[layerIndex]->getReelArray();
    return reels.hasIndex(reelIndex) ? reels[reelIndex]->getReelSceneObject() : nullptr;
}

Ref<SceneObject> LayeredReelInfo::reelObjectAcross(const Layers& layers, int index)
{
    for (const Shared<ReelLayer>& layer : layers) {
        const auto& reels = layer->getReelArray();
        if (index < reels.count())
            return reels[index]->getReelSceneObject();
        // With two layers of five reels, index 7 becomes 2 after the first layer and finds the
        // third reel of the second.
        index -= reels.count();
    }
    return nullptr;
}

Shared<SlotOutcome> LayeredReelInfo::takeBonusOutcome(SlotBaseGame& game, bool shouldRemoveLayeredOutcome)
{
    if (game.outcome->isBonus() && !game.isBaseBonusOutcomeProcessed) {
        // Marks the spin's own bonus as taken whatever shouldRemoveLayeredOutcome says, so the
        // next call moves on to the layers' bonuses.
        game.isBaseBonusOutcomeProcessed = true;
        return game.outcome;
    }
    if (game.layeredBonusOutcomes.empty()) {
        logError("Bonus game processing is broken");
        return nullptr;
    }
    const Shared<SlotOutcome> first = game.layeredBonusOutcomes.front();
    // Without the removal, the next call returns this same bonus again.
    if (shouldRemoveLayeredOutcome)
        game.layeredBonusOutcomes.removeAt(0);
    return first;
}

Ref<SceneObject> LayeredReelInfo::rootAt(const Layers& layers, int reelID, int layer)
{
    if (layer < 0 || layer >= layers.count()) {
        logError("layer will case an index error!");
        return nullptr;
    }
    const auto& roots = layers[layer]->reelRoots;
    if (reelID < 0 || reelID >= roots.count()) {
        logError("reelID will case an index error!");
        return nullptr;
    }
    return roots[reelID];
}

} // namespace casino
