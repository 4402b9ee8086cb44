#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class JSON;
struct SerializedForcedOutcomeData;

/// Carries a machine's forced outcomes, and registers them when its base game loads.
class ForcedOutcomeRegistrationModule : public SlotModule {
public:
    static void describe(Description<ForcedOutcomeRegistrationModule>& type);

    bool needsToExecuteOnBaseGameLoad(const Shared<JSON>& slotGameStartedData) override
    {
        return shouldUseThisForcedOutcomeRegistrationModule();
    }
    Routine executeOnBaseGameLoad(Shared<JSON> slotGameStartedData) override;

    /// A module that names the machine takes the place of those that name none.
    bool shouldUseThisForcedOutcomeRegistrationModule() const;
    void registerAllForcedOutcomesToSlotBaseGame();

    /// Empty for any machine.
    std::string targetGameKey;
    List<Shared<SerializedForcedOutcomeData>> forcedOutcomeList;
};

} // namespace casino
