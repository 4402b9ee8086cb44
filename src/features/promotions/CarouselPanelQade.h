#pragma once

namespace casino {

/// The carousel's slide for the maker's other games.
class CarouselPanelQade {
public:
    static constexpr const char* DO_SOMETHING = "qade_xpromo_carousel";

    // TODO(promotions): the carousel's slide panels are not built yet; a tap on this slide does nothing, as it must.
    static void carouselClicked() {}
};

} // namespace casino
