/*
 * Switches a wheel wedge between its metal and divine looks by turning scene objects on and off.
 * SecretWheelDialog asks for metal when it builds the wedge and for divine when the wedge becomes
 * a big slice, and takes the matching label and animator straight from the public fields.
 */
#include "store/mysterygift/secretwheel/SecretWheelWedge.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(SecretWheelWedge, BigSliceWedge);

void SecretWheelWedge::describe(Description<SecretWheelWedge>& type)
{
    type.field("goldWedge", &SecretWheelWedge::goldWedge)
        .field("copperWedge", &SecretWheelWedge::copperWedge)
        .field("whiteWedge", &SecretWheelWedge::whiteWedge)
        .field("metalGroup", &SecretWheelWedge::metalGroup)
        .field("divineGroup", &SecretWheelWedge::divineGroup)
        .field("blueText", &SecretWheelWedge::blueText)
        .field("whiteText", &SecretWheelWedge::whiteText)
        .field("wedgeAnimator", &SecretWheelWedge::wedgeAnimator)
        .field("textAnimator", &SecretWheelWedge::textAnimator);
}

void SecretWheelWedge::ActivateMetalSlice(bool isEven)
{
    metalGroup->setActive(true);
    divineGroup->setActive(false);
    copperWedge->setActive(isEven);
    goldWedge->setActive(!isEven);
}

void SecretWheelWedge::MakeSliceDivine()
{
    // Just the groups change; copperWedge and goldWedge keep the state that ActivateMetalSlice
    // gave them.
    divineGroup->setActive(true);
    metalGroup->setActive(false);
}

} // namespace casino
