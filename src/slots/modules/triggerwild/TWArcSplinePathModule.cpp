/*
 * Reads the trigger grid at a stop and runs one flight per target cell, in turn with the single
 * object or overlapping with a pool. A flight obtains its object, looks its cell up again, builds
 * a spline from the object's resting spot to the cell, follows it, then swaps the symbol. In the
 * pool an object's active flag marks it as busy, and claimedObjects covers the gap between
 * choosing and activating it.
 */
#include "slots/modules/triggerwild/TWArcSplinePathModule.h"

#include "core/Common.h"
#include "core/animation/Spline.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

REGISTER_COMPONENT(TWArcSplinePathModule, SlotModule);

namespace {

// The arc is keyed from 0 to this value, and the elapsed share of the flight time is scaled onto
// the same range.
constexpr int LAST_KEYFRAME = 20;
constexpr float MUSIC_FADE_OUT = 2;

Vec3 flatten(Vec3 point)
{
    return {point.x, point.y, 0};
}

Vec3 scaled(Vec3 value, Vec3 scale)
{
    return {value.x * scale.x, value.y * scale.y, value.z * scale.z};
}

} // namespace

void TWArcSplinePathModule::describe(Description<TWArcSplinePathModule>& type)
{
    using Module = TWArcSplinePathModule;
    type.field("flyingObject", &Module::flyingObject)
        .field("flyingObjectPool", &Module::flyingObjectPool)
        .field("OBJECT_FLYING_TIME", &Module::OBJECT_FLYING_TIME)
        .field("OBJECT_LANDING_TIME", &Module::OBJECT_LANDING_TIME)
        .field("OBJECT_MUTATE_TIME", &Module::OBJECT_MUTATE_TIME)
        .field("FLYING_OBJECT_STAGGER_DELAY", &Module::FLYING_OBJECT_STAGGER_DELAY)
        .field("skipFirstStop", &Module::skipFirstStop)
        .field("FLYING_OBJ_TRAVEL_AUDIO_SOUNDKEY", &Module::FLYING_OBJ_TRAVEL_AUDIO_SOUNDKEY)
        .field("FLYING_OBJ_SPLAT_AUDIO_SOUNDKEY", &Module::FLYING_OBJ_SPLAT_AUDIO_SOUNDKEY)
        .field("WILD_BG", &Module::WILD_BG);
}

Routine TWArcSplinePathModule::executeOnReelsStoppedCallback()
{
    // Comes before the mutation checks, so the music switches on stops without mutations too.
    if (!WILD_BG.empty())
        Audio::switchMusicKeyImmediate(Audio::soundMap(WILD_BG), MUSIC_FADE_OUT);
    // A stop without mutations shows nothing: keeping the last grid would present an earlier spin's wilds again.
    const bool hasMutations = reelGame->mutationManager && !reelGame->mutationManager->mutations.empty();
    mutations = hasMutations ? TriggerGrid::firstMutation(reelGame) : nullptr;
    if (!mutations)
        co_return;
    // Only a stop with a mutation gets this far, so plain stops before it do not use up the skip.
    if (isFirstStop && skipFirstStop) {
        isFirstStop = false;
        co_return;
    }
    co_yield StartCoroutine(handleTWSymbols());
    isFirstStop = false;
}

Routine TWArcSplinePathModule::handleTWSymbols()
{
    List<Shared<RuxoCoroutine>> flights;
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutations)) {
        if (flyingObjectPool.empty()) {
            co_yield StartCoroutine(tweenTWSymbol(target.reel, target.row));
            continue;
        }
        flights.push_back(StartCoroutine(tweenTWSymbol(target.reel, target.row)));
        co_yield RuxoWaitForSeconds(FLYING_OBJECT_STAGGER_DELAY);
    }
    // The wins are drawn once every cell shows its new symbol, so the staggered flights are awaited too.
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(flights));
}

Ref<SceneObject> TWArcSplinePathModule::claimFreePoolObject()
{
    for (const Ref<SceneObject>& candidate : flyingObjectPool) {
        // A claimed object may still be inactive, because its flight waits a frame before
        // activating it; without the claim a second flight could take it in that frame.
        if (candidate && !candidate->isActiveSelf() && !claimedObjects.contains(candidate)) {
            claimedObjects.push_back(candidate);
            return candidate;
        }
    }
    return nullptr;
}

Routine TWArcSplinePathModule::tweenTWSymbol(int i, int j)
{
    Ref<SceneObject> object;
    if (flyingObjectPool.empty()) {
        object = flyingObject;
    } else {
        while (!object) {
            object = claimFreePoolObject();
            co_yield nextFrame;
        }
    }
    const List<TriggerGrid::Target> cells = TriggerGrid::targetsOf(reelGame, mutations);
    Shared<SlotSymbol> target;
    std::string newName;
    for (const TriggerGrid::Target& cell : cells) {
        if (cell.reel == i && cell.row == j) {
            target = cell.symbol;
            newName = cell.name;
        }
    }
    if (!object || !target) {
        // Lets the claim go on the way out, or the object would stay barred from later flights.
        std::erase(claimedObjects, object);
        co_return;
    }

    // After a flight the object is left at its target, so it returns to its parent's origin before
    // the start point is read.
    object->transform()->setLocalPosition({});
    object->setActive(true);
    std::erase(claimedObjects, object);
    const Vec3 a = flatten(object->transform()->position());
    const Ref<SymbolAnimator> animator = target->getAnimator();
    Vec3 b = flatten(animator ? animator->transform()->position() : target->transform()->position());
    if (const Shared<SymbolInfo> newInfo = reelGame->findSymbolInfo(newName, false)) {
        const Vec3 scale = reelGame->gameScaler ? reelGame->gameScaler->transform()->localScale() : Vec3{1, 1, 1};
        const Vec3 current = target->info() ? target->info()->positioning : Vec3{};
        // Swaps the old symbol's positioning offset for the new one's, so the object lands where
        // the new symbol will sit. With x offsets 0.2 and 0.5 at scale 2, b moves by -0.4 + 1.0 =
        // 0.6.
        b = b - scaled(current, scale) + scaled(newInfo->positioning, scale);
    }

    // Quarter steps along the straight line; the inner keys are raised by 0.3, 0.5 and 0.3. From
    // (0, 0) to (4, 2) the middle key is (2, 1.5) instead of (2, 1).
    const Vec3 q = (b - a) / 4.0f;
    Spline arc;
    arc.addKeyframe(0, 0, 0, a);
    arc.addKeyframe(5, 0.5f, 0, {a.x + q.x, a.y + q.y + 0.3f, a.z});
    arc.addKeyframe(10, 1, 0, {a.x + 2 * q.x, a.y + 2 * q.y + 0.5f, a.z});
    arc.addKeyframe(15, 0.5f, 0, {a.x + 3 * q.x, a.y + 3 * q.y + 0.3f, a.z});
    arc.addKeyframe(LAST_KEYFRAME, 0, 0, b);
    arc.update();

    float elapsed = 0;
    Audio::playSoundMapOrSoundKey(FLYING_OBJ_TRAVEL_AUDIO_SOUNDKEY);
    while (elapsed <= OBJECT_FLYING_TIME) {
        elapsed += Time::delta();
        object->transform()->setPosition(arc.getValue(elapsed / OBJECT_FLYING_TIME * LAST_KEYFRAME));
        co_yield nextFrame;
    }
    Audio::playSoundMapOrSoundKey(FLYING_OBJ_SPLAT_AUDIO_SOUNDKEY);
    // The last step can overshoot: 0.72 s into a 0.7 s flight asks for key 20.57, past the end.
    // Setting b gives the exact landing spot.
    object->transform()->setPosition(b);
    co_yield RuxoWaitForSeconds(OBJECT_LANDING_TIME);

    target->mutateTo(newName);
    co_yield RuxoWaitForSeconds(OBJECT_MUTATE_TIME);
    // Deactivating is also what frees a pool object for the next flight.
    object->setActive(false);
}

} // namespace casino
