/*
 * Fills the labels and renderers wired in the template from the slide's texts and image addresses,
 * matching them by index.
 */
#include "features/promotions/carousel/CarouselPanelGeneric.h"

#include "media/text/UILabelStaticText.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(CarouselPanelGeneric, CarouselPanelBase);

void CarouselPanelGeneric::describe(Description<CarouselPanelGeneric>& type)
{
    type.field("labels", &CarouselPanelGeneric::labels).field("renderers", &CarouselPanelGeneric::renderers);
}

void CarouselPanelGeneric::init()
{
    // The lower count wins: one wired label uses the first text alone, and a third label would
    // keep its template text.
    for (int i = 0; i < std::min(labels.count(), 2); ++i) {
        // Trimmed first, so a key of nothing but spaces blanks the label and is not looked up.
        const std::string key = trim(data->texts[i]);
        if (key.empty())
            labels[i]->setText("");
        else
            labels[i]->doLocalization(key);
    }
    for (int i = 0; i < std::min(renderers.count(), 2); ++i) {
        if (!data->imageUrls[i].empty() && renderers[i])
            loadCarouselImage(renderers[i], data->imageUrls[i]);
    }
}

} // namespace casino
