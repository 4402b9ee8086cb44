#pragma once

#include "dialogs/help/HelpDialog.h"

namespace platform {
class Grid;
class Sprite;
} // namespace platform

namespace casino {

/// The JXT edition's settings screen, which closes up around the buttons that it hides.
class HelpDialogJXT : public HelpDialog {
public:
    static void describe(Description<HelpDialogJXT>& type);

    static constexpr float NO_ULMARY_DEN_BG_HEIGHT = 1300;
    static constexpr float BOTTOM_BUTTON_WIDTH = -220;

    void init() override;
    void repositionButtons();

private:
    Ref<Grid> buttonGrid;
    Ref<SceneObject> paytableButton;
    Ref<Sprite> background;
};

} // namespace casino
