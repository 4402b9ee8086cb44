/*
 * Passes everything but the glow object on to WheelPointer and keeps that one itself; it comes
 * second in the parameters, right after the clip.
 */
#include "bonus/wheel/WheelPointerWithGlow.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

WheelPointerWithGlow::WheelPointerWithGlow(Ref<Sprite> clip, Ref<SceneObject> glowObject, int pointerMask,
    int sliceOffset, int multiplier, Ref<Label> multiplierTextField, bool active)
    : WheelPointer(std::move(clip), pointerMask, sliceOffset, multiplier, std::move(multiplierTextField), active)
    , glowObject(std::move(glowObject))
{
}

} // namespace casino
