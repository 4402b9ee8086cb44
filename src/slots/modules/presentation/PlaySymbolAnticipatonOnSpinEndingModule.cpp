/*
 * Starts a coroutine for each reel that comes to rest showing a matching symbol. The coroutine
 * animates the matches, waits for the shared count of playing anticipations to reach zero, then
 * runs the reel's own effect if it has one. The same count lets executeOnReelsStoppedCallback hold
 * the game back when shouldBlockNextSpin is set.
 */
#include "slots/modules/presentation/PlaySymbolAnticipatonOnSpinEndingModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PlaySymbolAnticipatonOnSpinEndingModule, SlotModule);

void PlaySymbolAnticipatonOnSpinEndingModule::describe(Description<PlaySymbolAnticipatonOnSpinEndingModule>& type)
{
    using Module = PlaySymbolAnticipatonOnSpinEndingModule;
    // The two reelAnimation lists are read by the same index, so entry 0 of each belongs to reel
    // id 1.
    type.field("symbolToAnimate", &Module::symbolToAnimate)
        .field("includeMegaSymbols", &Module::includeMegaSymbols)
        .field("shouldBlockNextSpin", &Module::shouldBlockNextSpin)
        .field("reelAnimationEffects", &Module::reelAnimationEffects)
        .field("reelAnimationEffectAnimNames", &Module::reelAnimationEffectAnimNames);
}

bool PlaySymbolAnticipatonOnSpinEndingModule::isNamed(const Shared<SlotSymbol>& symbol) const
{
    const std::string serverName = symbol->serverName();
    return serverName == symbolToAnimate || (includeMegaSymbols && containsText(serverName, symbolToAnimate));
}

bool PlaySymbolAnticipatonOnSpinEndingModule::needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    // False for a reel with no visible symbols. A match whose animator is busy still counts here,
    // though the coroutine then skips it.
    return std::ranges::any_of(stoppedReel->visibleSymbols, [this](const auto& symbol) { return isNamed(symbol); });
}

void PlaySymbolAnticipatonOnSpinEndingModule::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    // This hook returns no routine to wait on, so the work runs as a coroutine of its own beside
    // the other reels.
    StartCoroutine(playSymbolAnticipationsOnReel(stoppedReel));
}

Routine PlaySymbolAnticipatonOnSpinEndingModule::playSymbolAnticipationsOnReel(Shared<SlotReel> reel)
{
    const int index = reel->reelID - 1;
    const List<Shared<SlotSymbol>> shown = reel->visibleSymbols;
    for (const Shared<SlotSymbol>& symbol : shown) {
        if (!isNamed(symbol) || symbol->isAnimatorDoingSomething())
            continue;
        // Raised before the animation starts, so that a callback arriving at once finds its own
        // count to take off.
        ++numberOfPlayingAnticipationAnimations;
        symbol->animateAnticipation({this, &PlaySymbolAnticipatonOnSpinEndingModule::onAnticipationAnimationDone});
    }
    // The count is the whole machine's, so a reel's effect waits for those of the other reels too.
    while (numberOfPlayingAnticipationAnimations > 0)
        co_yield nextFrame;
    // Either list may be shorter than the number of reels. A missing entry becomes null or an
    // empty name, and the reel then ends without an effect.
    const Ref<Animator> effect = reelAnimationEffects.hasIndex(index) ? reelAnimationEffects[index] : nullptr;
    const std::string state =
        reelAnimationEffectAnimNames.hasIndex(index) ? reelAnimationEffectAnimNames[index] : std::string();
    if (!effect || state.empty())
        co_return;
    // The effect's object is active only while its state plays: switched on before the animation
    // starts, and off once the wait is over.
    effect->sceneObject()->setActive(true);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(effect, state));
    effect->sceneObject()->setActive(false);
}

void PlaySymbolAnticipatonOnSpinEndingModule::onAnticipationAnimationDone(Shared<SlotSymbol> symbol)
{
    // Every started anticipation must report here exactly once, since both waits in this class
    // depend on the count.
    --numberOfPlayingAnticipationAnimations;
}

Routine PlaySymbolAnticipatonOnSpinEndingModule::executeOnReelsStoppedCallback()
{
    if (!shouldBlockNextSpin)
        co_return;
    // Waits for the symbols' anticipations only. A reel's effect starts after the count reaches
    // zero, so it may still be playing when this routine ends.
    while (numberOfPlayingAnticipationAnimations > 0)
        co_yield nextFrame;
}

} // namespace casino
