#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class MultiplierPayBoxDisplayModule;
class SceneObjectCacher;

/// When the pay box's feature of the spin is the trigger wild, every trigger-wild variant on the reels plays an effect
/// and turns into the wild.
class FeatureReelTWMutateModule : public SlotModule {
public:
    static void describe(Description<FeatureReelTWMutateModule>& type);

    static constexpr const char* TW_ANIM_SOUND_KEY = "symbol_animation_TW";
    static constexpr const char* TW_SYMBOL_REVEAL_SOUND_KEY = "TW_symbol_reveal";
    static constexpr const char* TW_SYMBOL_VO_SOUND_KEY = "TW_symbol_vo";
    static constexpr const char* TW_SYMBOL_RESOLVE_SOUND_KEY = "TW_symbol_resolve";

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    virtual void playTWAnimSound();
    Routine doTwSymbolAnimaiton(Shared<SlotSymbol> symbol);

    Ref<MultiplierPayBoxDisplayModule> multiplierPayBoxModule;
    Ref<SceneObject> twAnimObjTemplate;
    bool isPlayingAnimSoundOnReveal = true;
    bool isPlayingFeatureAnimationOnReveal = false;
    float TW_EFFECT_ANIM_LENGTH = 0;
    float TW_ANIM_STAGGER_TIME = 0;
    float WAIT_AFTER_TW_REVEAL_BEFORE_START = 0.5f;

protected:
    void onCreate() override;

    static void playMapped(const char* key);

    Shared<SceneObjectCacher> freeTwAnimCache;
    int numTwAnimsGoing = 0;
};

} // namespace casino
