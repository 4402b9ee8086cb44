/*
 * Links a module to its picking round at round init, after the base class has done its own part,
 * and renews the link on every init.
 */
#include "bonus/modular/PickingGameModule.h"

#include "bonus/modular/ModularPickingGameVariant.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameModule, ChallengeGameModule);

void PickingGameModule::describe(Description<PickingGameModule>& type) {}

void PickingGameModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    ChallengeGameModule::executeOnRoundInit(round);
    pickingVariantParent = round.as<ModularPickingGameVariant>();
}

} // namespace casino
