/*
 * Registers the welcome-back panel with its price label, and logs a missing picture as an error
 * where the base class only warns.
 */
#include "features/levelup/unlock/GameUnlockPanel.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(GameUnlockPanel, GameImagePanel);

void GameUnlockPanel::describe(Description<GameUnlockPanel>& type)
{
    type.field("priceLabel", &GameUnlockPanel::priceLabel);
}

void GameUnlockPanel::pictureMissing()
{
    logError("BuyAnyGamePanel -- could not find texure");
}

} // namespace casino
