/*
 * Moves effects from a source reel to its target reels and turns the targets wild at the end. When
 * the source reel stops, one tween is started for each target and `numWildStacksMoving` counts
 * those in flight; each tween's completion lowers it. Two routines watch that counter: one plays
 * the arrival sound, the other holds the stopped-reels callback until the effects can be released
 * and the symbols changed. Mutations number reels from 0 and `reelID` from 1, which explains the
 * offsets in the comparisons.
 */
#include "slots/modules/multigame/MultiGameWildStackTransferModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MultiGameWildStackTransferModule, SlotModule);

void MultiGameWildStackTransferModule::describe(Description<MultiGameWildStackTransferModule>& type)
{
    using Module = MultiGameWildStackTransferModule;
    type.field("wildStackEffectTemplate", &Module::wildStackEffectTemplate)
        .field("WILD_STACK_EFFECT_TRAVEL_TIME", &Module::WILD_STACK_EFFECT_TRAVEL_TIME)
        .field("wildStackArriveAnimName", &Module::wildStackArriveAnimName);
}

void MultiGameWildStackTransferModule::onCreate()
{
    SlotModule::onCreate();
    wildStackEffectCacher = makeShared<SceneObjectCacher>(wildStackEffectTemplate);
}

List<Shared<StandardMutation>> MultiGameWildStackTransferModule::qualifyingMutations() const
{
    List<Shared<StandardMutation>> found;
    if (!reelGame->mutationManager)
        return found;
    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        // Requiring a source here is what lets the other methods read `fromMutations[0]` without a
        // test.
        if (mutation && mutation->type == "multi_reel_expanding_wild_transfer" && !mutation->fromMutations.empty())
            found.push_back(mutation);
    }
    return found;
}

float MultiGameWildStackTransferModule::getDelaySpecificReelStop(const Shared<SlotReel>& stopReel)
{
    // The reel after the source in its game waits for the effects to fly.
    for (const auto& mutation : qualifyingMutations()) {
        const ReelToReelMutation& source = mutation->fromMutations[0];
        // Source reel 1 in the mutation has reelID 2, so the reel with reelID 3 in the same layer
        // is the one that waits. A source on the last reel has no such follower, and no stop is
        // delayed for it.
        if (source.layer == stopReel->layer && source.reel + 2 == stopReel->reelID)
            return WILD_STACK_EFFECT_TRAVEL_TIME;
    }
    return 0;
}

bool MultiGameWildStackTransferModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    for (const auto& mutation : qualifyingMutations()) {
        for (const ReelToReelMutation& target : mutation->toMutations) {
            // The layer is not compared, so a reel with this number passes in whichever game it
            // is. The execute routine then narrows it down to the source reel.
            if (target.reel + 1 == stoppedReel->reelID)
                return true;
        }
    }
    return false;
}

Routine MultiGameWildStackTransferModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    const auto& engine = reelGame->engine;
    for (const auto& mutation : qualifyingMutations()) {
        // The engine checks the debug names against the server's reels, which already show the wilds.
        for (const ReelToReelMutation& target : mutation->toMutations) {
            // Covers each visible cell of the target. It runs again for every reel that passes the
            // check, which only writes the same name once more.
            for (const auto& symbol : engine->getVisibleSymbolsAt(target.reel, target.layer))
                symbol->debugName = "WD";
        }
        const ReelToReelMutation& source = mutation->fromMutations[0];
        const Ref<SceneObject> sourceRoot = engine->getReelRootsAt(source.reel, -1, source.layer);
        // Compares the reel's scene object, which settles number and layer in one test. Other
        // reels leave here with only the debug names set.
        if (!sourceRoot || sourceRoot != stoppedReel->getReelSceneObject())
            continue;

        Audio::play(Audio::soundMap(STACK_WILD_HIT_SOUND_KEY));
        Audio::play(Audio::soundMap(STACK_WILD_TRANSFER_SOUND_KEY));
        wildStackEffects = {};
        // Successive effects get local depths 0, -2, -4 and so on, which keeps them from lying in
        // one plane while they leave from the same spot.
        float depth = 0;
        for (const ReelToReelMutation& target : mutation->toMutations) {
            const Ref<SceneObject> effect = wildStackEffectCacher->getInstance();
            // Moved under the game scaler first, as the scale and depth below are local to it. The
            // world position puts the effect on the source reel, then only the local z is
            // replaced.
            effect->transform()->setParent(reelGame->gameScaler->transform(), Keep::World);
            effect->transform()->setLocalScale({1, 1, 1});
            effect->transform()->setPosition(sourceRoot->transform()->position());
            const Vec3 local = effect->transform()->localPosition();
            effect->transform()->setLocalPosition({local.x, local.y, depth});
            effect->setActive(true);
            wildStackEffects.push_back(effect);

            const Ref<SceneObject> targetRoot = engine->getReelRootsAt(target.reel, -1, target.layer);
            // Raised before the tween starts, so a completion has its own count to take back and
            // the waiting routine below does not find zero too early.
            ++numWildStacksMoving;
            // With no target root the effect flies to where it already is. The tween still
            // completes, so the counter comes down and nothing waits forever.
            Vec3 end = targetRoot ? targetRoot->transform()->position() : effect->transform()->position();
            // Keeps the effect's own depth, so the flight does not undo the offset given above.
            end.z = effect->transform()->position().z;
            Tween::moveTo(effect, end,
                {.time = WILD_STACK_EFFECT_TRAVEL_TIME,
                    .ease = Ease::Linear,
                    .onComplete = {this, [this, effect] { onWildStackMoveComplete(effect); }}});
            depth += Z_DEPTH_OFFSET;
        }
        // Not awaited: the source reel's stop ends at once, and the flight is covered by the delay
        // of the next reel.
        StartCoroutine(waitForStacksToArrive());
    }
    co_return;
}

void MultiGameWildStackTransferModule::onWildStackMoveComplete(Ref<SceneObject> wildStackEffect)
{
    // Lowered before the effect is tested, so an effect that has gone still counts as arrived.
    --numWildStacksMoving;
    if (!wildStackArriveAnimName.empty() && wildStackEffect) {
        for (const Ref<Animator>& animator : wildStackEffect->componentsInChildren<Animator>())
            animator->play(wildStackArriveAnimName);
    }
}

Routine MultiGameWildStackTransferModule::waitForStacksToArrive()
{
    // Polling for zero gives one arrival sound for the whole group instead of one for each effect.
    while (numWildStacksMoving != 0)
        co_yield nextFrame;
    Audio::play(Audio::soundMap(STACK_WILD_ARRIVES_SOUND_KEY));
}

bool MultiGameWildStackTransferModule::needsToExecuteOnReelsStoppedCallback()
{
    return !qualifyingMutations().empty();
}

Routine MultiGameWildStackTransferModule::executeOnReelsStoppedCallback()
{
    // The reels can all be down while effects still fly, as when the source is the last reel, so
    // the release has to wait for the counter too.
    while (numWildStacksMoving != 0)
        co_yield nextFrame;
    for (const Ref<SceneObject>& effect : wildStackEffects)
        wildStackEffectCacher->releaseInstance(effect);
    const Shared<int> changing = makeShared<int>(0);
    for (const auto& mutation : qualifyingMutations()) {
        for (const ReelToReelMutation& target : mutation->toMutations) {
            for (const auto& symbol : reelGame->engine->getVisibleSymbolsAt(target.reel, target.layer)) {
                // Cells that already carry the wild name are left out. If that holds for all of
                // them, the count stays at zero and the callback ends without waiting.
                if (symbol->name != "WD")
                    ReelHelpers::mutateCounted(symbol, "WD", changing);
            }
        }
    }
    // A symbol takes its new name only when its change has played, and the wins show what the names say.
    while (*changing > 0)
        co_yield nextFrame;
}

} // namespace casino
