/*
 * Registers the component and describes its three references by name, which is how template data
 * can fill them.
 */
#include "features/promotions/carousel/CarouselSetupScript.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(CarouselSetupScript, Component);

void CarouselSetupScript::describe(Description<CarouselSetupScript>& type)
{
    type.field("elementsParent", &CarouselSetupScript::elementsParent)
        .field("imageTemplate", &CarouselSetupScript::imageTemplate)
        .field("labelTemplate", &CarouselSetupScript::labelTemplate);
}

} // namespace casino
