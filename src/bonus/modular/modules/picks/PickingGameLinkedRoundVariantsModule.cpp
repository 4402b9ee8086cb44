#include "bonus/modular/modules/picks/PickingGameLinkedRoundVariantsModule.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/picks/PickingGameLinkedRoundVariantPickItem.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameLinkedRoundVariantsModule, PickingGameModule);

Routine PickingGameLinkedRoundVariantsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Ref<PickingGameLinkedRoundVariantPickItem> link =
        pickItem->sceneObject()->component<PickingGameLinkedRoundVariantPickItem>();
    if (!link) {
        logError("Please make sure the pick items for this round include PickingGameLinkedRoundVariantPickItem or this "
                 "module won't work as intented.");
        co_return;
    }
    List<ModularChallengeGameRound>& rounds = roundVariantParent->gameParent->pickingRounds;
    for (int i = 0; i < rounds.count(); ++i) {
        ModularChallengeGameRound& round = rounds[i];
        // The round being played goes on with its own variant: without one it could not end.
        if (i == roundVariantParent->gameParent->roundIndex)
            continue;
        const int index = round.roundVariants.indexOf(link->linkedRound());
        // A variant that was given no outcome cannot play its round, so such a round keeps the variant it has.
        if (index >= 0 && !round.roundVariants[index]->outcome) {
            logError(formatText("PickingGameLinkedRoundVariantsModule.executeOnItemClick() - round {0} keeps its "
                                "variant, since {1} has no outcome to play!",
                i, link->linkedRound()->sceneObject()->name()));
            continue;
        }
        round.variantIndex = index;
    }
    co_return;
}

} // namespace casino
