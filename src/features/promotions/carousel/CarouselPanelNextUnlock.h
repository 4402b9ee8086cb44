#pragma once

#include "features/promotions/carousel/CarouselPanelBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;

/// The machine that the player's next level opens, and a tap that goes to it.
class CarouselPanelNextUnlock : public CarouselPanelBase {
public:
    static constexpr const char* ACTION = "next_unlock";

    static void describe(Description<CarouselPanelNextUnlock>& type);

    /// After a level-up: shows the machine that is next now, or takes the slide away when there is none.
    static void refreshAfterLevelUp();

    void init() override;

    Ref<RichText> label;
    Ref<Renderer> background;
    Ref<Renderer> gameIcon;

protected:
    void update() override;

private:
    Shared<LobbyGame> shownGame;
};

} // namespace casino
