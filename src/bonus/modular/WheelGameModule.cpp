/*
 * Finds the wheel round that a module belongs to, checking for a missing parent before casting it.
 */
#include "bonus/modular/WheelGameModule.h"

#include "bonus/modular/ModularWheelGameVariant.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGameModule, ChallengeGameModule);

Ref<ModularWheelGameVariant> WheelGameModule::wheelVariant() const
{
    return roundVariantParent ? roundVariantParent.as<ModularWheelGameVariant>() : nullptr;
}

} // namespace casino
