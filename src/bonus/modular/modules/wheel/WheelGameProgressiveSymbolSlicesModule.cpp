/*
 * When the wheel has stopped, finds the bonus game that the won slice leads to and highlights the
 * symbol mapped to that name. The check that asks for the phase and the phase itself both read the
 * name through WonSlice, from the round the variant is on. The lookup uses no members and takes
 * its list as an argument, so a module with mappings of its own can call it too.
 */
#include "bonus/modular/modules/wheel/WheelGameProgressiveSymbolSlicesModule.h"

#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/modules/wheel/WonSlice.h"
#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGameProgressiveSymbolSlicesModule, WheelGameModule);

void WheelGameProgressiveSymbolSlicesModule::SymbolMapping::describe(Description<SymbolMapping>& type)
{
    type.field("pickemName", &SymbolMapping::pickemName).field("animator", &SymbolMapping::animator);
}

void WheelGameProgressiveSymbolSlicesModule::describe(Description<WheelGameProgressiveSymbolSlicesModule>& type)
{
    using M = WheelGameProgressiveSymbolSlicesModule;
    type.field("HIGHLIGHT_ANIM_NAME", &M::HIGHLIGHT_ANIM_NAME)
        .field("wheelSymbolMappings", &M::wheelSymbolMappings)
        .field("wheelWedgeCelebrationAnimator", &M::wheelWedgeCelebrationAnimator)
        .field("WHEEL_WEDGE_CELEBRATION_ANIM_NAME", &M::WHEEL_WEDGE_CELEBRATION_ANIM_NAME);
}

// Names must match exactly, case included. The first match wins, so a second mapping for the same
// name is never reached. Without a match it logs an error and returns null.
Ref<Animator> WheelGameProgressiveSymbolSlicesModule::findAnimatorForBonusGame(
    std::string targetGameName, List<SymbolMapping> targetMappings)
{
    for (const SymbolMapping& mapping : targetMappings) {
        if (mapping.pickemName == targetGameName)
            return mapping.animator;
    }
    logError("No wheel slice symbol animator found for bonus game target: " + targetGameName);
    return nullptr;
}

// A slice that leads to no bonus, or a round without entries, gives an empty name, and the phase
// isn't asked for.
bool WheelGameProgressiveSymbolSlicesModule::needsToExecuteOnSpinComplete()
{
    return !WonSlice::bonusGameOf(*roundVariantParent).empty();
}

Routine WheelGameProgressiveSymbolSlicesModule::executeOnSpinComplete()
{
    // The wedge celebration is optional and isn't waited for; it runs beside the symbol's
    // highlight, which alone holds up this routine.
    if (wheelWedgeCelebrationAnimator)
        wheelWedgeCelebrationAnimator->play(WHEEL_WEDGE_CELEBRATION_ANIM_NAME);
    const Ref<Animator> symbol =
        findAnimatorForBonusGame(WonSlice::bonusGameOf(*roundVariantParent), wheelSymbolMappings);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(symbol, HIGHLIGHT_ANIM_NAME));
}

} // namespace casino
