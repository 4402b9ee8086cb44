#pragma once

#include "features/promotions/carousel/CarouselPanelBase.h"

namespace casino {

/// The slide for the maker's other games. No offer ever makes it ready, so its slide leaves as soon as it is built.
class CarouselPanelQade : public CarouselPanelBase {
public:
    static constexpr const char* DO_SOMETHING = "qade_xpromo_carousel";

    static void describe(Description<CarouselPanelQade>& type);

    // These hooks are kept for an offer that nothing sends, so they do nothing.
    static void carouselClicked() {}
    static void getQadeAd() {}
    static void checkIfReady();

    void init() override;

    Ref<Renderer> background;

    static inline bool isValid = false;
    static inline Shared<Texture> bannerTexture;
};

} // namespace casino
