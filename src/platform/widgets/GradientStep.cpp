/*
 * Names a step's fields for templates, and makes steps from byte colours, whose channels are
 * scaled from 0-255 to 0-1: 51 becomes 0.2.
 */
#include "platform/widgets/GradientStep.h"

#include "platform/render/Image.h"
#include "platform/templates/Description.h"

namespace platform {

void GradientStep::describe(Description<GradientStep>& type)
{
    type.field("location", &GradientStep::location).field("color", &GradientStep::color);
}

GradientStep GradientStep::fromBytes(float location, Pixel color)
{
    constexpr float full = 255;
    return {location, {color.r / full, color.g / full, color.b / full, color.a / full}};
}

} // namespace platform
