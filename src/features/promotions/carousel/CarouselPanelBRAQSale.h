#pragma once

#include "features/promotions/carousel/CarouselPanelBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class BRAQSale;

/// A sale's slide, with its art and the time the sale has left; it leaves when the sale ends.
class CarouselPanelBRAQSale : public CarouselPanelBase {
public:
    static constexpr const char* CAROUSEL_IMAGE = "{0}/CarouselBG.jpg";

    static void describe(Description<CarouselPanelBRAQSale>& type);

    void init() override;

    Ref<RichText> header;
    Ref<RichText> saleLabel;
    Ref<Renderer> background;
    std::string expiresInLocalized;
    Shared<BRAQSale> sale;

protected:
    void update() override;
};

} // namespace casino
