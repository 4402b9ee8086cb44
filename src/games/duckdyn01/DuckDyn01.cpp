/*
 * Stages the wild feature between the reels' stop and the base game's own handling of that stop.
 * The stop handler starts doDuckWilds and hands it the base handler as a continuation, so the spin
 * goes on after the ducks have finished. doDuckWilds turns the triggers and then waits for one
 * flyDuckTo per target. Both routines are static and work on the game and the DuckInfo passed in,
 * which lets another game class run them with its own set-up.
 */
#include "games/duckdyn01/DuckDyn01.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(DuckDyn01, SlotBaseGame);

void DuckDyn01::DuckInfo::describe(Description<DuckInfo>& type)
{
    type.field("flyingDuckTemplate", &DuckInfo::flyingDuckTemplate)
        .field("leftDuckStart", &DuckInfo::leftDuckStart)
        .field("rightDuckStart", &DuckInfo::rightDuckStart)
        .field("duckTweenSpeed", &DuckInfo::duckTweenSpeed)
        .field("duckLandingTime", &DuckInfo::duckLandingTime)
        .field("ducklandingOffset", &DuckInfo::ducklandingOffset);
}

void DuckDyn01::describe(Description<DuckDyn01>& type)
{
    type.field("duckInfo", &DuckDyn01::duckInfo);
}

void DuckDyn01::reelsStoppedCallback()
{
    // The base handler must not be called here directly as well, or the stop would be handled
    // twice, the first time before the ducks have flown.
    StartCoroutine(doDuckWilds(this, duckInfo, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}));
}

// The parameters are copies because the routine outlives the call that starts it. Changing the
// component's duckInfo during a flight does not affect the ducks of this run.
Routine DuckDyn01::doDuckWilds(Ref<ReelGame> reelGame, DuckInfo duckInfo, Continuation callback)
{
    if (!TriggerWildFlights::hasMutations(reelGame)) {
        callback();
        co_return;
    }

    Audio::play(TRIGGER_SOUND);
    // A first mutation of another kind names no cells: the triggers still turn and the spin goes on.
    const Shared<StandardMutation> mutation = TriggerGrid::firstMutation(reelGame);
    for (const Shared<SlotSymbol>& trigger : TriggerWildFlights::symbolsInView(reelGame, TRIGGER_SYMBOL))
        trigger->mutateTo(TRIGGER_WILD_SYMBOL);
    co_yield RuxoWaitForSeconds(WAIT_AROUND_DUCKS);

    // Yielding on the started flight makes the next duck wait for the last one to land. With no
    // targets the loop is skipped and the two waits of 0.25 s still run before the callback.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation))
        co_yield reelGame->StartCoroutine(
            flyDuckTo(reelGame, duckInfo, target.reel, target.row, target.symbol, target.name));

    co_yield RuxoWaitForSeconds(WAIT_AROUND_DUCKS);
    callback();
}

Routine DuckDyn01::flyDuckTo(
    Ref<ReelGame> reelGame, DuckInfo duckInfo, int reel, int row, Shared<SlotSymbol> symbol, std::string newName)
{
    // Reel 2 is still flown from the left; reel 3 is the first from the right.
    const bool fromLeft = reel <= LAST_LEFT_REEL;
    const Ref<SceneObject> start = fromLeft ? duckInfo.leftDuckStart : duckInfo.rightDuckStart;
    const Ref<SceneObject> root = reelGame->getReelRootsAt(reel, -1, -1);
    const Ref<SceneObject> duck =
        duckInfo.flyingDuckTemplate && root ? instantiate(duckInfo.flyingDuckTemplate, root->transform()) : nullptr;
    // Without a template or a reel root there is nothing to fly, but the cell must still become
    // its new symbol, so it changes at once.
    if (!duck) {
        symbol->mutateTo(newName);
        co_return;
    }

    const Ref<Transform> flight = duck->transform();
    // The duck is already a child of the reel root, so it is placed by the start object's
    // position, while the tweens below use coordinates local to that root.
    if (start)
        flight->setPosition(start->transform()->position());
    flight->setLocalEulerAngles({0, 0, 0});
    // A negative x scale mirrors the duck, so one template serves both directions.
    flight->setLocalScale({fromLeft ? DUCK_SCALE : -DUCK_SCALE, DUCK_SCALE, 1});
    duck->setActive(true);
    CommonSceneObject::setLayerRecursively(duck, Layers::ID_SLOT_FRAME, -1);

    const float spacing = reelGame->getSymbolVerticalSpacingAt(reel, 0);
    const float cellHeight = spacing * static_cast<float>(row);
    // With a spacing of 1.5, row 2 and an offset of 8, a duck from the left heads for (-8, 3.95)
    // and then settles at (0, 3.45).
    const Vec3 approach{
        fromLeft ? -duckInfo.ducklandingOffset : duckInfo.ducklandingOffset, cellHeight + APPROACH_HEIGHT, 0};
    const Vec3 landing{0, cellHeight + LANDING_HEIGHT, 0};

    Audio::play(DUCK_FLIES_SOUND);
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(duck, approach, {.speed = duckInfo.duckTweenSpeed, .ease = Ease::Linear, .local = true}));

    Audio::play(DUCK_FLAP_SOUND);
    if (const Ref<Animator> animator = duck->component<Animator>())
        animator->play(DUCK_LAND_STATE);
    // This tween is not waited for: duckLandingTime alone decides when the duck is destroyed. A
    // larger landing offset or a lower speed needs a longer landing time, or the duck vanishes
    // before it arrives.
    Tween::moveTo(
        duck, landing, {.speed = duckInfo.duckTweenSpeed * LANDING_SPEED_FACTOR, .ease = Ease::OutCirc, .local = true});
    co_yield RuxoWaitForSeconds(duckInfo.duckLandingTime);

    Audio::play(DUCK_LANDS_SOUND);
    destroy(duck);
    symbol->mutateTo(newName);
}

} // namespace casino
