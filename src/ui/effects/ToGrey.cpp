/*
 * Steps a saturation value down and writes it to those of the mesh's materials that have the
 * property. initialize sets the start and the step, and updateEffect goes on until the value has
 * reached -1.
 */
#include "ui/effects/ToGrey.h"

#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(ToGrey, Effect);

void ToGrey::initialize(Ref<MeshRenderer> materialWithHue, float startingValue, float speedOfDecline)
{
    meshWithShader = materialWithHue;
    currentValue = startingValue;
    if (!meshWithShader)
        logWarning("WARNING: No mesh renderer detected on game object passed, or original mesh renderer was null!  "
                   "This added effect will fail.");
    rateOfChange = usableRate(speedOfDecline, "decline", std::abs(startingValue - grey));
    if (startingValue <= grey)
        logWarning("WARNING: Specified starting value is outside the target point! Setting it to the minimum barrier "
                   "and terminating effect.");
    // Set even for a start at or below grey: the first update then writes -1 and finishes.
    readyToUpdate = true;
}

void ToGrey::updateEffect()
{
    if (isFinished())
        return;
    // Stays true if no material has the property, so such a mesh finishes at once.
    bool allGrey = true;
    for (const Shared<Material>& material : meshWithShader->materials()) {
        if (!material->hasProperty("_Saturation"))
            continue;
        // Tested before the step, so the effect finishes only once grey itself has been written.
        allGrey &= currentValue <= grey;
        material->setFloat("_Saturation", std::max(currentValue, grey));
        currentValue -= rateOfChange;
    }
    finished = allGrey;
}

} // namespace casino
