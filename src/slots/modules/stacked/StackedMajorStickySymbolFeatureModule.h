#pragma once

#include "slots/modules/stacked/BaseStackedMajorFeatureModule.h"

namespace casino {

class SceneObjectCacher;

/// The stacked-major feature whose trigger leads into respins that lock symbols in place. Every sticky symbol that the
/// server names is shown here, under an effect of its own that may keep animating, until the last respin.
class StackedMajorStickySymbolFeatureModule : public BaseStackedMajorFeatureModule {
public:
    static void describe(Description<StackedMajorStickySymbolFeatureModule>& type);

    std::string getFeatureAnticipationNameFromModule() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnChangeSymbolToSticky() override { return true; }
    Routine executeOnChangeSymbolToSticky(Shared<SlotSymbol> symbol, std::string name) override;
    bool needsToExecuteOnReevaluationReelsStoppedCallback() override { return needsToPlayFeature; }
    Routine executeOnReevaluationReelsStoppedCallback() override;
    Routine checkAndPlayReelFeature(Shared<SlotReel> stoppedReel) override;

    void hideAllStickySymbolEffects();
    Routine loopAnimateAllStickySymbols();

protected:
    void onCreate() override;
    void startFeatureMusic(const std::string& mappedKey) override;

    static constexpr const char* STICKY_SOUND_KEY = "sticky_wild_symbol";
    static constexpr const char* RESPIN_MUSIC_KEY = "respin_music";

    Ref<SceneObject> stickySymbolEffectTemplate;
    std::string stickyAnimationName;
    std::string loopingAnimationName;
    float TIME_BETWEEN_STICKY_EFFECTS = 0;
    float PRE_REEVALUATION_FINISHED_WAIT = 0;
    float STICKY_ANIM_LENGTH = 1.0f;
    float POPULATION_ANIM_LENGTH_OVERRIDE = -1.0f;
    bool playLoopingLockedAnimation = false;
    bool needsToPlaySpecialRespinMusic = true;
    Shared<SceneObjectCacher> stickySymbolCacher;
    List<Ref<SceneObject>> activeStickyEffects;
    List<Ref<Animator>> activeStickyAnimators;
    bool loopingAnimators = false;
    bool finishPopulationAnimation = false;
};

} // namespace casino
