/*
 * Hands all the jackpot labels to the machine in one call after the base setup; the option must
 * have a game, as game() is used unchecked.
 */
#include "lobby/options/LobbyOptionButtonMultiProgressiveMVL.h"

#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonMultiProgressiveMVL, LobbyOptionButtonMultiProgressive);

void LobbyOptionButtonMultiProgressiveMVL::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonMultiProgressive::setup(newOption, newPage, width, height);
    game()->registerMultiProgressiveLabels(jackpotLabels, false);
}

} // namespace casino
