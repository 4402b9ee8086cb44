/*
 * Drives the feature from the spin's first reevaluation, whose "normal_symbols" keys are matched
 * against the symbols' server names. Each stopping reel only has its debug names adjusted; the
 * visible show is one long routine that runs after the reels have stopped. That routine animates
 * the scatters, waits, hangs pooled effects on the matching symbols, waits again, gives the
 * effects back and switches the symbols to their wild look. Both execute routines read the outcome
 * without a null test, so they rely on the needsToExecute checks having passed.
 */
#include "slots/modules/multigame/MultiGameScatterTurnMinorsWildModule.h"

#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(MultiGameScatterTurnMinorsWildModule, SlotModule);

void MultiGameScatterTurnMinorsWildModule::describe(Description<MultiGameScatterTurnMinorsWildModule>& type)
{
    using Module = MultiGameScatterTurnMinorsWildModule;
    type.field("wildChangeAnimTemplate", &Module::wildChangeAnimTemplate)
        .field("WILD_CHANGE_Z_DEPTH", &Module::WILD_CHANGE_Z_DEPTH)
        .field("WILD_CHANGE_ANIM_LENGTH", &Module::WILD_CHANGE_ANIM_LENGTH)
        .field("SC_OUTCOME_ANIM_LENGTH", &Module::SC_OUTCOME_ANIM_LENGTH)
        .field("isStaggeringWildTransformAnims", &Module::isStaggeringWildTransformAnims)
        .field("WILD_STAGGER_TIME", &Module::WILD_STAGGER_TIME)
        .field("MUTATE_TEMPLATE_SCALE_OVERRIDE", &Module::MUTATE_TEMPLATE_SCALE_OVERRIDE)
        .field("SHOULD_PAN_MULTIGAME_SCATTER_LEFT_TO_RIGHT", &Module::SHOULD_PAN_MULTIGAME_SCATTER_LEFT_TO_RIGHT)
        .field("WILD_TRANSFORM_SOUND", &Module::WILD_TRANSFORM_SOUND)
        .field("SHOULD_PLAY_SOUND_FOR_EACH_MUTATION", &Module::SHOULD_PLAY_SOUND_FOR_EACH_MUTATION)
        .field("DELAY_BEFORE_WILD_TRANSFORM_SOUND", &Module::DELAY_BEFORE_WILD_TRANSFORM_SOUND)
        .field("SCATTER_INTRO_VO_DELAY", &Module::SCATTER_INTRO_VO_DELAY)
        .field("SCATTER_FEATURE_END_VO_DELAY", &Module::SCATTER_FEATURE_END_VO_DELAY);
}

void MultiGameScatterTurnMinorsWildModule::onCreate()
{
    SlotModule::onCreate();
    // Without a template the cacher stays null. The stopped-reels routine tests for that, so its
    // sounds, waits and wild overlays still run and just the effects are left out.
    if (!wildChangeAnimTemplate) {
        logError("wildChangeAnimTemplate was null, no effects will display!");
        return;
    }
    wildChangeAnimCacher = makeShared<SceneObjectCacher>(wildChangeAnimTemplate);
}

int MultiGameScatterTurnMinorsWildModule::ComparisonWithEpsilon(const Shared<SlotReel>& a, const Shared<SlotReel>& b)
{
    const float ax = a->getReelSceneObject()->transform()->position().x;
    const float bx = b->getReelSceneObject()->transform()->position().x;
    // Positions 1.0 and 1.0005 differ by less than the epsilon and give 0, while 1.0 and 2.0 give
    // -1. Only x is compared, so reels stacked above each other fall into one column.
    if (std::abs(ax - bx) < EPSILON_FOR_REELS_PAN_TOGTHER)
        return 0;
    return ax < bx ? -1 : 1;
}

bool MultiGameScatterTurnMinorsWildModule::needsToExecuteOnReelsStoppedCallback()
{
    const Shared<SlotOutcome> outcome = reelGame->outcome;
    // A null outcome is turned into an empty list, so it takes the same error path as an outcome
    // without reevaluations.
    const List<Shared<JSON>> reevaluations = outcome ? outcome->getArrayReevaluations() : List<Shared<JSON>>();
    if (reevaluations.empty()) {
        logError("Reevaluations did not come down correctly in the outcome");
        return false;
    }
    return reevaluations[0]->hasKey("replace_scatter_symbols");
}

bool MultiGameScatterTurnMinorsWildModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>&)
{
    // The answer depends on the outcome alone, so it is the same for every reel of the spin.
    return needsToExecuteOnReelsStoppedCallback();
}

OrderedMap<std::string, std::string> MultiGameScatterTurnMinorsWildModule::replacementSet() const
{
    const List<Shared<JSON>> reevaluations = reelGame->outcome->getArrayReevaluations();
    // An empty map makes every `contains` test fail, so the callers need no test of their own for
    // a spin without replacements.
    if (reevaluations.empty() || !reevaluations[0]->hasKey("replace_scatter_symbols"))
        return {};
    return reevaluations[0]->getJSON("replace_scatter_symbols")->getStringStringDict("normal_symbols");
}

Routine MultiGameScatterTurnMinorsWildModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // The engine checks the debug names against the server's reels, which already show the wilds.
    const auto replacements = replacementSet();
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        if (replacements.contains(symbol->serverName()))
            symbol->debugName = "WD";
    }
    co_return;
}

Routine MultiGameScatterTurnMinorsWildModule::executeOnReelsStoppedCallback()
{
    // Read once before the first wait, so the effects and the final overlays work from the same
    // set of names.
    const auto replacements = replacementSet();
    List<Ref<SceneObject>> placed;
    Audio::play(Audio::soundMap(SCATTER_SYMBOL_ANIMATE_SOUND_KEY));
    if (Audio::canSoundBeMapped(SCATTER_INTRO_VO))
        Audio::play(Audio::soundMap(SCATTER_INTRO_VO), 1, 0, SCATTER_INTRO_VO_DELAY);

    const SlotEngine::Reels allReels = reelGame->engine->getAllSlotReels();
    for (const Shared<SlotReel>& reel : allReels) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (!symbol->isScatterSymbol())
                continue;
            symbol->animateOutcome();
            if (symbol->hasAnimator())
                CommonSceneObject::setLayerRecursively(symbol->getAnimator()->sceneObject(), SCATTER_LAYER);
        }
    }
    // A fixed time, not a signal from the scatters: SC_OUTCOME_ANIM_LENGTH has to cover their
    // animation if the effects are to follow it.
    co_yield RuxoWaitForSeconds(SC_OUTCOME_ANIM_LENGTH);

    SlotEngine::Reels order = allReels;
    if (SHOULD_PAN_MULTIGAME_SCATTER_LEFT_TO_RIGHT) {
        // A stable sort leaves reels of one column in the engine's order. `allReels` itself is not
        // reordered.
        std::ranges::stable_sort(order,
            [](const Shared<SlotReel>& a, const Shared<SlotReel>& b) { return ComparisonWithEpsilon(a, b) < 0; });
    }
    for (int i = 0; i < order.count(); ++i) {
        // With reels at x 0, 0, 2, 2 this is false, true, false, true. Only the last reel of a
        // column pauses between its symbols, so the effects of the reels before it appear together
        // and the column is paced once rather than once for each game.
        const bool isLastOfColumn = i + 1 >= order.count() || ComparisonWithEpsilon(order[i], order[i + 1]) != 0;
        const auto shown = order[i]->visibleSymbols;
        for (int row = 0; row < shown.count(); ++row) {
            const Shared<SlotSymbol>& symbol = shown[row];
            if (!replacements.contains(symbol->serverName()))
                continue;
            if (wildChangeAnimCacher && symbol->hasAnimator()) {
                const Ref<SceneObject> symbolObject = symbol->getAnimator()->sceneObject();
                const Ref<SceneObject> effect = wildChangeAnimCacher->getInstance();
                // The parent comes first because the scale and position below are local to the
                // symbol. Activation comes last, so the effect first shows with its final layer,
                // size and depth.
                effect->transform()->setParent(symbolObject->transform());
                CommonSceneObject::setLayerRecursively(effect, symbolObject->layer());
                effect->transform()->setLocalScale(MUTATE_TEMPLATE_SCALE_OVERRIDE);
                effect->transform()->setLocalPosition({0, 0, WILD_CHANGE_Z_DEPTH});
                effect->setActive(true);
                placed.push_back(effect);
            }
            // Without staggering, neither the transform sound nor the pause below is reached, and
            // all effects are placed without a wait between them.
            if (!isStaggeringWildTransformAnims || !isLastOfColumn)
                continue;
            // With SHOULD_PLAY_SOUND_FOR_EACH_MUTATION off, the flag lets the first staggered
            // symbol play the sound and silences the rest until it is reset after the loop.
            if (!WILD_TRANSFORM_SOUND.empty() && (SHOULD_PLAY_SOUND_FOR_EACH_MUTATION || !hasPlayedSoundThisSpin)) {
                hasPlayedSoundThisSpin = true;
                Audio::play(WILD_TRANSFORM_SOUND, 1, 0, DELAY_BEFORE_WILD_TRANSFORM_SOUND);
            }
            co_yield RuxoWaitForSeconds(WILD_STAGGER_TIME);
        }
    }

    hasPlayedSoundThisSpin = false;
    // Counted from the last effect placed. With staggering, the earlier effects have been up
    // longer by then: three matches in a column's last reel at 0.1 seconds each add 0.3 seconds.
    co_yield RuxoWaitForSeconds(WILD_CHANGE_ANIM_LENGTH);
    for (const Ref<SceneObject>& effect : placed) {
        // An effect may have been destroyed with its symbol during the waits, hence the test. The
        // cacher needs none, as `placed` is filled only when it exists.
        if (effect)
            wildChangeAnimCacher->releaseInstance(effect);
    }
    // No wait separates this from the release above, so the wild overlays take over as the effects
    // go.
    for (const Shared<SlotReel>& reel : allReels) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (replacements.contains(symbol->serverName()))
                symbol->showWild();
        }
    }
    if (Audio::canSoundBeMapped(SCATTER_FEATURE_END_VO))
        Audio::play(Audio::soundMap(SCATTER_FEATURE_END_VO), 1, 0, SCATTER_FEATURE_END_VO_DELAY);
}

} // namespace casino
