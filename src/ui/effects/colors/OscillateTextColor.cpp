/*
 * Shows the ring's blend on the label each frame, then steps the fraction and moves to the next
 * pair once it passes 1.
 */
#include "ui/effects/colors/OscillateTextColor.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(OscillateTextColor, Effect);

void OscillateTextColor::initialize(Ref<Label> passedLabel, List<Color> colors, float speedOfOscillation)
{
    labelToModify = passedLabel;
    if (!labelToModify)
        logWarning("OscillateTextColor was given no label, so it will do nothing.");
    rateOfChange = usableRate(speedOfOscillation);
    ring = ColorRing(std::move(colors));
    currentValue = 0;
    readyToUpdate = true;
}

void OscillateTextColor::updateEffect()
{
    if (!labelToModify)
        return;
    labelToModify->setColor(ring.blend(currentValue));
    currentValue += rateOfChange;
    if (currentValue > 1) {
        // The overshoot is dropped so that each change starts on a pure colour: a rate of 0.4
        // shows 0, 0.4, 0.8, then 0 of the next pair.
        currentValue = 0;
        ring.advance();
    }
}

} // namespace casino
