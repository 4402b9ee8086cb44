/*
 * Reveals grouped wild reels in random order and can make the first of them a double banner.
 * handleBannerMutations gathers the wild reels, shuffles all reels of the machine and walks them,
 * playing pre-place effects on the way, while doBannerAnimationSequences shows one banner. The two
 * share firstBanner, which executeOnPreSpin sets again, so a spin uses up at most one double
 * banner.
 */
#include "slots/modules/banners/MultiReelWildBannerReplacementModuleWith2xBanner.h"

#include "core/collections/CommonDataStructures.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/banners/WildReelWalk.h"

namespace casino {

REGISTER_COMPONENT(MultiReelWildBannerReplacementModuleWith2xBanner, MultiReelWildBannerReplacementModule);

void MultiReelWildBannerReplacementModuleWith2xBanner::describe(
    Description<MultiReelWildBannerReplacementModuleWith2xBanner>& type)
{
    using Module = MultiReelWildBannerReplacementModuleWith2xBanner;
    type.field("usingDoubleBanners", &Module::usingDoubleBanners)
        .field("doubleBannerObjects", &Module::doubleBannerObjects)
        .field("bonusPrePlaceEffectAnimationInfo", &Module::bonusPrePlaceEffectAnimationInfo)
        .field("playTeaserPrePlaceEffects", &Module::playTeaserPrePlaceEffects)
        .field("WAIT_BETWEEN_PREANIMATIONS", &Module::WAIT_BETWEEN_PREANIMATIONS)
        .field("BANNER_ENABLE_DELAY", &Module::BANNER_ENABLE_DELAY);
}

// The base version is not called: both sets of banners are switched off directly, with no disable
// animations.
Routine MultiReelWildBannerReplacementModuleWith2xBanner::executeOnPreSpin()
{
    for (const Ref<SceneObject>& banner : bannerObjects) {
        if (banner)
            banner->setActive(false);
    }
    for (const Ref<SceneObject>& banner : doubleBannerObjects) {
        if (banner)
            banner->setActive(false);
    }
    firstBanner = true;
    co_return;
}

Routine MultiReelWildBannerReplacementModuleWith2xBanner::handleBannerMutations()
{
    playIntroMusic();
    // Every reel of the machine is visited, whatever its count.
    List<int> order;
    for (int reel = 0; reel < reelGame->engine->getReelArray().count(); ++reel)
        order.push_back(reel);
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(introAnimationInfo));
    Audio::playSoundMapOrSoundKeyWithDelay(VERTICAL_WILD_REVEAL_VO, WILD_REVEAL_VO_DELAY);

    List<int> bannerReels;
    // Grouped reels are kept for the walk below. Reels of an ungrouped mutation start their
    // banners at once, and the walk then treats them like teaser reels, since bannerReels stays
    // empty.
    for (const WildReelWalk::Stop& stop : WildReelWalk::of(featureMutation)) {
        if (WildReelWalk::isGrouped(*featureMutation))
            bannerReels.push_back(stop.reel);
        else
            StartCoroutine(doBannerAnimationSequences(stop.reel));
    }
    // The shuffle decides which reel gets the double banner: with wild reels 1 and 3 and an order
    // of 4, 3, 0, 1, 2, it is reel 3.
    CommonDataStructures::shuffleList(order);

    for (const int reel : order) {
        // A reel with a banner waits twice: at 0.2 seconds, five reels with two banners spend 1.4
        // seconds on these waits, apart from the effects.
        co_yield RuxoWaitForSeconds(WAIT_BETWEEN_PREANIMATIONS);
        if (bannerReels.contains(reel) && firstBanner && usingDoubleBanners) {
            if (bonusPrePlaceEffectAnimationInfo.hasIndex(reel))
                StartCoroutine(
                    AnimationListController::playListOfAnimationInformation(bonusPrePlaceEffectAnimationInfo[reel]));
            co_yield RuxoWaitForSeconds(WAIT_BETWEEN_PREANIMATIONS);
            StartCoroutine(doBannerAnimationSequences(reel));
        } else if (bannerReels.contains(reel)) {
            co_yield StartCoroutine(playPrePlaceEffect(reel));
            co_yield RuxoWaitForSeconds(WAIT_BETWEEN_PREANIMATIONS);
            StartCoroutine(doBannerAnimationSequences(reel));
        } else if (playTeaserPrePlaceEffects) {
            co_yield StartCoroutine(playPrePlaceEffect(reel));
        }
    }
}

Routine MultiReelWildBannerReplacementModuleWith2xBanner::doBannerAnimationSequences(int reelID)
{
    // The double banner needs this index too; a reel outside bannerObjects returns with
    // firstBanner unchanged.
    if (!bannerObjects.hasIndex(reelID))
        co_return;
    if (firstBanner && usingDoubleBanners) {
        // Cleared before the wait, so that a sequence starting during the delay takes the ordinary
        // banner.
        firstBanner = false;
        co_yield RuxoWaitForSeconds(BANNER_ENABLE_DELAY);
        if (doubleBannerObjects.hasIndex(reelID))
            showBanner(doubleBannerObjects[reelID]);
    } else {
        co_yield RuxoWaitForSeconds(BANNER_ENABLE_DELAY);
        showBanner(bannerObjects[reelID]);
    }
}

// Separate from the banner sequence, so a teaser reel can play the effect without a banner. A reel
// with no entry finishes at once.
Routine MultiReelWildBannerReplacementModuleWith2xBanner::playPrePlaceEffect(int reel)
{
    if (prePlaceEffectAnimationInfo.hasIndex(reel))
        co_yield StartCoroutine(
            AnimationListController::playListOfAnimationInformation(prePlaceEffectAnimationInfo[reel]));
}

} // namespace casino
