#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Marks the cells that the server doubles in a cascade of free spins: after each drop of symbols, while a TW shows,
/// every cell of the drop's first mutation gets a badge and its symbol's name a "-2X".
class MutateTumbleNxModule : public SlotModule {
public:
    static void describe(Description<MutateTumbleNxModule>& type);

    bool needsToExecuteOnGameEnd() override { return true; }
    Routine executeOnGameEnd() override;
    bool needsToExecuteOnPloppingFinished() override { return true; }
    Routine executeOnPloppingFinished(Shared<JSON> currentTumbleOutcome, bool useTumble) override;

protected:
    virtual Routine doChoreographyBeforeAttaching();
    /// The cell of reel i at row j from the top.
    virtual Routine attachMultiplier(int i, int j);

    Routine doMutations();
    bool isTWSymbolShowing() const;
    Shared<SlotSymbol> getTWSymbol() const;

    Ref<SceneObject> multiplierTemplate;
    Vec3 multiplierTemplateOffset;
    float EXTRA_MUTATION_WAIT_TIME = 0;
    float MUTATION_TEMPLATE_ATTACH_INTERVAL_TIME = 0;
    float PRE_MUTATION_WAIT_TIME = 0;
    /// Every badge of the game, kept until its end.
    List<Ref<SceneObject>> multipliersAttached;
    Ref<SceneObject> twSymbolAttachment;
};

} // namespace casino
