/*
 * Gives a banner's fields to the template description and has no behaviour of its own; Gen20Portal
 * plays the states and sounds named here.
 */
#include "games/gen20/Gen20PortalPick.h"

#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen20PortalPick, RuxoCoroutineBehaviour);

void Gen20PortalPick::describe(Description<Gen20PortalPick>& type)
{
    using P = Gen20PortalPick;
    // Gen20Portal waits each length after starting the matching state, so a changed clip needs its
    // length changed too.
    type.field("animator", &P::animator)
        .field("spinsLabel", &P::spinsLabel)
        .field("wildsLabel", &P::wildsLabel)
        .field("pickMeAnimName", &P::pickMeAnimName)
        .field("pickMeAnimLength", &P::pickMeAnimLength)
        .field("revealAnimName", &P::revealAnimName)
        .field("revealAnimLength", &P::revealAnimLength)
        .field("revealGreyAnimName", &P::revealGreyAnimName)
        .field("revealGreyAnimLength", &P::revealGreyAnimLength)
        .field("pickMeSound", &P::pickMeSound);
}

} // namespace casino
