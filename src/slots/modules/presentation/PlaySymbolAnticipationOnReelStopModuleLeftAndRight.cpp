/*
 * Fills in the two hooks that the base class calls around an anticipation. Before it,
 * getSymbolMutateName adds a postfix for the reel's side of the machine; after it,
 * onAnticipationAnimationDone takes the postfix off again and passes the call on to the base.
 */
#include "slots/modules/presentation/PlaySymbolAnticipationOnReelStopModuleLeftAndRight.h"

#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(PlaySymbolAnticipationOnReelStopModuleLeftAndRight, PlaySymbolAnticipatonOnReelStopModule);

void PlaySymbolAnticipationOnReelStopModuleLeftAndRight::describe(
    Description<PlaySymbolAnticipationOnReelStopModuleLeftAndRight>& type)
{
    using Module = PlaySymbolAnticipationOnReelStopModuleLeftAndRight;
    type.field("leftSymbolPostfix", &Module::leftSymbolPostfix)
        .field("rightSymbolPostfix", &Module::rightSymbolPostfix);
}

std::string PlaySymbolAnticipationOnReelStopModuleLeftAndRight::getSymbolMutateName(
    const Shared<SlotReel>& reel, const std::string& serverName)
{
    // The middle reel of an odd number belongs to the left.
    const int reelCount = reelGame->engine->getReelArray().count();
    // With 5 reels the limit is 3, so reels 4 and 5 are right; with 6 it is also 3, so reels 4 to
    // 6 are.
    const bool isRight = reel->reelID > static_cast<int>(std::ceil(reelCount * 0.5));
    return serverName + (isRight ? rightSymbolPostfix : leftSymbolPostfix);
}

void PlaySymbolAnticipationOnReelStopModuleLeftAndRight::onAnticipationAnimationDone(Shared<SlotSymbol> symbol)
{
    std::string name = symbol->serverName();
    // Removes both postfixes wherever they occur in the name, not just at its end.
    for (const std::string& postfix : {leftSymbolPostfix, rightSymbolPostfix}) {
        if (!postfix.empty())
            name = replaceAll(name, postfix, "");
    }
    if (name != symbol->name)
        symbol->mutateTo(name, {}, true, false);
    // The base lowers the count of playing anticipations; without this call a blocking module
    // would wait forever.
    PlaySymbolAnticipatonOnReelStopModule::onAnticipationAnimationDone(symbol);
}

} // namespace casino
