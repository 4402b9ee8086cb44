/*
 * Holds a pick stage open until its last reveal, counts the picked wilds onto the reels, and keeps
 * the free spins' counter on the total of wilds. A derived stage supplies wildsToAdd and raises
 * pickStageOver; holdPickStageOpen polls that flag each frame and then runs the derived cleanup.
 * countWildsOntoReels spreads the wilds over the reels and starts the derived drop effect, with
 * isSymbolDroppedOnReel keeping a busy reel from getting a second one. onCreate has to run before
 * either routine, since it makes the timer and the flags.
 */
#include "slots/modules/picks/PickedWildsDropModule.h"

#include "bonus/BonusSpinPanel.h"
#include "core/json/JSON.h"
#include "core/scene/pools/ObjectPools.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(PickedWildsDropModule, SlotModule);

void PickedWildsDropModule::describe(Description<PickedWildsDropModule>& type)
{
    using Module = PickedWildsDropModule;
    type.field("minPickMeTime", &Module::minPickMeTime)
        .field("maxPickMeTime", &Module::maxPickMeTime)
        .field("symbolEffectTemplate", &Module::symbolEffectTemplate)
        .field("symbolLandEffectTemplate", &Module::symbolLandEffectTemplate)
        .field("reelFlashAnimators", &Module::reelFlashAnimators)
        .field("reelShroud", &Module::reelShroud)
        .field("pickGameShroud", &Module::pickGameShroud)
        .field("symbolLandEffectEndY", &Module::symbolLandEffectEndY)
        .field("symbolLandEffectSecondsPerUnit", &Module::symbolLandEffectSecondsPerUnit)
        .field("isDestroyingDropEffectAfterFlash", &Module::isDestroyingDropEffectAfterFlash)
        .field("dropEffectEaseType", &Module::dropEffectEaseType)
        .field("dropEffectTime", &Module::dropEffectTime)
        .field("WAIT_BEFORE_SLIDING_SYMBOL_LAND_EFFECT_OFF", &Module::WAIT_BEFORE_SLIDING_SYMBOL_LAND_EFFECT_OFF)
        .field("FLASH_ANIM_NAME", &Module::FLASH_ANIM_NAME)
        .field("LAND_ANIM_NAME", &Module::LAND_ANIM_NAME);
}

void PickedWildsDropModule::onCreate()
{
    SlotModule::onCreate();
    // The counter tells the wilds from the moment the panel opens, before the first pick, and a spin's start, which
    // counts a spin off, writes no count of spins over them.
    if (const auto freeSpins = reelGame.as<FreeSpinGame>()) {
        freeSpins->spinsRemainingLabelLocalizationKey = "wilds_added";
        freeSpins->isCounterOfSpins = false;
    }
    // There is one flag per flash animator, not per reel of the game. With three animators and
    // five reels, wilds on reels 3 and 4 are still counted but get no drop effect.
    isSymbolDroppedOnReel.assign(reelFlashAnimators.count(), false);
    // The callback names a virtual method, so the timer reaches the derived stage's invitation.
    pickMeController.emplace(minPickMeTime, maxPickMeTime,
        CoroutineRepeater::CoroutineCallback{this, &PickedWildsDropModule::pickMeAnimCallback});
}

void PickedWildsDropModule::resetSymbolDroppedOnReelFlags()
{
    for (int reel = 0; reel < isSymbolDroppedOnReel.count(); ++reel)
        isSymbolDroppedOnReel[reel] = false;
}

bool PickedWildsDropModule::areAnyDropSymbolsStillOnTheReels() const
{
    // The count does not wait for the effects it starts, so this is how to tell whether one still
    // holds its reel.
    return isSymbolDroppedOnReel.contains(true);
}

// Null stands both for no outcome and for an outcome without mutations, so one check covers the
// two.
Shared<JSON> PickedWildsDropModule::firstMutationOf(const Shared<SlotOutcome>& outcome)
{
    if (!outcome)
        return nullptr;
    const List<Shared<JSON>> mutations = outcome->getMutations();
    return mutations.empty() ? nullptr : mutations.front();
}

Routine PickedWildsDropModule::holdPickStageOpen(int framesBeforeClose)
{
    // The flag is tested before the timer runs, so a stage that is already over gets no further
    // invitation.
    while (!pickStageOver) {
        pickMeController->update();
        co_yield nextFrame;
    }
    // Lowered before the cleanup, so that the next stage waits for its own last reveal instead of
    // closing at once.
    pickStageOver = false;
    for (int frame = 0; frame < framesBeforeClose; ++frame)
        co_yield nextFrame;
    co_yield StartCoroutine(cleanupPickStage());
}

// The lists are taken by value because the count uses them up, one entry for each wild.
Routine PickedWildsDropModule::countWildsOntoReels(List<List<int>> wildPositions)
{
    while (wildsToAdd >= 1) {
        int reelIndex = wildPositions.empty() ? -1 : Random::range(0, wildPositions.count());
        // Starts at a random reel and steps right, wrapping round, to the first reel with a place
        // left. With five reels and places only on reel 1, a start at 3 goes 3, 4, 0, 1. After as
        // many steps as there are reels, all are known to be empty and the index becomes -1.
        for (int tried = 0; reelIndex >= 0 && wildPositions[reelIndex].empty(); ++tried) {
            if (tried == wildPositions.count()) {
                reelIndex = -1;
                break;
            }
            reelIndex = (reelIndex + 1) % wildPositions.count();
        }
        if (reelIndex < 0) {
            // Searching on would never end: the server named fewer places than wilds.
            logError(formatText("The pick adds {0} more wilds than it has positions for.", wildsToAdd));
            wildsToAdd = 0;
            showWildsToAdd();
            break;
        }

        // The place is spent even when the reel is still busy and shows no new effect, so the
        // number of wilds counted stays right. The row itself is not read here.
        wildPositions[reelIndex].removeAt(0);
        if (reelIndex < isSymbolDroppedOnReel.count() && !isSymbolDroppedOnReel[reelIndex])
            StartCoroutine(dropSymbolEffectOnReel(reelIndex));

        // One number falls as the other rises: 3 wilds on top of an earlier total of 5 show as 2
        // and 6, 1 and 7, 0 and 8.
        --wildsToAdd;
        showWildsToAdd();
        showWildsAdded(++totalWildsAdded);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_WILD_COUNT_TICKS);
    }
}

void PickedWildsDropModule::showWildsAdded(int total)
{
    // The panel and each of its labels may be absent; the total is then kept without being shown.
    const auto panel = BonusSpinPanel::instance();
    if (!panel)
        return;
    if (panel->spinsRemainingLabel)
        panel->spinsRemainingLabel->setText(Localize::textUpper("wilds_added"));
    if (panel->spinCountLabel)
        panel->spinCountLabel->setText(CommonText::formatNumber(total));
}

void PickedWildsDropModule::endFreeSpinsAfterThisSpin()
{
    // The spin count is set first, so that the wilds are the last thing written to the counter.
    reelGame->setNumberOfFreespinsRemaining(0);
    showWildsAdded(totalWildsAdded);
}

Routine PickedWildsDropModule::playReelFlashAnimation(int reelIndex)
{
    if (reelIndex < reelFlashAnimators.count() && reelFlashAnimators[reelIndex])
        reelFlashAnimators[reelIndex]->play(FLASH_ANIM_NAME);
    // The wait is the same for a reel without an animator, which keeps the timing even.
    co_yield RuxoWaitForSeconds(WAIT_AFTER_REEL_FLASH);
}

Routine PickedWildsDropModule::placeAndSlideSymbolOff(Vec3 effectLocalPos, int)
{
    const Ref<SceneObject> effect = ObjectPools::takeFromPool(freeSymbolLandEffectList, symbolLandEffectTemplate);
    if (!effect)
        co_return;
    // An effect that comes back from the pool already hangs under the game and is not moved again.
    if (effect->parent() != reelGame->sceneObject())
        effect->transform()->setParent(reelGame->transform(), Keep::Local);
    effect->transform()->setLocalPosition(effectLocalPos);
    effect->setActive(true);
    playSymbolLandEffectAnim(effect);
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_SLIDING_SYMBOL_LAND_EFFECT_OFF);

    // The effect may have been destroyed during the wait, so it is tested again before its
    // transform is used.
    if (!effect)
        co_return;
    // Time grows with distance, so effects slide at the same average speed from any height. From y
    // 1 to the default end of -3 that is 4 units at 0.5 seconds each, or 2 seconds.
    const float slideTime =
        std::abs(symbolLandEffectEndY - effect->transform()->localPosition().y) * symbolLandEffectSecondsPerUnit;
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(effect, Axes::y(symbolLandEffectEndY), {.time = slideTime, .local = true}));
    ObjectPools::returnToPool(freeSymbolLandEffectList, effect);
}

void PickedWildsDropModule::playSymbolLandEffectAnim(Ref<SceneObject> symbolLandEffect)
{
    // The effect itself must not be null; only its animator and the state name are optional.
    if (const Ref<Animator> animator = symbolLandEffect->component<Animator>(); animator && !LAND_ANIM_NAME.empty())
        animator->play(LAND_ANIM_NAME);
}

Routine PickedWildsDropModule::executeOnGameEnd()
{
    co_yield nextFrame;
    // The picks wrote their wilds into the strips for the whole run; the next run starts from clean strips.
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray())
        reel->clearSymbolOverrides();
}

} // namespace casino
