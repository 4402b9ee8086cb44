#pragma once

#include "features/promotions/motd/MOTDDialog.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// The JXT edition's buttons on the generic message of the day.
class MOTDDialogJXT : public MOTDDialog {
public:
    static void describe(Description<MOTDDialogJXT>& type);

    static constexpr const char* AMBER_BUTTON_SPRITE_NAME = "Button Amber Stretchy";

    void init() override;

private:
    Ref<SceneObject> option1Button;
    Ref<SceneObject> option2Button;
    Ref<Sprite> buttonBG1;
    Ref<Sprite> buttonBG2;
};

} // namespace casino
