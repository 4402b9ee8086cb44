/*
 * Registers MotionBlur as a component and ties four template field names to its public settings,
 * which are plain values with no drawing code.
 */
#include "platform/render/MotionBlur.h"

#include "platform/render/Shader.h"
#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(MotionBlur, Component);

void MotionBlur::describe(Description<MotionBlur>& type)
{
    type.field("shader", &MotionBlur::shader)
        .field("blurAmount", &MotionBlur::blurAmount)
        .field("trailLength", &MotionBlur::trailLength)
        .field("copies", &MotionBlur::copies);
}

} // namespace platform
