// The life of a symbol's display, and its animations. Its wild look, fades and drawing order are in
// SymbolAnimatorLooks.cpp.

#include "slots/engine/symbols/SymbolAnimator.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolLayerReorganizer.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

// Takes a pooled symbol display from activation to its return, and plays one animation on it at a
// time. Art is built at the first activation and kept, while resetLook() undoes the changes made
// during use. The named animations go through play(), which ends the previous one, marks the new
// one as running and starts runAnimation(). Natural ends, interruptions and disabling meet in
// stopAnimation(), which settles the engine's count, restores the resting pose and then calls
// those who wait.
constexpr float PULSE_SECONDS = 0.8f;
// The share of the resting scale added at the peak, so a pulse reaches 1.15 times that scale.
constexpr float PULSE_GROWTH = 0.15f;

const char* stateOf(SymbolAnimationType type)
{
    using enum SymbolAnimationType;
    // The range tests rely on the numbered types standing in order in the enumeration.
    if (type >= ANTICIPATE_01 && type <= ANTICIPATE_09)
        return "anticipation";
    if (type >= OUTCOME_01 && type <= OUTCOME_09)
        return "outcome";
    if (type == MUTATE_01_A || type == MUTATE_02_A)
        return "mutate_from";
    if (type == MUTATE_01_B || type == MUTATE_02_B)
        return "mutate_to";
    return "custom";
}

} // namespace

REGISTER_COMPONENT(SymbolAnimator, RuxoCoroutineBehaviour);

void SymbolAnimator::describe(Description<SymbolAnimator>& type)
{
    type.field("scalingSymbolPart", &SymbolAnimator::scalingSymbolPart)
        .field("staticRenderer", &SymbolAnimator::staticRenderer)
        .field("skinnedRenderer", &SymbolAnimator::skinnedRenderer)
        .field("skipSymbolCaching", &SymbolAnimator::skipSymbolCaching)
        .method("onSymbolTweenComplete", &SymbolAnimator::onSymbolTweenComplete);
}

const Shader* SymbolAnimator::defaultShader(const std::string& name)
{
    const Shader* shader = Shader::find(name);
    return shader ? shader : Shader::standard();
}

void SymbolAnimator::activate(bool isFlattenedSymbol)
{
    isSymbolActive = true;
    sceneObject()->setActive(true);
    // Later activations skip this block, so a reused display keeps the flattened or full art it
    // was first built with, whatever the argument says.
    if (!std::exchange(isArtBuilt, true)) {
        isFlattened = isFlattenedSymbol;
        buildArt();
        // Looked up after buildArt(), since the component may sit inside the new template
        // instance.
        symbolReorganizer = componentInChildren<SymbolLayerReorganizer>(Include::Inactive);
    }

    showArt(true);
    setScaling(Vec3::one());
    // Does not add up over several activations, because resetLook() puts the original queues back.
    if (info->symbolLayer != 0)
        addRenderQueue(info->symbolLayer);
}

void SymbolAnimator::buildArt()
{
    if (!scalingSymbolPart)
        scalingSymbolPart = sceneObject();

    // A flattened symbol without a flattened template falls back to the ordinary one.
    const Ref<SceneObject> original =
        isFlattened && info->flattenedSymbolTemplate ? info->flattenedSymbolTemplate : info->symbolTemplate;
    if (original) {
        symbolObject = instantiate(original, scalingSymbolPart->transform());
        symbolObject->setActive(true);
        stateAnimator = symbolObject->componentInChildren<Animator>(Include::Inactive);
        if (const Ref<Renderer> renderer = symbolObject->componentInChildren<Renderer>(Include::Inactive))
            material = renderer->material();
    } else if (staticRenderer) {
        material = staticRenderer->material();
        material->setShader(defaultShader(info->shaderName));
        info->applyTextureToMaterial(material);
        if (skinnedRenderer)
            skinnedRenderer->setMaterial(material);
    }
}

void SymbolAnimator::deactivate()
{
    // Done while the object is still active. The stopAnimation() in onDisable() then normally
    // finds nothing running and returns at once.
    resetLook();
    isSymbolActive = false;
    sceneObject()->setActive(false);
}

void SymbolAnimator::resetLook()
{
    // Comes before StopAllCoroutines(), which would kill the routine but leave the animating flag
    // and the engine's count standing.
    stopAnimation();
    StopAllCoroutines();
    Tween::stop(sceneObject(), true);
    // An effect can be there without an animation, in which case stopAnimation() returned early
    // and left it.
    destroy(std::exchange(vfxObject, nullptr));
    hideWild();
    fadeSymbolInImmediate();
    skipAnimationsThisOutcome = false;

    for (const auto& [changed, queue] : originalQueues)
        changed->setRenderQueue(queue);
    // Emptied so that the next use records its starting queues afresh.
    originalQueues.clear();

    transform()->setLocalRotation({});
    if (scalingSymbolPart)
        scalingSymbolPart->transform()->setLocalRotation({});
}

void SymbolAnimator::onDisable()
{
    // Its routines stand still from now on, and the spin must not wait for them.
    stopAnimation();
    RuxoCoroutineBehaviour::onDisable();
}

void SymbolAnimator::bindTo(const Ref<SlotSymbol>& symbol)
{
    boundSymbol = symbol;
    reelGame = symbol->reelGame;
}

void SymbolAnimator::endLease()
{
    ++m_lease;
    // Without a bound symbol the modules' after-animation hooks no longer run. The game reference
    // stays until the next bindTo().
    boundSymbol = nullptr;
    setTweenFinishDelegateAndTargetSymbol({}, nullptr);
}

void SymbolAnimator::attachTo(const Ref<SceneObject>& reelRoot)
{
    transform()->setParent(reelRoot->transform(), Keep::Local);
    // When the scaling part is a child, it carries the resting scale itself. Setting it here as
    // well would multiply the two: 1.2 would show as 1.44.
    transform()->setLocalScale(scalingSymbolPart == sceneObject() ? restingScale : Vec3::one());
    CommonSceneObject::setLayerRecursively(sceneObject(), reelRoot->layer());
}

void SymbolAnimator::setScaling(Vec3 scaling)
{
    // Remembered because pulse() scales from this value and restPose() returns to it.
    restingScale = info ? scaling * info->scaling : scaling;
    (scalingSymbolPart ? scalingSymbolPart->transform() : transform())->setLocalScale(restingScale);
}

void SymbolAnimator::setPositioning(Vec3 positioning)
{
    transform()->setLocalPosition(info ? positioning + info->positioning : positioning);
}

Ref<SceneObject> SymbolAnimator::symbolAnimationRoot() const
{
    return symbolObject ? symbolObject : scalingSymbolPart;
}

bool SymbolAnimator::isDoingSomething() const
{
    return m_isAnimating || m_isWildShowing || vfxObject;
}

void SymbolAnimator::playAnimation(SymbolAnimationType animationType, bool playVfx)
{
    play(animationType, stateOf(animationType), playVfx);
}

void SymbolAnimator::playOutcome(const Ref<SlotSymbol>& targetSymbol)
{
    if (skipAnimationsThisOutcome)
        return;
    play(info->outcomeAnimation, "outcome", true);

    const bool isPlainWild = targetSymbol && SlotSymbol::getBaseNameFromName(targetSymbol->name) == "WD";
    // Read after play(), which may have declined to start. A wild that was already showing is not
    // marked as shown for the win, so stopAnimation() leaves it up.
    if (m_isAnimating && !m_isWildShowing && isPlainWild && targetSymbol->reelGame->isWdSymbolUsingWildOverlay) {
        showWild();
        isWildShownForWin = true;
    }
}

void SymbolAnimator::playAnticipation(float delay)
{
    // NONE is caught here because play() would first stop whatever is running.
    if (!skipAnimationsThisOutcome && info->anticipationAnimation != SymbolAnimationType::NONE)
        play(info->anticipationAnimation, "anticipation", false, delay);
}

void SymbolAnimator::playMutateFrom(bool playVfx)
{
    play(info->mutateFromAnimation, "mutate_from", playVfx);
    // Set after play(), whose stopAnimation() clears the flag. Copying m_isAnimating leaves it
    // false if nothing started.
    m_isMutating = m_isAnimating;
}

void SymbolAnimator::playMutateTo(bool playVfx)
{
    play(info->mutateToAnimation, "mutate_to", playVfx);
    m_isMutating = m_isAnimating;
}

void SymbolAnimator::play(SymbolAnimationType animationType, const std::string& state, bool playVfx, float delay)
{
    // Happens before the checks, so asking for NONE or MISSING still ends the current animation.
    stopAnimation();
    if (animationType == SymbolAnimationType::NONE || animationType == SymbolAnimationType::MISSING
        || !isActiveAndEnabled())
        return;

    // Whoever waited for the last animation may have begun another, and now waits for this one instead.
    if (animation)
        StopCoroutine(animation);
    // Set before the routine starts, so that whatever it calls finds the symbol animating.
    setAnimating(true);
    animation = StartCoroutine(runAnimation(state, playVfx, delay));
}

// The state is taken by value because the routine outlives the caller's string.
Routine SymbolAnimator::runAnimation(std::string state, bool playVfx, float delay)
{
    if (delay > 0)
        co_yield RuxoWaitForSeconds(delay);

    // Stays false during the delay, so an animation stopped that early does not restore layers
    // that it never reorganized.
    hasAnimationBegun = true;
    if (reelGame)
        reelGame->SymbolAnimatingCallback(this);
    if (symbolReorganizer && symbolReorganizer->isEnabled())
        symbolReorganizer->reorganizeLayers();
    if (playVfx)
        this->playVfx();
    showFinerMesh(true);

    const float chosenLength = info->customAnimationDurationOverride;
    if (stateAnimator) {
        stateAnimator->play(state, Animator::anyLayer, 0);
        // An override of 0 means none: the length then comes from the state just started, or from
        // PULSE_SECONDS for a pulse.
        co_yield RuxoWaitForSeconds(chosenLength != 0 ? chosenLength : stateAnimator->currentLength());
    } else {
        co_yield StartCoroutine(pulse(chosenLength != 0 ? chosenLength : PULSE_SECONDS));
    }

    // Cleared first, or stopAnimation() would stop the very routine that is calling it.
    animation = nullptr;
    stopAnimation();
}

Routine SymbolAnimator::pulse(float duration)
{
    for (float elapsed = 0; elapsed < duration; elapsed += Time::delta()) {
        // The squared sine swells twice and never shrinks below rest. Over 0.8 seconds it peaks at
        // 0.2 and 0.6 and is back at rest at 0.4. A duration of 0 never enters the loop, so
        // nothing is divided by it.
        const float swell = std::sin(elapsed / duration * 2 * pi);
        scalingSymbolPart->transform()->setLocalScale(restingScale * (1 + PULSE_GROWTH * swell * swell));
        co_yield nextFrame;
    }
}

void SymbolAnimator::stopAnimation(bool force)
{
    // A repeated stop neither runs the hooks nor calls anyone again, unless forced.
    if (!m_isAnimating && !force)
        return;

    if (animation)
        StopCoroutine(std::exchange(animation, nullptr));
    setAnimating(false);
    m_isMutating = false;
    destroy(std::exchange(vfxObject, nullptr));
    if (std::exchange(isWildShownForWin, false))
        hideWild();

    if (std::exchange(hasAnimationBegun, false) && symbolReorganizer && symbolReorganizer->isEnabled())
        symbolReorganizer->restoreOriginalLayers();
    restPose();
    runAfterAnimationHooks();
    // Comes last because a callback may begin another animation, which the clean-up above would
    // otherwise undo.
    notifyWaiting();
}

void SymbolAnimator::setAnimating(bool animating)
{
    m_isAnimating = animating;

    // The game zeroes the count at each spin, so it may have forgotten this animation already.
    const Shared<SlotEngine> engine = reelGame ? reelGame->engine : nullptr;
    // Counts only on a change, so a forced stop with nothing running takes nothing off. If the
    // count is already 0, the end of an animation leaves it at 0 instead of -1.
    if (engine && animating != isCountedByEngine)
        engine->animationCount = std::max(engine->animationCount + (animating ? 1 : -1), 0);
    isCountedByEngine = engine && animating;
}

void SymbolAnimator::restPose()
{
    showFinerMesh(false);
    if (!stateAnimator) {
        if (scalingSymbolPart)
            scalingSymbolPart->transform()->setLocalScale(restingScale);
    } else if (info->endAnimatorAtNormalizedTime1) {
        // Normalized time 1 is the end of the state, so the symbol holds its last frame instead of
        // going back to the default state.
        stateAnimator->play(stateAnimator->currentState().name(), Animator::anyLayer, 1);
    } else {
        stateAnimator->play(stateAnimator->defaultState);
    }
}

void SymbolAnimator::runAfterAnimationHooks()
{
    // Symbols drawn on the plain square have no template instance and so run no hooks. A disabled
    // display is left out because the hooks are coroutines of its own.
    if (!symbolObject || !boundSymbol || !reelGame || !isActiveAndEnabled())
        return;
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteAfterSymbolAnimation))
        StartCoroutine(module->executeAfterSymbolAnimation(boundSymbol));
}

void SymbolAnimator::whenAnimationEnds(GenericDelegate callback)
{
    waiting.push_back(std::move(callback));
    if (!m_isAnimating)
        notifyWaiting();
}

void SymbolAnimator::notifyWaiting()
{
    // The list is emptied before the calls, so a callback can register again without disturbing
    // the loop, and then waits for the next end.
    for (const GenericDelegate& callback : std::exchange(waiting, {}))
        guarded("SymbolAnimator", callback);
}

void SymbolAnimator::setTweenFinishDelegateAndTargetSymbol(SymbolDelegate onFinish, Shared<SlotSymbol> symbol)
{
    tweenFinishDelegate = std::move(onFinish);
    tweenTargetSymbol = std::move(symbol);
}

void SymbolAnimator::onSymbolTweenComplete()
{
    // The delegate is kept after the call and runs at each completion until it is replaced or
    // endLease() clears it.
    if (tweenFinishDelegate)
        tweenFinishDelegate(tweenTargetSymbol);
}

} // namespace casino
