/*
 * Turns symbols wild with charging rhinos after the reels stop and before the base game handles
 * the stop. reelsStoppedCallback hands the base handling to doRhinoWilds as a continuation;
 * doRhinoWilds sends one rhino through each target cell, changes the trigger symbols and then
 * calls it. The routines work through the game, settings and symbols passed to them, not through
 * members of the component.
 */
#include "games/ani02/Ani02.h"

#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(Ani02, SlotBaseGame);

void Ani02::RhinoInfo::describe(Description<RhinoInfo>& type)
{
    type.field("rhinoStampedeTemplate", &RhinoInfo::rhinoStampedeTemplate)
        .field("rhinoStampedeExplodeTemplate", &RhinoInfo::rhinoStampedeExplodeTemplate)
        .field("speed", &RhinoInfo::speed);
}

void Ani02::describe(Description<Ani02>& type)
{
    type.field("rhinoInfo", &Ani02::rhinoInfo).field("objectsToShake", &Ani02::objectsToShake);
}

// This spin's mutations are taken first because doRhinoWilds tests for them straight away. The
// base callback is wrapped, not called, so the spin does not move on while rhinos are still
// running.
void Ani02::reelsStoppedCallback()
{
    TriggerWildFlights::takeThisSpinsMutations(this);
    StartCoroutine(
        doRhinoWilds(this, rhinoInfo, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}, objectsToShake));
}

// Each way out calls the callback once: immediately when there are no mutations, otherwise after
// the lead-out wait. A new early return must call it too, or the stop is never passed on to the
// base game.
Routine Ani02::doRhinoWilds(
    Ref<ReelGame> reelGame, RhinoInfo rhinoInfo, Continuation callback, List<Ref<SceneObject>> objectsToShake)
{
    if (!TriggerWildFlights::hasMutations(reelGame)) {
        callback();
        co_return;
    }

    // A first mutation of another kind names no cells: the triggers still turn and the spin goes on.
    const Shared<StandardMutation> mutation = TriggerGrid::firstMutation(reelGame);
    // The shake runs beside the stampede and is not waited for. Its handle is kept so that it can
    // be ended after the last run.
    const Shared<RuxoCoroutine> shake =
        reelGame->StartCoroutine(CommonEffects::shakeScreen(objectsToShake, X_SHAKE_MOVEMENT, Y_SHAKE_MOVEMENT));
    Audio::play(RHINO_PRE_STAMPEDE);
    Audio::play(RHINO_LEAD_IN);
    co_yield RuxoWaitForSeconds(AUDIO_LEAD_IN_WAIT_TIME);

    Audio::play(RHINO_STAMPEDE);
    // Each charge is waited for, so the rhinos run one after another in the order of the targets.
    // The triggers change only after the last run.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation))
        co_yield reelGame->StartCoroutine(chargeThrough(reelGame, rhinoInfo, target.reel, target.row, target.symbol));

    for (const Shared<SlotSymbol>& trigger : TriggerWildFlights::symbolsInView(reelGame, TRIGGER_SYMBOL))
        trigger->mutateTo(WILD_SYMBOL);

    Audio::play(RHINO_FINALE);
    if (shake) {
        shake->finish();
        // Ending the shake may leave an object tilted, so the rotation is put back to zero.
        // Objects listed here therefore need zero as their resting rotation.
        for (const Ref<SceneObject>& object : objectsToShake) {
            if (object)
                object->transform()->setLocalEulerAngles({0, 0, 0});
        }
    }

    co_yield RuxoWaitForSeconds(LEAD_OUT_WAIT);
    Audio::play(RHINO_LEAD_OUT);
    callback();
}

Routine Ani02::chargeThrough(Ref<ReelGame> reelGame, RhinoInfo rhinoInfo, int reel, int row, Shared<SlotSymbol> symbol)
{
    const Ref<SceneObject> root = reelGame->getReelRootsAt(reel, -1, -1);
    // Without a rhino the run leaves its cell as it stands.
    const Ref<SceneObject> rhino = rhinoInfo.rhinoStampedeTemplate && root
        ? instantiate(rhinoInfo.rhinoStampedeTemplate, root->transform())
        : nullptr;
    if (!rhino)
        co_return;

    // The height grows by one symbol spacing per row: with a spacing of 150, row 2 lies 300 above
    // RUN_HEIGHT and row 0 exactly on it.
    const float height = reelGame->getSymbolVerticalSpacingAt(reel, 0) * static_cast<float>(row) + RUN_HEIGHT;
    const Vec3 end{0, height, 0};
    const Vec3 offScreen{-RUN_OFF_DISTANCE, height, 0};
    rhino->transform()->setPosition(end + RUN_IN_OFFSET);
    rhino->setActive(true);

    // The tween is given a speed and not a duration, so a longer run takes longer. The routine
    // waits for the arrival, which makes the symbol change when the rhino reaches it.
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(rhino, end, {.speed = rhinoInfo.speed, .ease = Ease::Linear, .local = true}));
    Audio::play(RHINO_TRANSFORM_SYMBOL);
    // The cloud is started without a wait, so the symbol turns wild and the rhino runs on while
    // the cloud is still showing.
    reelGame->StartCoroutine(startSmokeCloud(rhinoInfo.rhinoStampedeExplodeTemplate, symbol, 0, CLOUD_LIFETIME));
    symbol->mutateTo(WILD_SYMBOL);

    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(rhino, offScreen, {.speed = rhinoInfo.speed, .ease = Ease::Linear, .local = true}));
    destroy(rhino);
}

// Shows a copy of the template at the symbol's animator for timeToDelay seconds, then destroys it.
// If the symbol has no animator, the copy stays where it was created; without a template the
// routine only waits.
Routine Ani02::startSmokeCloud(Ref<SceneObject> templateCloud, Shared<SlotSymbol> symbol, int column, float timeToDelay)
{
    (void)column;
    const Ref<SceneObject> cloud =
        templateCloud ? instantiate(templateCloud, templateCloud->transform()->parent()) : Ref<SceneObject>();
    if (cloud) {
        cloud->setActive(true);
        if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
            cloud->transform()->setPosition(animator->transform()->position());
    }
    co_yield RuxoWaitForSeconds(timeToDelay);
    if (cloud)
        destroy(cloud);
}

} // namespace casino
