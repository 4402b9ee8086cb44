/*
 * Passes the shown game to the owning dialog when the unlock button is tapped; initPage stores
 * that dialog before the base class fills the panel.
 */
#include "features/levelup/unlock/SelectGameUnlockPanel.h"

#include "features/levelup/SelectGameUnlockDialog.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SelectGameUnlockPanel, GameImagePanel);

void SelectGameUnlockPanel::describe(Description<SelectGameUnlockPanel>& type)
{
    type.method("unlockButtonClicked", &SelectGameUnlockPanel::unlockButtonClicked);
}

bool SelectGameUnlockPanel::initPage(const Shared<LobbyGame>& shownGame, const Ref<SelectGameUnlockDialog>& owner)
{
    dialog = owner;
    return showGame(shownGame);
}

void SelectGameUnlockPanel::unlockButtonClicked()
{
    // showGame accepts a null game, and a tap on such a panel must do nothing.
    if (dialog && game)
        dialog->unlockGame(game);
}

} // namespace casino
