/*
 * Blends between two neighbouring colours of a list, with the last followed by the first.
 */
#include "ui/effects/colors/ColorRing.h"

#include "platform/math/Scalar.h"

namespace casino {

ColorRing::ColorRing(List<Color> colors)
    : colorsToSwitchBetween(std::move(colors))
{
    // One colour would blend with itself, and an empty list would make nextColorIndex() divide by
    // zero.
    if (colorsToSwitchBetween.count() >= 2)
        return;
    logWarning("WARNING: The number of colors passed does not meet the minimum requirements.  At least two colors must "
               "be passed.  Creating a default ugly color scheme.");
    colorsToSwitchBetween = {Color::black(), Color::white()};
}

Color ColorRing::blend(float fraction) const
{
    return mix(colorsToSwitchBetween[currentColorIndex], colorsToSwitchBetween[nextColorIndex()], fraction);
}

} // namespace casino
