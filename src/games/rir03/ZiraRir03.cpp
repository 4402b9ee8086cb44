/*
 * Stages what happens between the reels stopping and the base game's own stop handling. A bonus
 * first plays its acquired effects and a rocket transition that ends in black, then mutations turn
 * trigger symbols and their target cells wild with explosions. Control returns to the base through
 * SlotBaseGame::reelsStoppedCallback, called on one of two paths depending on whether there are
 * mutations. The black overlay stays up through the bonus and is cleared when the bonus has ended.
 */
#include "games/rir03/ZiraRir03.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/ObjectPools.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

REGISTER_COMPONENT(ZiraRir03, SlotBaseGame);

namespace {

constexpr const char* TRIGGER_SYMBOL = "TW";
constexpr const char* TRIGGER_WILD_SYMBOL = "TW-WD";
constexpr const char* EXPLODED_WILD_SYMBOL = "WD3";
constexpr const char* WILD_SEQUENCE_START_SOUND = "TriggerWildTaDa";
// Given to the explosion and its children, as pooled objects are moved under a reel root when
// used.
constexpr int EXPLOSION_LAYER = 22;
constexpr float WAIT_AFTER_ROCKET_EXIT = 0.75f;
constexpr float WAIT_AFTER_LAST_EXPLOSION = 0.375f;

/// The kit draws with widgets as well as renderers.
void setAlpha(const Ref<SceneObject>& object, float alpha)
{
    if (!object)
        return;
    CommonSceneObject::alphaSceneObject(object, alpha);
    CommonSceneObject::alphaUISceneObject(object, alpha);
}

bool isTriggerSymbol(const Shared<SlotSymbol>& symbol)
{
    // A symbol without an animator or info counts as no trigger; the symbol pointer itself must
    // not be null.
    const Ref<SymbolAnimator> animator = symbol->getAnimator();
    return animator && symbol->info() && symbol->info()->name == TRIGGER_SYMBOL;
}

} // namespace

void ZiraRir03::describe(Description<ZiraRir03>& type)
{
    type.field("explosionTemplate", &ZiraRir03::explosionTemplate)
        .field("blackTransitionFade", &ZiraRir03::blackTransitionFade)
        .field("rocketTransitionAnimation", &ZiraRir03::rocketTransitionAnimation)
        .field("rocketTransitionMovementAnimator", &ZiraRir03::rocketTransitionMovementAnimator)
        .field("fireworkTransitionAnimation", &ZiraRir03::fireworkTransitionAnimation);
}

void ZiraRir03::reelsStoppedCallback()
{
    // Returns at once; the rest of the stop sequence goes on in the coroutine.
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine ZiraRir03::onBonusGameEndedCorroutine()
{
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    // The transition leaves the overlay fully opaque, so it is made clear here, after the base has
    // finished its own work for the bonus end.
    setAlpha(blackTransitionFade, 0);
}

Routine ZiraRir03::reelsStoppedCoroutine()
{
    // Both effects are waited for, so the mutations below don't start until the screen has gone
    // black.
    if (outcome->isBonus()) {
        co_yield StartCoroutine(doPlayBonusAcquiredEffects());
        co_yield StartCoroutine(doFreeSpinsTransition());
    }
    // One branch calls the base at once and the other leaves that call to the end of
    // doDynamiteWilds. The qualified name matters: a plain call would reach the override and start
    // the whole sequence again.
    if (mutationManager && !mutationManager->mutations.empty())
        StartCoroutine(doDynamiteWilds());
    else
        SlotBaseGame::reelsStoppedCallback();
}

Routine ZiraRir03::doDynamiteWilds()
{
    Audio::play(WILD_SEQUENCE_START_SOUND);
    // Reads the first mutation alone; the caller has checked that the list isn't empty.
    const auto mutation = mutationManager->mutations[0].as<StandardMutation>();

    const SlotEngine::Reels reels = engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        // Triggers are handled strictly one by one, reel by reel and from the bottom up, because
        // the waits inside hold the loop.
        for (const Shared<SlotSymbol>& symbol : engine->getVisibleSymbolsBottomUpAt(reel)) {
            if (!isTriggerSymbol(symbol))
                continue;
            Audio::play(BEFORE_PLUNDGE_ANIMATION_SOUND);
            co_yield RuxoWaitForSeconds(DELAY_BEFORE_PLUNDGE_ANIMATION);
            Audio::play(PLUNDGE_ANIMATION_SOUND);
            symbol->animateOutcome();
            co_yield RuxoWaitForSeconds(PLUNGER_DROP_ANIMATION_SHOW_TIME);
            // The swap waits until the plunger has dropped; from then on the symbol is \"TW-WD\"
            // and no longer matches the trigger name.
            symbol->mutateTo(TRIGGER_WILD_SYMBOL);
            symbol->showWild();
        }
    }

    co_yield RuxoWaitForSeconds(DELAY_BEFORE_SHOWING_EXPLOSIONS);

    // Any other kind of first mutation simply names no cells.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(this, mutation)) {
        // Height is measured from the reel's root: with a spacing of 2, row 0 lies at 0 and row 3
        // at 6.
        const float spacing = getSymbolVerticalSpacingAt(target.reel, 0);
        const Ref<SceneObject> root = getReelRootsAt(target.reel, -1, -1);
        // Not waited for, so explosions may overlap; the pause after it only spaces out their
        // starts.
        StartCoroutine(playExplosion(root ? root->transform() : Ref<Transform>(),
            {0, spacing * static_cast<float>(target.row), 0}, target.symbol, EXPLODED_WILD_SYMBOL));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_EXPLOSIONS);
    }

    co_yield RuxoWaitForSeconds(WAIT_AFTER_LAST_EXPLOSION);
    Audio::play(POST_EXPLOSION_VO);
    co_yield RuxoWaitForSeconds(DELAY_BEFORE_SHOW_PAYLINES);
    // Held back to the very end, so the base carries on with the wilds already in place.
    SlotBaseGame::reelsStoppedCallback();
}

Routine ZiraRir03::playExplosion(
    Ref<Transform> parentTransform, Vec3 pos, Shared<SlotSymbol> symbol, std::string newSymbolName)
{
    const Ref<SceneObject> explosion = ObjectPools::takeFromPool(freeExplosionAnimations, explosionTemplate);
    // The symbol still turns wild when there is no explosion or no root to hang it on, so the
    // result on the reels doesn't depend on the effect.
    if (!explosion || !parentTransform) {
        symbol->mutateTo(newSymbolName);
        co_return;
    }

    // The parent is set before the local position, which is then measured from the reel root.
    explosion->transform()->setParent(parentTransform);
    explosion->transform()->setLocalPosition(pos);
    CommonSceneObject::setLayerRecursively(explosion, EXPLOSION_LAYER, -1);
    explosion->setActive(true);
    Audio::play(EXPLOSION_SOUND);

    co_yield RuxoWaitForSeconds(EXPLOSION_SYMBOL_SWAP_TIMING);
    symbol->mutateTo(newSymbolName);
    // The same wait is used before and after the swap, so the symbol changes halfway through the
    // explosion's time on screen. With 0.5 seconds it swaps at 0.5 and the explosion goes back to
    // the pool at 1.
    co_yield RuxoWaitForSeconds(EXPLOSION_SYMBOL_SWAP_TIMING);
    ObjectPools::returnToPool(freeExplosionAnimations, explosion);
}

Routine ZiraRir03::doFreeSpinsTransition()
{
    if (fireworkTransitionAnimation)
        fireworkTransitionAnimation->setActive(true);
    if (rocketTransitionMovementAnimator)
        rocketTransitionMovementAnimator->sceneObject()->setActive(true);
    Audio::play(ROCKET_START_SOUND);
    if (rocketTransitionMovementAnimator)
        rocketTransitionMovementAnimator->play(ROCKET_TRANSITION_MOVE_ANIM_NAME);
    if (rocketTransitionAnimation)
        rocketTransitionAnimation->play(ROCKET_TRANSITION_COMBINED_ANIMS_NAME);
    Audio::play(ROCKET_IDLE_SOUND);

    co_yield RuxoWaitForSeconds(ROCKET_VO_WAIT_TIME);
    Audio::play(ROCKET_VO);
    co_yield RuxoWaitForSeconds(ROCKET_EXIT_WAIT_TIME);
    Audio::play(ROCKET_EXIT_SOUND);
    co_yield RuxoWaitForSeconds(WAIT_AFTER_ROCKET_EXIT);

    if (fireworkTransitionAnimation)
        fireworkTransitionAnimation->setActive(false);
    setAlpha(blackTransitionFade, 0);
    // Reset before the fade starts: a true left from an earlier transition would let the last loop
    // below pass at once.
    isFullyFadedToBlack = false;
    StartCoroutine(fadeGameToBlack(TRANSITION_FADE_TO_BLACK_TIME));

    // The fade runs during this wait. The transition ends when the rocket has come to rest and the
    // screen is black, whichever takes longer.
    if (rocketTransitionMovementAnimator) {
        while (!rocketTransitionMovementAnimator->isInState(ANIM_NOT_ANIMATING, 0))
            co_yield nextFrame;
        rocketTransitionMovementAnimator->sceneObject()->setActive(false);
    }
    while (!isFullyFadedToBlack)
        co_yield nextFrame;
}

Routine ZiraRir03::fadeGameToBlack(float duration)
{
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::delta();
        // Capped at 1 because the last frame usually overshoots: 0.55 seconds into a fade of 0.5
        // would give 1.1.
        setAlpha(blackTransitionFade, std::min(1.0f, elapsed / duration));
        co_yield nextFrame;
    }
    // A duration of zero skips the loop, and with it the division, and goes straight to black. The
    // flag follows the final alpha, as it releases the waiting transition.
    setAlpha(blackTransitionFade, 1);
    isFullyFadedToBlack = true;
}

} // namespace casino
