/*
 * Finds the spin's wild-reel mutation, brings up banners on its reels and then changes the symbols
 * there. The pre-stop query stores the mutation in featureMutation, the banners play while the
 * reels spin or after they stop, the symbols change after the stop, and the next pre-spin step
 * puts the banners away. featureMutation therefore outlives its spin, until the next search
 * replaces it. bannersActivated and isFinalBanner carry the banner state between routines that
 * partly run side by side.
 */
#include "slots/modules/banners/MultiReelWildBannerReplacementModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/banners/WildReelWalk.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(MultiReelWildBannerReplacementModule, SlotModule);

namespace {
constexpr const char* SMALL_SYMBOL = "BL";
constexpr const char* SMALL_SYMBOL_BECOMES = "WD";
} // namespace

void MultiReelWildBannerReplacementModule::describe(Description<MultiReelWildBannerReplacementModule>& type)
{
    using Module = MultiReelWildBannerReplacementModule;
    type.field("presentationType", &Module::presentationType)
        .field("INTRO_SOUND_BG", &Module::INTRO_SOUND_BG)
        .field("introAnimationInfo", &Module::introAnimationInfo)
        .field("prePlaceEffectAnimationInfo", &Module::prePlaceEffectAnimationInfo)
        .field("DELAY_BETWEEN_BANNERS", &Module::DELAY_BETWEEN_BANNERS)
        .field("DELAY_AFTER_BANNERS", &Module::DELAY_AFTER_BANNERS)
        .field("bannerObjects", &Module::bannerObjects)
        .field("shouldEnableDisableWithAnimation", &Module::shouldEnableDisableWithAnimation)
        .field("bannerDisableAnimations", &Module::bannerDisableAnimations)
        .field("shouldAnimateWithPaylines", &Module::shouldAnimateWithPaylines)
        .field("bannerPaylineAnimationInfo", &Module::bannerPaylineAnimationInfo)
        .field("BANNER_SOUND_KEY", &Module::BANNER_SOUND_KEY)
        .field("FINAL_BANNER_SOUND_KEY", &Module::FINAL_BANNER_SOUND_KEY)
        .field("VERTICAL_WILD_REVEAL_VO", &Module::VERTICAL_WILD_REVEAL_VO)
        .field("WILD_REVEAL_VO_DELAY", &Module::WILD_REVEAL_VO_DELAY)
        .field("VERTICAL_WILD_END_SOUND", &Module::VERTICAL_WILD_END_SOUND)
        .field("featureEndSoundDelay", &Module::featureEndSoundDelay)
        .field("bannerRevealLength", &Module::bannerRevealLength)
        .field("POST_BANNERS_REVEAL_WAIT", &Module::POST_BANNERS_REVEAL_WAIT)
        .field("mutateToTallSymbolOnNextSpin", &Module::mutateToTallSymbolOnNextSpin)
        .field("mutateToSmallSymbolsOnNextSpin", &Module::mutateToSmallSymbolsOnNextSpin);
}

// The search runs in both presentation modes, though the answer can be true only for
// DuringReelSpin; otherwise the banners wait for the reels-stopped callback.
bool MultiReelWildBannerReplacementModule::needsToExecutePreReelsStopSpinning()
{
    // The last one of the outcome counts, and the reels-stopped test relies on this search.
    featureMutation = nullptr;
    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        if (!mutation)
            continue;
        if (mutation->type == "multi_reel_replacement" || mutation->type == "spotlight_reel_effect") {
            // The sort changes the mutation's own list, so later readers of reels see ascending
            // order: 3, 0, 2 becomes 0, 2, 3.
            std::ranges::sort(mutation->reels);
            featureMutation = mutation;
        } else if (WildReelWalk::isGrouped(*mutation)) {
            featureMutation = mutation;
        }
    }
    return presentationType == PresentationType::DuringReelSpin && featureMutation;
}

Routine MultiReelWildBannerReplacementModule::executePreReelsStopSpinning()
{
    co_yield StartCoroutine(handleBannerMutations());
    Audio::playSoundMapOrSoundKeyWithDelay(VERTICAL_WILD_END_SOUND, featureEndSoundDelay);
    co_yield RuxoWaitForSeconds(bannerRevealLength);
}

Routine MultiReelWildBannerReplacementModule::executeOnReelsStoppedCallback()
{
    if (presentationType == PresentationType::OnReelsStop)
        co_yield StartCoroutine(handleBannerMutations());
    // The wins go by the new names, which a symbol takes only when its change has played.
    const Shared<int> changing = makeShared<int>(0);
    // The counter is shared because the changes run on beyond this call, and it must be back at
    // zero before the routine continues. If no change was counted, the loop ends at once.
    mutateVisibleSymbols(changing);
    while (*changing > 0)
        co_yield nextFrame;
    co_yield RuxoWaitForSeconds(POST_BANNERS_REVEAL_WAIT);
}

Routine MultiReelWildBannerReplacementModule::executeOnPreSpin()
{
    // The list starts out empty and gets its size here, one flag per banner object: five objects
    // give five false flags. Code that sets or reads a flag elsewhere checks hasIndex first.
    if (bannersActivated.count() != bannerObjects.count())
        bannersActivated = List<bool>(bannerObjects.count(), false);
    for (int reel = 0; reel < bannerObjects.count(); ++reel) {
        if (shouldEnableDisableWithAnimation && bannerDisableAnimations.hasIndex(reel))
            StartCoroutine(AnimationListController::playAnimationInformation(bannerDisableAnimations[reel]));
        else if (!shouldEnableDisableWithAnimation && bannerObjects[reel])
            bannerObjects[reel]->setActive(false);
        bannersActivated[reel] = false;
    }
    // featureMutation is still that of the spin before, as the search for a new one comes later,
    // so these are the reels left showing the small symbol.
    if (featureMutation && WildReelWalk::isGrouped(*featureMutation) && mutateToSmallSymbolsOnNextSpin) {
        for (const WildReelWalk::Stop& stop : WildReelWalk::of(featureMutation)) {
            if (stop.group == 0)
                ReelHelpers::mutateVisibleSymbols(reelGame, stop.reel, SMALL_SYMBOL_BECOMES);
        }
    }
    isFinalBanner = false;
    co_return;
}

Routine MultiReelWildBannerReplacementModule::executeOnPaylineDisplay(
    Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor)
{
    // The match is counted from the spotlight's start reel, not from reel 0: a start of 1 and a
    // count of 3 cover reels 1, 2 and 3.
    const int first = reelGame->spotlightReelStartIndex;
    for (int reel = first; reel < first + lineWin.symbolMatchCount; ++reel) {
        // A reel that stands without a banner has nothing to accent.
        if (!bannerObjects.hasIndex(reel) || !bannerObjects[reel])
            continue;
        if (!bannerPaylineAnimationInfo.hasIndex(reel)) {
            logWarning(formatText("You tried you play a wild banner at reel index [{0}] but your bannerAnimationInfo "
                                  "list count is only [{1}]",
                reel, bannerPaylineAnimationInfo.count()));
            continue;
        }
        // Awaited in turn, so one banner's accent must end before the next reel's begins.
        if (isBannerShown(reel))
            co_yield StartCoroutine(
                AnimationListController::playAnimationInformation(bannerPaylineAnimationInfo[reel]));
    }
}

Routine MultiReelWildBannerReplacementModule::handleBannerMutations()
{
    playIntroMusic();
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(introAnimationInfo));
    Audio::playSoundMapOrSoundKeyWithDelay(VERTICAL_WILD_REVEAL_VO, WILD_REVEAL_VO_DELAY);

    const List<WildReelWalk::Stop> stops = WildReelWalk::of(featureMutation);
    // Each sequence is started but not awaited, so a long one overlaps the next. With three stops
    // and a delay of 0.5 they start at 0, 0.5 and 1 second, and the loop ends at 1.5, as the delay
    // follows the last one too.
    for (int i = 0; i < stops.count(); ++i) {
        isFinalBanner = stops[i].isLast;
        StartCoroutine(doBannerAnimationSequences(stops[i].reel));
        co_yield RuxoWaitForSeconds(DELAY_BETWEEN_BANNERS);
    }
    if (DELAY_AFTER_BANNERS > 0)
        co_yield RuxoWaitForSeconds(DELAY_AFTER_BANNERS);
}

Routine MultiReelWildBannerReplacementModule::doBannerAnimationSequences(int reelID)
{
    // The pre-place effect is awaited, so the sound and the banner come after it. A reel without
    // an entry only logs a warning and gets its banner straight away.
    if (prePlaceEffectAnimationInfo.hasIndex(reelID)) {
        co_yield StartCoroutine(
            AnimationListController::playListOfAnimationInformation(prePlaceEffectAnimationInfo[reelID]));
    } else {
        logWarning(formatText("You tried you play a pre place effect at reel index [{0}] but your "
                              "prePlaceEffectAnimationInfo list count is only [{1}]",
            reelID, prePlaceEffectAnimationInfo.count()));
    }
    // A reel beyond the list makes no banner sound and sets no flag. For the others, a final
    // banner without a sound of its own falls back to BANNER_SOUND_KEY.
    if (!bannerObjects.hasIndex(reelID))
        co_return;

    // The flag is read only now, so the last banner's start may already have set it.
    if (isFinalBanner && !FINAL_BANNER_SOUND_KEY.empty())
        Audio::play(Audio::soundMap(FINAL_BANNER_SOUND_KEY));
    else if (!BANNER_SOUND_KEY.empty())
        Audio::play(Audio::soundMap(BANNER_SOUND_KEY));
    // With shouldEnableDisableWithAnimation the object is not switched on here; only its animator
    // is evaluated, and the flag below tells isBannerShown that the banner is up.
    if (bannerObjects[reelID]) {
        if (!shouldEnableDisableWithAnimation)
            showBanner(bannerObjects[reelID]);
        else if (const Ref<Animator> animator = bannerObjects[reelID]->component<Animator>())
            animator->evaluate(0);
    }
    if (bannersActivated.hasIndex(reelID))
        bannersActivated[reelID] = true;
}

void MultiReelWildBannerReplacementModule::playIntroMusic() const
{
    if (trim(INTRO_SOUND_BG).empty())
        return;
    Audio::playMusic(Audio::tryConvertSoundKeyToMappedValue(INTRO_SOUND_BG), Audio::DEFAULT_MUSIC_FADEOUT, 0, false);
}

void MultiReelWildBannerReplacementModule::showBanner(const Ref<SceneObject>& banner)
{
    if (!banner)
        return;
    banner->setActive(true);
    if (const Ref<Animator> animator = banner->component<Animator>())
        animator->evaluate(0);
}

// Picks one change per stop: the small symbol for group 0 if just the small option is set, one
// tall symbol if the tall option is set, which wins when both are on, and otherwise the stop's own
// symbol, if it has one.
void MultiReelWildBannerReplacementModule::mutateVisibleSymbols(const Shared<int>& changing)
{
    if (!featureMutation)
        return;
    const bool isGrouped = WildReelWalk::isGrouped(*featureMutation);
    for (const WildReelWalk::Stop& stop : WildReelWalk::of(featureMutation)) {
        // Only the first group shows "BL" until the next spin; every other group is paid as its own symbol.
        if (isGrouped && stop.group == 0 && !mutateToTallSymbolOnNextSpin && mutateToSmallSymbolsOnNextSpin)
            ReelHelpers::mutateVisibleSymbols(reelGame, stop.reel, SMALL_SYMBOL, changing);
        else if (mutateToTallSymbolOnNextSpin) {
            const Shared<SlotReel> reel = ReelHelpers::reelAt(reelGame, stop.reel);
            if (!reel || reel->visibleSymbols.empty())
                continue;
            // The height is the number of visible symbols, so a reel that shows three asks for a
            // name one wide and three high.
            const std::string tall =
                SlotSymbol::constructNameFromDimensions(stop.symbol, 1, reel->visibleSymbols.count(), 1, 1);
            // Only the front symbol changes, since one tall symbol stands for the whole reel. If
            // it already has the name, no change is started and the caller has nothing to wait for
            // here.
            if (reel->visibleSymbols.front()->name != tall)
                ReelHelpers::mutateCounted(reel->visibleSymbols.front(), tall, changing);
        } else if (!stop.symbol.empty()) {
            ReelHelpers::mutateVisibleSymbols(reelGame, stop.reel, stop.symbol, changing);
        }
    }
}

// The caller must have checked that reel is an index of bannerObjects. In animated mode an active
// object is not proof enough, as the pre-spin step does not switch it off, so the flag must be set
// as well.
bool MultiReelWildBannerReplacementModule::isBannerShown(int reel) const
{
    const Ref<SceneObject>& banner = bannerObjects[reel];
    if (!banner || !banner->isActive())
        return false;
    return !shouldEnableDisableWithAnimation || (bannersActivated.hasIndex(reel) && bannersActivated[reel]);
}

} // namespace casino
