/*
 * Only stores what it is given. The initialisers follow the order in which the members are
 * declared, which differs from that of the parameters.
 */
#include "bonus/wheel/WheelPointer.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

WheelPointer::WheelPointer(
    Ref<Sprite> clip, int pointerMask, int sliceOffset, int multiplier, Ref<Label> multiplierTextField, bool active)
    : clip(std::move(clip))
    , pointerMask(pointerMask)
    , multiplier(multiplier)
    , multiplierTextField(std::move(multiplierTextField))
    , active(active)
    , sliceOffset(sliceOffset)
{
}

} // namespace casino
