/*
 * Places front reels over the columns that an outcome names, and splits the stops between front
 * and base. Layers other than the base first take their ids, strips and positions; then
 * ReelLayer::setReelInfo runs, which calls back into setReelStops here before it applies the
 * symbol replacements.
 */
#include "slots/engine/layers/SlidingLayer.h"

#include "platform/base/Format.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

SlidingLayer::SlidingLayer(const Shared<ReelLayer>& other)
{
    logInfo("SlidingLayer Copy Constructor.");
    copySettingsOf(*other);
}

void SlidingLayer::setReelInfo(const Shared<SlotOutcome>& outcome)
{
    if (layer != BASE_LAYER)
        setReelPosAndStrips(outcome);
    ReelLayer::setReelInfo(outcome);
}

void SlidingLayer::setReelPosAndStrips(const Shared<SlotOutcome>& outcome)
{
    const auto strips = outcome->getForegroundReelStrips();
    const Reels& reels = getReelArray();
    // Strip i belongs to reel i, so differing counts leave all the reels as they are.
    if (strips.count() != reels.count()) {
        logError("Not enough information given to setReelPosAndStrips");
        return;
    }

    for (int i = 0; i < reels.count(); ++i) {
        const auto& [reelID, stripKey] = strips[i];
        reels[i]->reelID = reelID;
        followColumn(i, reelID);
        if (const Shared<ReelStrip> strip = ReelStrip::find(stripKey))
            reels[i]->setReplacementStrip(strip);
        else
            logError("ReelStrip name " + stripKey + " doesn't exist.");
    }
}

/// The player sees the reel in front of the column that it now covers, unless a module slides it there.
void SlidingLayer::followColumn(int index, int reelID)
{
    if (reelGame && reelGame->modulesThat(&SlotModule::slidesFrontReelsIntoPlace).any())
        return;
    // reelID counts from 1, the root lookup from 0.
    const Ref<SceneObject> column = reelGame ? reelGame->getReelRootsAt(reelID - 1, -1, BASE_LAYER) : nullptr;
    if (!column || !reelRoots.hasIndex(index))
        return;
    const Ref<Transform> root = reelRoots[index]->transform();
    // Only x follows the column; y and z stay, which keeps the reel at its own depth.
    root->setPosition({column->transform()->position().x, root->position().y, root->position().z});
}

void SlidingLayer::setReelStops(const Shared<SlotOutcome>& outcome)
{
    // A column has one stop, which belongs to whichever reel is in front.
    const List<int> stops = outcome->getReelStops();
    setStops(stops);
    if (layer != BASE_LAYER)
        return;

    // Covered columns of the base layer get -1: with stops 4, 7, 9 and a front reel on column 2,
    // the base holds 4, -1, 9, while the front layer keeps the full list and reads 7.
    for (const auto& [reelID, stripKey] : outcome->getForegroundReelStrips()) {
        if (stops.hasIndex(reelID - 1))
            reelToStopDict.set(reelID - 1, -1);
        else
            logError("Trying to set a reel stop for a key that's out of our range. " + toText(reelID));
    }
}

} // namespace casino
