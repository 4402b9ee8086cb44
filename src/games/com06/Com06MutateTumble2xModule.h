#pragma once

#include "slots/modules/tumble/MutateTumbleNxModule.h"

namespace casino {

/// Before the doubled cells are marked, a phantom punches the panel beside the TW, the screen shakes and the TW turns
/// through two more looks; each badge comes with a smack.
class Com06MutateTumble2xModule : public MutateTumbleNxModule {
public:
    static void describe(Description<Com06MutateTumble2xModule>& type);

    static constexpr const char* WIND_UP_SOUND = "TWPhantomWindUp";
    static constexpr const char* SMASH_SOUND = "TWPhantomSmashPanel";
    static constexpr const char* ATTACH_SOUND = "TWPhantomTransformSmack";
    static constexpr const char* POST_SMASH_VO = "TWPhantomVO";
    static constexpr const char* TW_VO_SOUND = "TWPhantomPreVO";
    static constexpr const char* TW_SYMBOL_ANIMATE_SOUND = "TWInitFistImpact";

protected:
    Routine doChoreographyBeforeAttaching() override;
    Routine attachMultiplier(int i, int j) override;

    Routine doSpecialTWAnims(Shared<SlotSymbol> twSymbol);
    Routine shakeTheScreen();
    /// Gives the TW a look of its own while it stays a TW to the game.
    void changeLook(const Shared<SlotSymbol>& twSymbol, const std::string& look, Vec3 localPosition);

    Ref<SceneObject> punchingPhantom;
    float PUNCH_WAIT_BEFORE_DESTROY_TIME = 0;
    float WIND_UP_WAIT = 0;
    float SMASH_WAIT = 0;
    float VO_WAIT = 0;
    float PRE_PUNCH_WAIT = 0;
    float SHAKE_SCREEN_DELAY = 0;
    float SHAKE_SCREEN_TIME = 0;
    List<Ref<SceneObject>> objectsToShake;
    float TW_ANIMATE_DELAY = 0;
    float TW_DELAY = 0;
    float TW_TURN_WILD_WAIT_1 = 0;
    float TW_TURN_WILD_ANIM_TIME = 0;
};

} // namespace casino
