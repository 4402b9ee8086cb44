#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class ParticleTrailController;
class SceneObjectCacher;

/// Every trigger symbol that lands lights one light of a meter beside the reels; a full set of lights completes a
/// portrait, which makes its symbol wild for the rest of the game: at once on screen, and on every reel set up later.
/// The first reel can be kept out of it. Lit lights glow in a loop until the game ends.
class TWCollectToChangeSymbolsWildModule : public SlotModule {
public:
    static void describe(Description<TWCollectToChangeSymbolsWildModule>& type);

    static constexpr const char* TRIGGER_SYMBOL_LAND_SOUND_KEY = "trigger_symbol";
    static constexpr const char* TRIGGER_SYMBOL_ANIMATE_SOUND_KEY = "symbol_animation_TW";
    static constexpr const char* TRIGGER_SYMBOL_ANIMATE_VO_SOUND_KEY = "TW_symbol_vo";
    static constexpr const char* TW_EFFECT_SEQUENCE_END_SOUND_KEY = "tw_sequence_end";
    static constexpr const char* TW_EFFECT_SEQUENCE_END_VO_SOUND_KEY = "tw_sequence_end_vo";
    static constexpr const char* WILD_TRANSFORM_GENERAL_SOUND_KEY = "wild_transform_general";
    static constexpr const char* WILD_TRANSFORM_PREFIX = "wild_transform_";
    static constexpr const char* WILD_SYMBOL_POSTFIX = "_wild";

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    bool needsToExecuteOnGameEnd() override { return true; }
    Routine executeOnGameEnd() override;

    Routine transformVisibleSymbolsToWilds(std::string targetSymbolToChange);
    Routine playSymbolTransformEffectOnSymbol(Shared<SlotSymbol> symbol);
    std::string getWildSymbolName(const Shared<SlotSymbol>& symbol);
    Routine loopAllWildLightGlows();

    int NUM_LIGHTS_PER_PORTRAIT = 2;
    List<std::string> possibleWilds = {"M1", "M2", "M3", "M4"};
    List<Ref<Animator>> wildLightAnimators;
    std::string WILD_LIGHT_ON_ANIM_NAME = "on";
    std::string WILD_LIGHT_GLOW_ANIM_NAME = "glow";
    List<Ref<Animator>> wildOverlayAnimators;
    std::string WILD_OVERLAY_TRANSITION_WILD_ANIM_NAME = "wild_symbol_transition";
    std::string WILD_OVERLAY_SPARKLE_ANIM_NAME;
    Ref<ParticleTrailController> twTrailEffect;
    float TW_SEQUENCE_END_FINAL_DELAY = 0;
    bool isUsingGeneralWildTransformSound = false;
    bool isUsingFullWildSymbols = false;
    Ref<SceneObject> transformSymbolToWildEffectTemplate;
    float TRANSFORM_SYMBOL_EFFECT_ANIM_LENGTH = 0;
    float TIME_BEFORE_CHANGING_SYMBOL_TO_WILD = 0;
    float TIME_BETWEEN_SYMBOL_TRANSFORMATIONS = 0;
    bool doesFirstReelIgnoresWilds = true;

protected:
    void onCreate() override;

    void makeWild(const Shared<SlotSymbol>& symbol);
    bool isWildAlready(const Shared<SlotSymbol>& symbol);

    Shared<SceneObjectCacher> transformSymbolToWildEffectCacher;
    int lightCounter = 0;
    int portraitIndex = 0;
    int prevLightCounter = 0;
    List<Ref<Animator>> litWildLightAnimators;
    Shared<RuxoCoroutine> glowLoop;
    bool isGameEnded = false;
};

} // namespace casino
