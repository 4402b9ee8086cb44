/*
 * Shows one symbol out of a list and plays an idle state for it on a shared animator. The state is
 * the symbol's own override if it has one, else the special or the usual state that the caller's
 * flag selects. The particle trail is switched separately.
 */
#include "slots/engine/symbols/WildOverlayTransformFreeSpinSymbolIndicator.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WildOverlayTransformFreeSpinSymbolIndicator, RuxoCoroutineBehaviour);

void WildOverlayTransformFreeSpinSymbolIndicator::describe(
    Description<WildOverlayTransformFreeSpinSymbolIndicator>& type)
{
    type.field(
            "shouldHideSymbolDurningTween", &WildOverlayTransformFreeSpinSymbolIndicator::shouldHideSymbolDurningTween)
        .field("idleAnimator", &WildOverlayTransformFreeSpinSymbolIndicator::idleAnimator)
        .field("symbols", &WildOverlayTransformFreeSpinSymbolIndicator::symbols)
        .field("particleTrail", &WildOverlayTransformFreeSpinSymbolIndicator::particleTrail)
        .field("SYMBOL_IDLE_ANIM_NAME", &WildOverlayTransformFreeSpinSymbolIndicator::SYMBOL_IDLE_ANIM_NAME)
        .field("M1_IDLE_ANIM_NAME", &WildOverlayTransformFreeSpinSymbolIndicator::M1_IDLE_ANIM_NAME)
        .field("symbolIdleAnimOverrides", &WildOverlayTransformFreeSpinSymbolIndicator::symbolIdleAnimOverrides);
}

void WildOverlayTransformFreeSpinSymbolIndicator::setParticleTrailVisible(bool isVisible)
{
    particleTrail->setActive(isVisible);
}

void WildOverlayTransformFreeSpinSymbolIndicator::playSymbolAnimation(int symbolIndex, bool doSpecialCaseForM1)
{
    // Returns before anything changes, so a bad index leaves the current symbol and animation
    // alone.
    if (!symbols.hasIndex(symbolIndex)) {
        logError("WildOverlayTransformFreeSpinSymbolIndicator():playSymbolAnimation - symbolIndex out of range!");
        return;
    }
    // When the symbol is to stay hidden, only the animation starts here, and the caller has to
    // call turnOnSymbolVisual() itself once it should appear.
    if (!shouldHideSymbolDurningTween)
        turnOnSymbolVisual(symbolIndex);

    const std::string ownState = getSymbolIdleAnimOverride(symbolIndex);
    const std::string& usualState = doSpecialCaseForM1 ? M1_IDLE_ANIM_NAME : SYMBOL_IDLE_ANIM_NAME;
    // An override beats the M1 case as well.
    idleAnimator->play(ownState.empty() ? usualState : ownState);
}

// Activates the one symbol and deactivates the rest. An index outside the list, such as -1, hides
// them all.
void WildOverlayTransformFreeSpinSymbolIndicator::turnOnSymbolVisual(int symbolIndex)
{
    for (int i = 0; i < symbols.count(); ++i)
        symbols[i]->setActive(i == symbolIndex);
}

std::string WildOverlayTransformFreeSpinSymbolIndicator::getSymbolIdleAnimOverride(int symbolIndex) const
{
    // The list may be shorter than the symbols: a missing entry counts the same as an empty one.
    return symbolIdleAnimOverrides.hasIndex(symbolIndex) ? symbolIdleAnimOverrides[symbolIndex] : "";
}

} // namespace casino
