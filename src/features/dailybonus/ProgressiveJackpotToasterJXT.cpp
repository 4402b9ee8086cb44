/*
 * Adds the name of the jackpot's machine to the base toaster and fades it along with the rest. The
 * base init() has to run first, because it finds the jackpot that the name is read from.
 */
#include "features/dailybonus/ProgressiveJackpotToasterJXT.h"

#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/ProgressiveJackpot.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveJackpotToasterJXT, ProgressiveJackpotToaster);

void ProgressiveJackpotToasterJXT::describe(Description<ProgressiveJackpotToasterJXT>& type)
{
    type.field("gameInfo", &ProgressiveJackpotToasterJXT::gameInfo);
}

void ProgressiveJackpotToasterJXT::init(Shared<ProtoToaster> proto)
{
    ProgressiveJackpotToaster::init(proto);
    if (!gameInfo) {
        logError("ProgressiveJackpotToasterJXT.init() - gameInfo is null!");
        return;
    }
    // The base init() leaves jackpot null for an unknown key, and a jackpot may have no game.
    // Either way the label is blanked, so that no placeholder text shows.
    if (!jackpot || !jackpot->game) {
        gameInfo->setText("");
        logWarning("ProgressiveJackpotToasterJXT.init() - no valid jackpot found!");
        return;
    }
    gameInfo->setText(Localize::toUpper(jackpot->game->name));
}

void ProgressiveJackpotToasterJXT::updateAnimateFade(float alpha)
{
    ProgressiveJackpotToaster::updateAnimateFade(alpha);
    if (gameInfo)
        gameInfo->setAlpha(alpha);
}

} // namespace casino
