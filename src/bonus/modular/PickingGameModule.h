#pragma once

#include "bonus/modular/ChallengeGameModule.h"

namespace casino {

class ModularChallengeGameOutcomeEntry;
class ModularPickingGameVariant;
class PickingGameBasePickItem;

/// A module that acts at the phases of a picking round: clicks, moving to the next pick, input on and off.
class PickingGameModule : public ChallengeGameModule {
public:
    static void describe(Description<PickingGameModule>& type);

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    virtual bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) { return false; }
    virtual Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) { return {}; }
    virtual bool needsToExecuteOnAdvancePick() { return false; }
    virtual Routine executeOnAdvancePick() { return {}; }
    virtual bool needsToExecuteOnInputEnabled() { return false; }
    virtual Routine executeOnInputEnabled() { return {}; }
    virtual bool needsToExecuteOnInputDisabled() { return false; }
    virtual Routine executeOnInputDisabled() { return {}; }

    /// Empty on a round that is not a picking round.
    Ref<ModularPickingGameVariant> pickingVariantParent;
};

} // namespace casino
