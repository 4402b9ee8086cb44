/*
 * Resets the pay box animation to its end after a big win, but only while a feature other than BN
 * is current.
 */
#include "games/morwissa01/Morwissa01FeatureReelTWMutateModule.h"

#include "platform/templates/Description.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"

namespace casino {

REGISTER_COMPONENT(Morwissa01FeatureReelTWMutateModule, FeatureReelTWMutateModule);

bool Morwissa01FeatureReelTWMutateModule::needsToExecuteOnBigWinEnd()
{
    if (!multiplierPayBoxModule)
        return false;
    const auto feature = multiplierPayBoxModule->getCurrentFeatureEnum();
    return feature != MultiplierPayBoxDisplayModule::Feature::None
        && feature != MultiplierPayBoxDisplayModule::Feature::BN;
}

void Morwissa01FeatureReelTWMutateModule::executeOnExecuteOnBigWinEnd()
{
    // Relies on needsToExecuteOnBigWinEnd having returned true, which rules out a null module.
    multiplierPayBoxModule->resetBoxDisplayAnimationToEnd();
}

} // namespace casino
