/*
 * Reveals wild reels in three stages of a spin: launchers and targets are set up before it, each
 * launcher then hits or misses before the reels stop, and the symbols change once they rest.
 * Launchers, targets and banner templates are parallel lists in which index 0 belongs to reel 1,
 * so a reel is looked up at its number less one. The reveal and the symbol change each read the
 * wild reels from the current mutations, which therefore have to stay the same between the two. A
 * banner switched on by the reveal stays up until the last stage hides it.
 */
#include "slots/modules/banners/WildBannerHitOrMissReplacementModule.h"

#include "core/Common.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(WildBannerHitOrMissReplacementModule, SlotModule);

void WildBannerHitOrMissReplacementModule::describe(Description<WildBannerHitOrMissReplacementModule>& type)
{
    using Module = WildBannerHitOrMissReplacementModule;
    type.field("wdLaunchers", &Module::wdLaunchers)
        .field("wdTargets", &Module::wdTargets)
        .field("wdBannerTemplates", &Module::wdBannerTemplates)
        .field("introAnimator", &Module::introAnimator)
        .field("outroAnimator", &Module::outroAnimator)
        .field("launcherSetupAnimName", &Module::launcherSetupAnimName)
        .field("launcherHitAnimName", &Module::launcherHitAnimName)
        .field("launcherMissAnimName", &Module::launcherMissAnimName)
        .field("targetSetupAnimName", &Module::targetSetupAnimName)
        .field("targetHitAnimName", &Module::targetHitAnimName)
        .field("targetMissAnimName", &Module::targetMissAnimName)
        .field("introAnimName", &Module::introAnimName)
        .field("outroAnimName", &Module::outroAnimName)
        .field("TIME_BEFORE_TARGET_HIT_WAIT", &Module::TIME_BEFORE_TARGET_HIT_WAIT)
        .field("TIME_BEFORE_TARGET_MISS_WAIT", &Module::TIME_BEFORE_TARGET_MISS_WAIT)
        .field("TIME_BETWEEN_REVEALS", &Module::TIME_BETWEEN_REVEALS)
        .field("POST_WD_REVEALS_WAIT", &Module::POST_WD_REVEALS_WAIT);
}

// Only the first mutation counts. With no manager, an empty list or a first mutation of another
// type the result is empty, so every launcher misses and no symbol changes.
List<int> WildBannerHitOrMissReplacementModule::wildReels() const
{
    if (!reelGame->mutationManager || reelGame->mutationManager->mutations.empty())
        return {};
    const auto first = reelGame->mutationManager->mutations[0].as<StandardMutation>();
    return first ? first->reels : List<int>{};
}

Routine WildBannerHitOrMissReplacementModule::executeOnPreSpin()
{
    reelGame->clearOutcome();
    Audio::playSoundMapOrSoundKey(freespinFeaturePopulateSound);
    // The setups run side by side and the routine waits for the slowest. The launcher list sets
    // the length of the loop, so a target beyond the last launcher is not set up, while a launcher
    // without a target still is.
    List<Shared<RuxoCoroutine>> setting;
    for (int launcher = 0; launcher < wdLaunchers.count(); ++launcher) {
        if (wdTargets.hasIndex(launcher) && wdTargets[launcher])
            setting.push_back(
                StartCoroutine(CommonAnimation::playAnimAndWait(wdTargets[launcher], targetSetupAnimName)));
        if (wdLaunchers[launcher])
            setting.push_back(
                StartCoroutine(CommonAnimation::playAnimAndWait(wdLaunchers[launcher], launcherSetupAnimName)));
    }
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(setting));
}

Routine WildBannerHitOrMissReplacementModule::executePreReelsStopSpinning()
{
    if (introAnimator)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(introAnimator, introAnimName));
    // Hits are gathered first so that launchers fire in their own order, whatever order the
    // mutation names the reels in. With four launchers, reel 2 marks index 1, while reel 5 would
    // need index 4 and is logged; that reel still turns wild after the stop, only without a
    // reveal.
    List<bool> hits(wdLaunchers.count(), false);
    for (const int reel : wildReels()) {
        if (hits.hasIndex(reel - 1))
            hits[reel - 1] = true;
        else
            logError("WildBannerHitOrMissReplacementModule - no launcher serves reel " + std::to_string(reel));
    }

    for (int launcher = 0; launcher < wdLaunchers.count(); ++launcher) {
        Audio::playSoundMapOrSoundKey(freespinFeatureActivateSound);
        const Ref<Animator> target = wdTargets.hasIndex(launcher) ? wdTargets[launcher] : nullptr;
        if (hits[launcher]) {
            if (wdLaunchers[launcher])
                wdLaunchers[launcher]->play(launcherHitAnimName);
            // Starting the launcher's animation does not hold the routine, so this pause is what
            // puts the target's reaction after the shot.
            co_yield RuxoWaitForSeconds(TIME_BEFORE_TARGET_HIT_WAIT);
            Audio::play(Audio::soundMap(freespinFeatureLandSound));
            if (target)
                target->play(targetHitAnimName);
            if (wdBannerTemplates.hasIndex(launcher) && wdBannerTemplates[launcher])
                wdBannerTemplates[launcher]->setActive(true);
        } else {
            if (wdLaunchers[launcher])
                wdLaunchers[launcher]->play(launcherMissAnimName);
            co_yield RuxoWaitForSeconds(TIME_BEFORE_TARGET_MISS_WAIT);
            Audio::playSoundMapOrSoundKey(freespinFeaturePooperSound);
            if (target)
                target->play(targetMissAnimName);
        }
        // This pause also follows the last launcher, so it delays the outro as well.
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
    }
    if (outroAnimator)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(outroAnimator, outroAnimName));
    co_yield RuxoWaitForSeconds(POST_WD_REVEALS_WAIT);
}

Routine WildBannerHitOrMissReplacementModule::executeOnReelsStoppedCallback()
{
    const Shared<int> changing = makeShared<int>(0);
    for (const int reel : wildReels()) {
        const Shared<SlotSymbol> top = ReelHelpers::topVisibleSymbol(reelGame, reel);
        // A top symbol that is already the tall wild needs no change and adds nothing to wait for.
        if (top && top->name != TALL_WILD)
            ReelHelpers::mutateCounted(top, TALL_WILD, changing);
        // The banner goes in the same pass that starts the symbol's change, and it goes even if
        // the reel gave no top symbol.
        if (wdBannerTemplates.hasIndex(reel - 1) && wdBannerTemplates[reel - 1])
            wdBannerTemplates[reel - 1]->setActive(false);
    }
    // The wins go by the new names, which a symbol takes only when its change has played.
    while (*changing > 0)
        co_yield nextFrame;
}

} // namespace casino
