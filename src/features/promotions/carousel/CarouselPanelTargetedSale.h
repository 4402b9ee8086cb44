#pragma once

#include "features/promotions/carousel/CarouselPanelBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class BRAQAction;

/// The slide of the sale meant for this player, with the time it has left; it leaves when the sale ends.
class CarouselPanelTargetedSale : public CarouselPanelBase {
public:
    static void describe(Description<CarouselPanelTargetedSale>& type);

    void init() override;

    Ref<RichText> header;
    Ref<RichText> targetedSaleLabel;
    Ref<Renderer> background;
    std::string expiresInLocalized;
    Shared<BRAQAction> targetedSaleAction;

protected:
    void update() override;
};

} // namespace casino
