/*
 * Grows chosen reels to new heights as a mutation orders, and can return them to the default
 * height before the next spin. The test made before the reels stop stores the mutation, and
 * doReelExpansions plays it in two passes: the first swaps in the taller strips, the second
 * records the new heights. currentReelHeights, keyed by reel counted from 0, links the parts. It
 * selects the animations for growing, shrinking and big win holds, as well as the anticipation
 * name.
 */
#include "slots/modules/expansion/SymbolRandomReelExpander.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(SymbolRandomReelExpander, SlotModule);

void SymbolRandomReelExpander::describe(Description<SymbolRandomReelExpander>& type)
{
    using Module = SymbolRandomReelExpander;
    type.field("defaultReelHeight", &Module::defaultReelHeight)
        .field("numberOfReels", &Module::numberOfReels)
        .field("defaultReelStripFormat", &Module::defaultReelStripFormat)
        .field("reelHeightHoldInfoList", &Module::reelHeightHoldInfoList)
        .field("expansionMutationKey", &Module::expansionMutationKey)
        .field("FEATURE_SYMBOL", &Module::FEATURE_SYMBOL)
        .field("FEATURE_SOUND_KEY", &Module::FEATURE_SOUND_KEY)
        .field("featureReel", &Module::featureReel)
        .field("POST_PREEXPANSION_DELAY", &Module::POST_PREEXPANSION_DELAY)
        .field("expandingReelData", &Module::expandingReelData)
        .field("shrinkingReelData", &Module::shrinkingReelData)
        .field("shouldResetReelsPreSpin", &Module::shouldResetReelsPreSpin)
        .field("expandPreReelsStoppedSpinning", &Module::expandPreReelsStoppedSpinning)
        .field("expandOnReelsStoppedSpinning", &Module::expandOnReelsStoppedSpinning)
        .field("shouldOnlyPlayExpansionSoundOnce", &Module::shouldOnlyPlayExpansionSoundOnce);
}

void SymbolRandomReelExpander::onCreate()
{
    SlotModule::onCreate();
    // Each reel needs a height before the first spin, because an expansion is chosen by the height
    // it starts from.
    for (int reel = 0; reel < numberOfReels; ++reel)
        currentReelHeights.set(reel, defaultReelHeight);
}

bool SymbolRandomReelExpander::needsToExecutePreReelsStopSpinning()
{
    // The only place where the spin's mutation is picked up; the reels-stopped test relies on it.
    expansionMutation = nullptr;
    if (reelGame->mutationManager) {
        for (const Shared<MutationBase>& mutation : reelGame->mutationManager->mutations) {
            // The loop does not stop at a match, so the last entry with the key is the one kept.
            if (mutation->type == expansionMutationKey)
                expansionMutation = mutation.as<StandardMutation>();
        }
    }
    return expandPreReelsStoppedSpinning && expansionMutation;
}

bool SymbolRandomReelExpander::needsToExecuteOnReelsStoppedCallback()
{
    return expandOnReelsStoppedSpinning && expansionMutation;
}

Routine SymbolRandomReelExpander::executeOnReelsStoppedCallback()
{
    if (const Shared<SlotSymbol> featureSymbol = getFeatureSymbol()) {
        Audio::play(Audio::tryConvertSoundKeyToMappedValue(FEATURE_SOUND_KEY), 1, 0, 0, 0);
        // The test before a spin leaves this flag true, so it must be cleared before the loop
        // starts, or the symbol would animate just once.
        stopFeatureSymbolLoop = false;
        StartCoroutine(loopFeatureSymbolAnim(featureSymbol));
    }
    // The symbol's loop is not waited for and runs beside the expansions, which also play when no
    // feature symbol is found.
    co_yield StartCoroutine(doReelExpansions());
}

Routine SymbolRandomReelExpander::doReelExpansions()
{
    if (!expansionMutation)
        co_return;
    // The order is fixed: the first pass leaves currentReelHeights unchanged, so the second finds
    // the same animation entries by the same starting heights.
    co_yield StartCoroutine(expansionPass(true));
    co_yield RuxoWaitForSeconds(POST_PREEXPANSION_DELAY);
    co_yield StartCoroutine(expansionPass(false));
}

Routine SymbolRandomReelExpander::expansionPass(bool isPreExpansion)
{
    bool isFirstExpansion = true;
    const List<IndependentReelExpansionMutation::IndependentReelExpansion> expansions =
        expansionMutation->symbolRandomReelExpanderData;
    for (const auto& expansion : expansions) {
        const ExpandingReelData data = expandingReelData[expansion.reelID];
        for (int i = 0; i < data.reelExpansionAnimations.count(); ++i) {
            const ReelExpansionAnimation& animation = data.reelExpansionAnimations[i];
            // An entry must match both ends of the change. A reel at height 3 that is to reach 5
            // uses only an entry from 3 to 5; without one, neither its strip nor its recorded
            // height changes.
            if (animation.toHeightValue != expansion.expandHeight
                || animation.fromHeightValue != currentReelHeights.valueOr(expansion.reelID))
                continue;
            // The first-expansion flag is local to a pass. With the once-only setting and three
            // reels, the first animation of each pass has sound and the other two are silent.
            const bool includeAudio = !shouldOnlyPlayExpansionSoundOnce || isFirstExpansion;
            co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
                isPreExpansion ? animation.preExpansionAnimationInfo : animation.animationInfo, {}, includeAudio));
            if (shouldOnlyPlayExpansionSoundOnce)
                isFirstExpansion = false;
            // The strip is replaced in the first pass so that the taller reel is already in place
            // when the main animation plays. The recorded height follows only in the second pass.
            if (isPreExpansion)
                setReelStrip(expansion.reelID, data.reelStripKeyName, animation.toHeightValue);
            else
                currentReelHeights.set(expansion.reelID, expansion.expandHeight);
        }
    }
}

void SymbolRandomReelExpander::setReelStrip(int reelIndex, const std::string& stripKey, int height)
{
    const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(reelIndex, -1, 0);
    // The engine lookup above counts reels from 0, but this call takes the reel's id, counted from
    // 1. The refresh must come after it, so that the reel is rebuilt from the new data.
    reel->setReelDataWithoutRefresh(makeShared<ReelData>(stripKey, height), reelIndex + 1, 0);
    reel->refreshReelWithReelData(true);
}

bool SymbolRandomReelExpander::needsToExecuteOnPreSpin()
{
    // Set in the test rather than in the execute step, so that the symbol's loop ends before a
    // spin even when the reels are not reset.
    stopFeatureSymbolLoop = true;
    return shouldResetReelsPreSpin;
}

Routine SymbolRandomReelExpander::executeOnPreSpin()
{
    // Every listed reel goes back to its own strip, grown or not.
    for (int reel = 0; reel < shrinkingReelData.count(); ++reel) {
        const ExpandingReelData data = shrinkingReelData[reel];
        for (int i = 0; i < data.reelExpansionAnimations.count(); ++i) {
            const ReelExpansionAnimation& animation = data.reelExpansionAnimations[i];
            if (animation.toHeightValue == currentReelHeights.valueOr(reel) && animation.animationInfo.Count() > 0)
                co_yield StartCoroutine(
                    AnimationListController::playAnimationInformation(animation.animationInfo.animInfoList.front()));
        }
        // The setting serves as a prefix for the reel's number counted from 1: the entry at index
        // 2 gets the prefix followed by 3. The co_yield above makes each reel finish shrinking
        // before its strip changes and the next reel begins.
        setReelStrip(reel, defaultReelStripFormat + toText(reel + 1), defaultReelHeight);
    }
    // Done after the loop above, which still needs the old heights to choose its animations.
    for (int reel = 0; reel < numberOfReels; ++reel)
        currentReelHeights.set(reel, defaultReelHeight);
}

// Starts the hold animation that belongs to each reel's present height, so that a grown reel goes
// back to its resting look after a big win. Heights without a listed hold, or with an empty
// animation name, are passed over, and nothing is waited for.
void SymbolRandomReelExpander::executeOnExecuteOnBigWinEnd()
{
    for (const auto& [reel, height] : currentReelHeights) {
        for (const ReelHeightHoldInfo& hold : reelHeightHoldInfoList) {
            if (hold.height == height && !hold.holdAnimation.empty())
                StartCoroutine(CommonAnimation::playAnimAndWait(
                    expandingReelData[reel].reelExpansionAnimator, hold.holdAnimation));
        }
    }
}

bool SymbolRandomReelExpander::needsToGetFeatureAnicipationNameFromModule()
{
    // Guards getFeatureAnticipationNameFromModule, which uses the outcome and its triggers without
    // testing them.
    return reelGame->outcome && reelGame->outcome->getAnticipationTriggers().has_value();
}

std::string SymbolRandomReelExpander::getFeatureAnticipationNameFromModule()
{
    const std::optional<AnticipationTriggers> triggers = reelGame->outcome->getAnticipationTriggers();
    for (const auto& [key, trigger] : *triggers) {
        const int* reel = trigger.find("reel");
        if (!reel)
            continue;
        // The first trigger that has a "reel" value decides the name. That value counts from 1 and
        // the heights from 0, so reel 2 reads key 1, and a height of 4 there gives "1x4".
        switch (currentReelHeights.valueOr(*reel - 1)) {
        case 5:
            return "1x5";
        case 4:
            return "1x4";
        case 3:
            return "1x3";
        default:
            return "";
        }
    }
    return "1x3";
}

// Returns the first visible symbol on featureReel whose name contains FEATURE_SYMBOL, or null. As
// a part of the name is enough, longer names built on it match too. featureReel must name an
// existing reel.
Shared<SlotSymbol> SymbolRandomReelExpander::getFeatureSymbol()
{
    const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(featureReel, -1, 0);
    // Brings the list up to date before the search, so that it does not run over cells from before
    // the stop.
    reel->refreshVisibleSymbols();
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (symbol->name.find(FEATURE_SYMBOL) != std::string::npos)
            return symbol;
    }
    return nullptr;
}

Routine SymbolRandomReelExpander::loopFeatureSymbolAnim(Shared<SlotSymbol> featureSymbol)
{
    featureSymbol->animateAnticipation();
    while (featureSymbol->isAnimating())
        co_yield nextFrame;
    // The flag is read only after an animation has ended, so a stop request lets the current one
    // play out. Each repeat is a new routine, and this one then finishes.
    if (!stopFeatureSymbolLoop)
        StartCoroutine(loopFeatureSymbolAnim(featureSymbol));
}

} // namespace casino
