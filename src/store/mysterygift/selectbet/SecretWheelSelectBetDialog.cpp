/*
 * Extends the base select-bet dialog by setting up a lobby cabinet for the same game.
 */
#include "store/mysterygift/selectbet/SecretWheelSelectBetDialog.h"

#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonMysteryGift.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SecretWheelSelectBetDialog, MysteryGiftBaseSelectBetDialog);

void SecretWheelSelectBetDialog::describe(Description<SecretWheelSelectBetDialog>& type)
{
    type.field("cabinet", &SecretWheelSelectBetDialog::cabinet);
}

void SecretWheelSelectBetDialog::init()
{
    // The base has to run first, because it finds the gameInfo that the cabinet setup is given.
    MysteryGiftBaseSelectBetDialog::init();
    StartCoroutine(LobbyOption::setupStandaloneCabinet(cabinet, gameInfo));
}

} // namespace casino
