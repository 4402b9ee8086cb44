#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class SceneObjectCacher;
class StandardMutation;

/// Carries the wild stack of a reel in one game of a multi-game to the reel with the same number in other games: one
/// effect flies to each target as the source reel stops, holding the next reel of that game back for the flight, and
/// every cell of the targets turns wild once the reels have stopped and the effects have arrived.
class MultiGameWildStackTransferModule : public SlotModule {
public:
    static void describe(Description<MultiGameWildStackTransferModule>& type);

    float getDelaySpecificReelStop(const Shared<SlotReel>& stopReel) override;
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    /// Called by each effect's tween when it has arrived.
    void onWildStackMoveComplete(Ref<SceneObject> wildStackEffect);

    static inline const std::string STACK_WILD_HIT_SOUND_KEY = "stack_symbol_hit";
    static inline const std::string STACK_WILD_TRANSFER_SOUND_KEY = "stack_symbol_transfer";
    static inline const std::string STACK_WILD_ARRIVES_SOUND_KEY = "stack_symbol_arrives";
    static constexpr float Z_DEPTH_OFFSET = -2.0f;

protected:
    void onCreate() override;

    /// The spin's expanding-wild transfers that have a source, in the server's order.
    List<Shared<StandardMutation>> qualifyingMutations() const;
    Routine waitForStacksToArrive();

    Ref<SceneObject> wildStackEffectTemplate;
    float WILD_STACK_EFFECT_TRAVEL_TIME = 0.6f;
    std::string wildStackArriveAnimName;
    Shared<SceneObjectCacher> wildStackEffectCacher;
    int numWildStacksMoving = 0;
    List<Ref<SceneObject>> wildStackEffects;
};

} // namespace casino
