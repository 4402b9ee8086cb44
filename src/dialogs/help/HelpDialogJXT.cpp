/*
 * Adjusts the shared help dialog once `HelpDialog::init` has run: the background takes a fixed
 * height when the VIP button is off, and the pay-table button shows inside a machine.
 * `repositionButtons` then shifts the bottom row according to which of its buttons are showing and
 * has the grid lay them out again.
 */
#include "dialogs/help/HelpDialogJXT.h"

#include "app/GameState.h"
#include "core/scene/CommonTransform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"

namespace casino {

REGISTER_COMPONENT(HelpDialogJXT, HelpDialog);

void HelpDialogJXT::describe(Description<HelpDialogJXT>& type)
{
    type.field("buttonGrid", &HelpDialogJXT::buttonGrid)
        .field("paytableButton", &HelpDialogJXT::paytableButton)
        .field("background", &HelpDialogJXT::background);
}

void HelpDialogJXT::init()
{
    HelpDialog::init();
    if (!linkedVIPButton->isActiveSelf())
        CommonTransform::setHeight(background->transform(), NO_ULMARY_DEN_BG_HEIGHT);
    paytableButton->setActive(GameState::game() != nullptr);
    repositionButtons();
}

void HelpDialogJXT::repositionButtons()
{
    const bool showsMoreGames = qadeMoreGamesButton && qadeMoreGamesButton->isActiveSelf();
    int extraButtons = (showsMoreGames ? 1 : 0) + (GameState::game() ? 1 : 0);
    // A web link of the row that the machine cannot open is left out, which makes the row one shorter.
    for (const Ref<SceneObject>& link : webLinks) {
        if (link && !link->isActiveSelf() && link->transform()->parent() == buttonGrid->transform())
            --extraButtons;
    }
    // With the more-games button showing inside a machine and one web link of the row hidden, the
    // count is 1 + 1 - 1 = 1 and x is -220. With no link hidden it is 2, and x is -440.
    CommonTransform::setX(buttonGrid->transform(), extraButtons * BOTTOM_BUTTON_WIDTH);
    buttonGrid->reposition();
}

} // namespace casino
