#pragma once

#include "slots/modules/GrantFreespinsModule.h"

namespace casino {

/// A retrigger on the first reel: each bonus symbol there animates, sends a sparkle trail from its row to a win box
/// over the spin counter, and the spins are added while the win box shows.
class Plimsett01GrantFreespinsModule : public GrantFreespinsModule {
public:
    static void describe(Description<Plimsett01GrantFreespinsModule>& type);

    Routine executeOnReelsStoppedCallback() override;

    /// One a row of the first reel, the top one first.
    List<Ref<SceneObject>> sparkleTrail;
    Ref<SceneObject> winBoxEffect;
    float winboxEffectWaitTime = 1;
    float postGrantWaitTime = 1;
    std::string TRAIL_ANIM_NAME;
    float TRAIL_MOVE_TIME = 0.5f;
    float SYMBOL_ANIMATION_TIME = 1.5f;
    std::string ADD_SPINS_SYMBOL_INIT_SOUND_NAME;
    std::string ADD_SPINS_SYMBOL_ANIM_SOUND_NAME;
    std::string SPARKLE_TRAIL_SOUND_NAME;
    std::string WINBOX_EFFECT_SOUND_NAME;
    std::string BONUS_SYMBOL_NAME = "BN1";

protected:
    Routine showSparkleTrail(Ref<SceneObject> sparkleTrailObject, Shared<SlotSymbol> symbol);
    Routine grantFreeSpins();
};

} // namespace casino
