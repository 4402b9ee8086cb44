// Setting up the reels and starting them. Stopping, lookups and anticipation have sources of their own.

#include "slots/engine/SlotEngine.h"

#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/ProgressivePools.h"
#include "slots/engine/reels/DeprecatedTumbleReel.h"
#include "slots/engine/reels/PlopReel.h"
#include "slots/engine/reels/SpinReel.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/games/ReelGame.h"

#include "app/player/SlotsPlayer.h"

#include <algorithm>

namespace casino {

// The game must not be null, as its data is read here. A non-empty key alone makes this a free
// spins engine.
SlotEngine::SlotEngine(Ref<ReelGame> reelGame, const std::string& freeSpinsPaytableKey)
    : reelGame(reelGame)
    , gameData(reelGame->slotGameData)
    , freeSpinsPaytableKey(freeSpinsPaytableKey)
    , isFreeSpins(!freeSpinsPaytableKey.empty())
{
}

void SlotEngine::setReelSetData(const Shared<ReelSetData>& data, const List<Ref<SceneObject>>& roots,
    const ReplacementMap& normalReplacementSymbolMap, const ReplacementMap& megaReplacementSymbolMap)
{
    if (!data) {
        logError("SlotEngine.setReelSetData(): there is no reel set, so the reels stay as they are.");
        return;
    }

    // This must be read before grid.assign() fills the grid. New reels take the maps even when
    // both are empty; reels that were already there keep their old maps unless the caller brings
    // at least one.
    const bool areReelsNew = grid.reels().empty();
    m_reelSetData = data;
    reelRoots = roots;
    grid.assign(*data, roots, 0, {this, &SlotEngine::createReel});

    const bool hasMaps = !normalReplacementSymbolMap.empty() || !megaReplacementSymbolMap.empty();
    for (const auto& reel : grid.reels()) {
        reel->isLayeringOverlappingSymbols = reelGame->isLayeringOverlappingSymbols;
        if (areReelsNew || hasMaps)
            reel->setReplacementSymbolMap(normalReplacementSymbolMap, megaReplacementSymbolMap);
        // A reel that keeps its strip keeps its symbols, as those held during a respin must.
        if (reel->needsRefresh())
            reel->refreshReelWithReelData(true);
    }

    if (reelGame->isLayeringOverlappingSymbols)
        forceUpdatedRenderQueueLayering();
    // During a spin the flags belong to the stop in progress, so they are reset only at rest.
    if (isStopped())
        resetReelStoppedFlags();
    // Data links refer to reels of the grid, so they are rebuilt once the grid has its new set.
    updateDataLinkedReelList();
}

Shared<SlotReel> SlotEngine::createReel() const
{
    // The plop test comes first, so a game with both flags set gets a PlopReel.
    if (reelGame->isPlopGame)
        return makeShared<PlopReel>(reelGame);
    if (reelGame->isTumbleGame)
        return makeShared<DeprecatedTumbleReel>(reelGame);
    return makeShared<SpinReel>(reelGame);
}

std::string SlotEngine::getPayLineSet(int) const
{
    return m_reelSetData ? m_reelSetData->payLineSet : "";
}

void SlotEngine::setReplacementSymbols(const ReplacementMap& normal, const ReplacementMap& mega)
{
    for (const auto& reel : getAllSlotReels())
        reel->setReplacementSymbolMap(normal, mega);
}

void SlotEngine::setFreespinsPaytableKey(const std::string& key)
{
    freeSpinsPaytableKey = key;
    isFreeSpins = true;
}

void SlotEngine::switchToBaseGame()
{
    freeSpinsPaytableKey.clear();
    isFreeSpins = false;
}

void SlotEngine::forceUpdatedRenderQueueLayering()
{
    for (const auto& reel : getAllSlotReels())
        reel->adjustRenderQueueGoingDownReel();
}

// Moves the reels first, then advances the spin by at most what its state allows. The tests are
// separate and read the state afresh, so one frame can pass from BeginSpin to Spinning and on to
// stopReels() if the outcome is already there. A respin is left out of the automatic stop and
// waits for an explicit call.
void SlotEngine::frameUpdate()
{
    updateReels();

    if (state == EState::BeginSpin)
        updateStateBeginSpin();
    if (state == EState::Spinning && stopPhase == StopPhase::NotAsked && outcome && !isReevaluationSpin)
        stopReels();
    if (state == EState::Spinning && stopPhase == StopPhase::Ready)
        beginEndSpin();
    if (stopPhase == StopPhase::Stopping)
        updateStateEndSpin();
}

// Walks a copy of the list, whose shared references keep the loop valid and each reel alive until
// its turn is over.
void SlotEngine::updateReels()
{
    // A landing runs the modules' hooks, which may change the reel set.
    for (const auto& reel : Reels(grid.reels()))
        reel->frameUpdate();
}

void SlotEngine::updateStateBeginSpin()
{
    // A reel that is still winding up would ignore its stop.
    const auto isWindingUp = [](const auto& reel) { return reel->spinState == SlotReel::ESpinState::BeginRollback; };
    // One reel in rollback holds back the whole engine. With no reels at all the test passes at
    // once.
    if (std::ranges::none_of(getAllSlotReels(), isWindingUp))
        state = EState::Spinning;
}

// Forgets the last spin. The outcome has to go, or frameUpdate() would stop the new spin on the
// old result. Respins don't come through here, so the hit counts and wild overlays carry over into
// them.
void SlotEngine::preSpinReset()
{
    outcome = nullptr;
    reelStops.clear();
    isReevaluationSpin = false;
    bonusHits = 0;
    scatterHits = 0;
    audioProgressiveBonusHits = 0;
    wildReelIndexes.clear();
    wildSymbolIndexes.clear();

    anticipationTriggers.reset();
    layeredAnticipationTriggers.clear();
    anticipationSounds.clear();
    // The sound list has just been emptied, so this clears the anticipation flag on every reel.
    markAnticipationReels(getAllSlotReels());

    const auto player = SlotsPlayer::instance();
    if (gameData && player && player->progressivePools)
        player->progressivePools->updateProgressivePools(gameData->progressivePools, reelGame->betAmount());
}

// Shared by fresh spins and respins, and therefore leaves the outcome and the hit counts alone.
void SlotEngine::beginSpin()
{
    isSlamStopPressed = false;
    resetReelStoppedFlags();
    state = EState::BeginSpin;
}

void SlotEngine::spinReels()
{
    preSpinReset();
    beginSpin();
    for (const auto& reel : getAllSlotReels())
        reel->startReelSpin();
}

void SlotEngine::spinReelsFromSwipe(SlotReel::ESpinDirection direction)
{
    preSpinReset();
    beginSpin();
    for (const auto& reel : getAllSlotReels())
        reel->startReelSpinFromSwipe(direction);
}

void SlotEngine::spinReelsAlternatingDirection()
{
    const Reels reels = getAllSlotReels();
    // Directions must be set before spinReels() starts the reels. Five reels go down, up, down,
    // up, down, by their place in the list of all reels.
    for (int i = 0; i < reels.count(); ++i)
        reels[i]->spinDirection = i % 2 == 0 ? SlotReel::ESpinDirection::Down : SlotReel::ESpinDirection::Up;
    spinReels();
}

void SlotEngine::spinReevaluatedReels(const Shared<SlotOutcome>& spinData)
{
    isReevaluationSpin = true;
    beginSpin();

    // These are raw indexes counted from 0, compared without a shift. The reels they name stay at
    // rest.
    const List<int> staticReels = spinData->getStaticReels();
    for (const auto& reel : getAllSlotReels()) {
        if (!staticReels.contains(reel->getRawReelID()))
            reel->startReelSpin();
    }
    // Comes after the reels have started, because installReplacementStrips() passes over stopped
    // reels and would give the respin no strips. It also bypasses setOutcome(), which an engine
    // may override to stop the reels.
    updateReelsWithOutcome(spinData);
}

void SlotEngine::handleOutcomeBeforeSetReelSet(const Shared<SlotOutcome>&) {}

// Only stores the result and prepares the reels; frameUpdate() asks for the stop once the state is
// Spinning. The outcome must not be null.
void SlotEngine::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    updateReelsWithOutcome(nextOutcome);
}

void SlotEngine::updateReelsWithOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    // Must come first, as the next two steps read the outcome and its sound list from the members.
    takeOutcome(nextOutcome);
    markAnticipationReels(getAllSlotReels());
    installReplacementStrips(getAllSlotReels());

    const ReplacementMap normal = outcome->getNormalReplacementSymbols();
    const ReplacementMap mega = outcome->getMegaReplacementSymbols();
    // An outcome without maps leaves the reels with those they have. If it brings only one, the
    // other is replaced by an empty map.
    if (!normal.empty() || !mega.empty())
        setReplacementSymbols(normal, mega);
}

void SlotEngine::takeOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    outcome = nextOutcome;
    reelStops = outcome->getReelStops();
    anticipationTriggers = outcome->getAnticipationTriggers();
    layeredAnticipationTriggers = outcome->getReevaluationAnticipationTriggers();
    anticipationSounds = outcome->getAnticipationSounds();
    // The outcome counts reels from 1, so {1, 3, 5} becomes {0, 2, 4}. The trigger maps are not
    // shifted, and their readers add 1 to a raw index instead.
    for (int& reel : anticipationSounds)
        --reel;
}

// Writes the flag both ways, so a reel missing from the list loses a mark it had.
void SlotEngine::markAnticipationReels(const Reels& reels) const
{
    for (const auto& reel : reels)
        reel->setAnticipationReel(anticipationSounds.contains(reel->getRawReelID(true)));
}

void SlotEngine::installReplacementStrips(const Reels& reels) const
{
    const OrderedMap<int, std::string> strips = outcome->getReelStrips();
    for (const auto& reel : reels) {
        // A reel that sits out a respin would carry the strip into the next spin.
        const std::string* key = reel->isStopped() ? nullptr : strips.find(reel->getRawReelID() + 1);
        // Strips are keyed from 1, so raw index 0 looks up key 1. A reel with no entry, or whose
        // key finds no strip, is left as it is.
        if (const Shared<ReelStrip> strip = key ? ReelStrip::find(*key) : nullptr)
            reel->setReplacementStrip(strip);
    }
}

void SlotEngine::updateOutcomeLinkedReelList(const Shared<SlotOutcome>& linkingOutcome)
{
    outcomeLinkedReels.clear();
    const List<int> linked = linkingOutcome->getLinkedReelsAsArray();
    // Links neighbours in the list, so {0, 1, 2} links 0 to 1 and 1 to 2. These ids already count
    // from 0, and a list of one links nothing.
    for (int i = 1; i < linked.count(); ++i)
        outcomeLinkedReels.link(findReelAt({.reelID = linked[i - 1]}), findReelAt({.reelID = linked[i]}));
}

void SlotEngine::updateDataLinkedReelList()
{
    dataLinkedReels.clear();
    for (const auto& reel : getAllSlotReels()) {
        // The synced reel is counted from 1, and 0 or less means none. A value of 2 links this
        // reel to reelID 1 at the same position and layer.
        if (reel->reelSyncedTo() > 0)
            dataLinkedReels.link(findReelAt({reel->reelSyncedTo() - 1, reel->position(), reel->layer}), reel);
    }
}

void SlotEngine::linkReelsInLinkedReelsOverride(
    const Shared<SlotReel>& reelToLinkTo, const Shared<SlotReel>& reelBeingLinked)
{
    // Kept apart from the data and outcome links, so rebuilding either of those doesn't drop it.
    linkedReelsOverride.link(reelToLinkTo, reelBeingLinked);
}

// Merges the three sources into a local copy on each call, so the stored links stay separate and a
// change to any of them shows at the next call.
SlotEngine::Reels SlotEngine::getLinkedReels(const Shared<SlotReel>& reel) const
{
    ReelLinks links = dataLinkedReels;
    links.merge(outcomeLinkedReels);
    links.merge(linkedReelsOverride);
    return links.groupOf(reel);
}

void SlotEngine::resetLinkedReelPositions()
{
    for (const auto& reel : getAllSlotReels()) {
        // A group includes the reel itself, so only a count above 1 means it has partners. Moving
        // reels are left alone.
        if (reel->isStopped() && getLinkedReels(reel).count() > 1)
            reel->dragTo(0);
    }
}

void SlotEngine::clearLinkedReelDataOnAllSwipeableReels()
{
    for (const auto& reel : getAllSlotReels()) {
        const Ref<SceneObject> root = reel->getReelSceneObject();
        if (const auto swipeable = root ? root->component<SwipeableReel>() : nullptr)
            swipeable->clearLinkedReelData();
    }
}

} // namespace casino
