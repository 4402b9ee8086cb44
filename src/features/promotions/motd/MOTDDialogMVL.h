#pragma once

#include "features/promotions/motd/MOTDDialog.h"

namespace platform {
class ImageButton;
} // namespace platform

namespace casino {

/// The MVL edition's buttons on the generic message of the day.
class MOTDDialogMVL : public MOTDDialog {
public:
    static void describe(Description<MOTDDialogMVL>& type);

    static constexpr const char* AMBER_BUTTON_SPRITE_NAME = "Button Amber Stretchy";
    static constexpr const char* AMBER_BUTTON_DOWN_SPRITE_NAME = "Button Amber Stretchy Down";

    void init() override;

private:
    static void makeAmber(const Ref<ImageButton>& button);

    Ref<ImageButton> option1ImageButton;
    Ref<ImageButton> option2ImageButton;
};

} // namespace casino
