#pragma once

#include "features/promotions/carousel/CarouselPanelBase.h"

namespace casino {

class UILabelStaticText;

/// The header slides: up to two texts by their keys and two pictures from the carousel's folder.
class CarouselPanelGeneric : public CarouselPanelBase {
public:
    static void describe(Description<CarouselPanelGeneric>& type);

    void init() override;

    List<Ref<UILabelStaticText>> labels;
    List<Ref<Renderer>> renderers;
};

} // namespace casino
