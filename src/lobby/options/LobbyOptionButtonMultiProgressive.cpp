/*
 * Holds the list of jackpot labels that derived tiles bind to their machine's jackpots, and
 * refreshes the tile after the base setup.
 */
#include "lobby/options/LobbyOptionButtonMultiProgressive.h"

#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonMultiProgressive, LobbyOptionButtonLockable);

void LobbyOptionButtonMultiProgressive::describe(Description<LobbyOptionButtonMultiProgressive>& type)
{
    type.field("jackpotLabels", &LobbyOptionButtonMultiProgressive::jackpotLabels);
}

void LobbyOptionButtonMultiProgressive::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonLockable::setup(newOption, newPage, width, height);
    // Comes after the base setup so that the lock and level follow the new option.
    refresh();
}

} // namespace casino
