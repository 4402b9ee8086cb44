/*
 * Lowers a panel's alpha by a fixed step per update. initialize checks the target against the
 * panel's present alpha, and keeps that alpha as the value an oscillating effect jumps back to.
 */
#include "ui/effects/UIPanelReduceAlpha.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(UIPanelReduceAlpha, Effect);

void UIPanelReduceAlpha::initialize(
    Ref<Panel> targetPanel, float speedOfDecline, float valueToReduceTo, bool oscillateEffect)
{
    panelToReduce = targetPanel;
    targetReduction = valueToReduceTo;
    oscillate = oscillateEffect;
    if (!panelToReduce)
        logError("ERROR: No panel detected on game object passed, or original panel was null!  This added effect will "
                 "fail.");
    rateOfChange = usableRate(speedOfDecline, "decline");
    // Without a panel there is no alpha to read, so readyToUpdate is left as it was.
    if (!panelToReduce)
        return;
    originalValue = panelToReduce->alpha();
    readyToUpdate = targetReduction >= 0 && targetReduction <= originalValue;
    if (!readyToUpdate)
        logError("ERROR: Value to reduce the alpha to is nonsensical given boundaries or passed start value!  This "
                 "effect will not do anything.");
}

void UIPanelReduceAlpha::updateEffect()
{
    if (isFinished())
        return;
    // The max lands exactly on the target, so this comparison can end: from 1 to 0.5 by 0.2 gives
    // 0.8, 0.6 and 0.5, and the next update finishes or jumps back to 1.
    if (panelToReduce->alpha() != targetReduction)
        panelToReduce->setAlpha(std::max(panelToReduce->alpha() - rateOfChange, targetReduction));
    else if (oscillate)
        panelToReduce->setAlpha(originalValue);
    else
        finished = true;
}

} // namespace casino
