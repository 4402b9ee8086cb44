/*
 * Ends its slide in init without drawing anything; the background is described for the template
 * but gets no picture here.
 */
#include "features/promotions/carousel/CarouselPanelQade.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(CarouselPanelQade, CarouselPanelBase);

void CarouselPanelQade::describe(Description<CarouselPanelQade>& type)
{
    type.field("background", &CarouselPanelQade::background);
}

void CarouselPanelQade::checkIfReady()
{
    CarouselData::findInactiveByAction(DO_SOMETHING);
}

void CarouselPanelQade::init()
{
    data->deactivate();
}

} // namespace casino
