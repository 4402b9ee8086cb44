/*
 * Hands a list of forced outcomes to the base game as it loads, provided that this module is the
 * one that applies. needsToExecuteOnBaseGameLoad makes that choice first, and
 * executeOnBaseGameLoad then registers without asking again.
 */
#include "slots/games/forced/ForcedOutcomeRegistrationModule.h"

#include "core/json/JSON.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/forced/SerializedForcedOutcomeData.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ForcedOutcomeRegistrationModule, SlotModule);

void ForcedOutcomeRegistrationModule::describe(Description<ForcedOutcomeRegistrationModule>& type)
{
    type.field("targetGameKey", &ForcedOutcomeRegistrationModule::targetGameKey)
        .field("forcedOutcomeList", &ForcedOutcomeRegistrationModule::forcedOutcomeList);
}

Routine ForcedOutcomeRegistrationModule::executeOnBaseGameLoad(Shared<JSON> slotGameStartedData)
{
    registerAllForcedOutcomesToSlotBaseGame();
    co_return;
}

// On machine "a1", a module targeting "a1" applies and one without a target stands back. If the
// only other module targets "b2", the one without a target applies. Just the modules on the same
// scene object are compared.
bool ForcedOutcomeRegistrationModule::shouldUseThisForcedOutcomeRegistrationModule() const
{
    const std::string& key = reelGame->slotGameData->keyName;
    if (!targetGameKey.empty())
        return targetGameKey == key;
    return std::ranges::none_of(sceneObject()->components<ForcedOutcomeRegistrationModule>(),
        [&](const auto& other) { return other->targetGameKey == key; });
}

void ForcedOutcomeRegistrationModule::registerAllForcedOutcomesToSlotBaseGame()
{
    // This pass only reports duplicates. They stay in the list and are registered in order like
    // the rest.
    List<ForcedOutcomeTypeEnum> seen;
    for (const Shared<SerializedForcedOutcomeData>& data : forcedOutcomeList) {
        if (seen.contains(data->forcedOutcomeType))
            logError("ForcedOutcomeRegistrationModule::registerAllForcedOutcomesToSlotBaseGame() - Found forced "
                     "outcome with duplicate type: "
                + std::string(enumName(data->forcedOutcomeType))
                + " this isn't supported and one outcome will be overwritten!");
        seen.push_back(data->forcedOutcomeType);
    }

    const Ref<SlotBaseGame> baseGame = reelGame.as<SlotBaseGame>();
    if (!baseGame) {
        logError("ForcedOutcomeRegistrationModule should only be attached to SlotBaseGames!");
        return;
    }
    // Loops over a copy of the list, so the loop stays valid even if registering changes
    // forcedOutcomeList. The entries themselves are shared.
    for (const Shared<SerializedForcedOutcomeData>& data : List(forcedOutcomeList))
        baseGame->registerForcedOutcome(data);
}

} // namespace casino
