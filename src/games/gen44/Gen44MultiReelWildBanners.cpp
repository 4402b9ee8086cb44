/*
 * Carries the wild banners through one spin, with `featureMutation` as the thread between the
 * steps. The search before the stop sets it, the unfolding and the symbol changes read it, and the
 * next pre-spin still needs it to know which banners to fold back. Each banner's `isActive` flag
 * is raised as it unfolds and dropped once it has folded, and both the teasing and the payline
 * animations go by it.
 */
#include "games/gen44/Gen44MultiReelWildBanners.h"

#include "core/collections/CommonDataStructures.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Gen44MultiReelWildBanners, SlotModule);

void Gen44WildBanner::describe(Description<Gen44WildBanner>& type)
{
    type.field("teaseAnimations", &Gen44WildBanner::teaseAnimations)
        .field("idleAnimations", &Gen44WildBanner::idleAnimations)
        .field("expandAnimations", &Gen44WildBanner::expandAnimations)
        .field("paylineAnimations", &Gen44WildBanner::paylineAnimations);
}

void Gen44MultiReelWildBanners::describe(Description<Gen44MultiReelWildBanners>& type)
{
    type.field("minInterval", &Gen44MultiReelWildBanners::minInterval)
        .field("maxInterval", &Gen44MultiReelWildBanners::maxInterval)
        .field("bannerVO", &Gen44MultiReelWildBanners::bannerVO)
        .field("bannerVODelay", &Gen44MultiReelWildBanners::bannerVODelay)
        .field("wildBanners", &Gen44MultiReelWildBanners::wildBanners);
}

void Gen44MultiReelWildBanners::onCreate()
{
    // The banners stand over the reels from the second; a template that gives fewer than three leaves the rest bare.
    for (int banner = 0; banner < std::min(3, wildBanners.count()); ++banner)
        wildBannerInfoByReelID.set(banner + 1, banner);
    // `update()` uses the repeater without a check, so it has to exist before the first frame.
    teaseAnimationController.emplace(minInterval, maxInterval,
        CoroutineRepeater::CoroutineCallback{this, &Gen44MultiReelWildBanners::doTeaseAnimation});
    SlotModule::onCreate();
}

void Gen44MultiReelWildBanners::update()
{
    SlotModule::update();
    teaseAnimationController->update();
}

// Gives null for a reel without a banner, such as reel 0; with three banners, reel 2 leads to
// entry 1. The pointer reaches into `wildBanners`, so that list must not change size while one is
// held.
Gen44WildBanner* Gen44MultiReelWildBanners::bannerAt(int reel)
{
    const int* index = wildBannerInfoByReelID.find(reel);
    return index ? &wildBanners[*index] : nullptr;
}

Routine Gen44MultiReelWildBanners::play(AnimationListController::AnimationInformationList list)
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(std::move(list), {}, true));
}

// Runs on what the last spin left behind, because `featureMutation` is replaced only shortly
// before the next stop. The flag drops after the idle animation has ended, so a banner that is
// still folding isn't picked for a tease.
Routine Gen44MultiReelWildBanners::executeOnPreSpin()
{
    if (!featureMutation)
        co_return;
    const List<int> reels = featureMutation->reels;
    for (const int reel : reels) {
        if (!bannerAt(reel))
            continue;
        co_yield StartCoroutine(play(bannerAt(reel)->idleAnimations));
        bannerAt(reel)->isActive = false;
    }
    isFirstBanner = true;
}

// More than a question: it also stores the answer for the later steps. Clearing the old mutation
// first makes a spin without one skip the change after the stop too. If several match, the last
// one wins.
bool Gen44MultiReelWildBanners::needsToExecutePreReelsStopSpinning()
{
    featureMutation = nullptr;
    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        if (!mutation || mutation->type != "multi_reel_replacement")
            continue;
        std::ranges::sort(mutation->reels);
        featureMutation = mutation;
    }
    return static_cast<bool>(featureMutation);
}

Routine Gen44MultiReelWildBanners::executePreReelsStopSpinning()
{
    // This shuffles the mutation's own list, so the later steps follow the same random order.
    CommonDataStructures::shuffleList(featureMutation->reels);
    const List<int> reels = featureMutation->reels;
    for (const int reel : reels) {
        if (Gen44WildBanner* banner = bannerAt(reel)) {
            // The voice plays for the first banner of a spin only; `executeOnPreSpin` arms it
            // again.
            if (isFirstBanner) {
                Audio::playWithDelay(Audio::tryConvertSoundKeyToMappedValue(bannerVO), bannerVODelay);
                isFirstBanner = false;
            }
            banner->isActive = true;
            co_yield StartCoroutine(play(banner->expandAnimations));
        }
        // A reel without a banner still gets its symbols changed; one with a banner waits until
        // that has unfolded.
        if (!featureMutation->symbol.empty())
            ReelHelpers::mutateVisibleSymbols(reelGame, reel, featureMutation->symbol);
    }
}

Routine Gen44MultiReelWildBanners::executeOnReelsStoppedCallback()
{
    if (featureMutation->symbol.empty())
        co_return;
    // All reels share one counter, so their changes overlap and the routine waits, frame by frame,
    // until none is left.
    const Shared<int> changing = makeShared<int>(0);
    for (const int reel : featureMutation->reels)
        ReelHelpers::mutateVisibleSymbols(reelGame, reel, featureMutation->symbol, changing);
    while (*changing > 0)
        co_yield nextFrame;
}

Routine Gen44MultiReelWildBanners::executeOnPaylineDisplay(
    Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor)
{
    // A win of four symbols checks reels 0 to 3, and the unfolded banners among them play one
    // after another.
    for (int reel = 0; reel < lineWin.symbolMatchCount; ++reel) {
        if (Gen44WildBanner* banner = bannerAt(reel); banner && banner->isActive)
            co_yield StartCoroutine(play(banner->paylineAnimations));
    }
}

Routine Gen44MultiReelWildBanners::doTeaseAnimation()
{
    if (!reelGame || !reelGame->engine || reelGame->engine->isStopped())
        co_return;
    // Only the first folded banner teases: with reel 1 unfolded, it is the one over reel 2.
    for (const auto& [reel, index] : wildBannerInfoByReelID) {
        if (!wildBanners[index].isActive) {
            co_yield StartCoroutine(play(wildBanners[index].teaseAnimations));
            co_return;
        }
    }
}

} // namespace casino
