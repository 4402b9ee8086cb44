#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
}

namespace casino {

/// A feature of a machine whose trigger symbol can fill a whole reel. The first reel landing full of it shows a large
/// overlay there and turns the anticipation to the feature's own; the fifth then landing full too shows the second
/// overlay and triggers what the subclass does. Afterwards each overlay becomes a real tall symbol, split again before
/// the next spin. Several of these may sit on one machine, each with its own trigger symbol.
class BaseStackedMajorFeatureModule : public SlotModule {
public:
    static void describe(Description<BaseStackedMajorFeatureModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToGetFeatureAnicipationNameFromModule() override { return true; }
    std::string getFeatureAnticipationNameFromModule() override;
    bool needsToPlayReelAnticipationSoundFromModule() override;
    void playReelAnticipationSoundFromModule() override;
    bool needsToExecuteOnPreSpinNoCoroutine() override { return true; }
    void executeOnPreSpinNoCoroutine() override;
    Routine executeOnReevaluationReelsStoppedCallback() override;

    /// What a landing of one of the feature reels does; each feature runs the landing check.
    virtual Routine checkAndPlayReelFeature(Shared<SlotReel> stoppedReel);

    void turnOffLargeSymbols();
    void splitAnyLargeSideSymbols();
    /// Whether every visible symbol of the reel (from 0) has the trigger's name in its own.
    bool doesReelContainAllFeatureSymbol(int reelNum, const std::string& triggerSymbolName) const;
    Routine playFeatureTextAnimation();
    void swapOverlaysForSymbolInstanceOnReel(int reelIndex, const std::string& featureSymbolName);
    void scaleAndPositionLargeOverlay(int reelIndex, int row, const Ref<SceneObject>& scaler);

protected:
    void onStart() override;

    /// Sets the flags and shows the overlays as the first and fifth reels land.
    void checkLanding(const Shared<SlotReel>& stoppedReel);
    /// How the feature's own music key starts when it triggers: a sound, unless the feature switches the music.
    virtual void startFeatureMusic(const std::string& mappedKey);
    /// The real symbol that stands in for an overlay: one cell wide, as tall as the game's side reels.
    std::string tallNameOf(const std::string& baseName) const;
    /// The features' reels-stopped test: the first reel landed covered on this spin.
    bool isLeftOverlayShown() const;
    bool isCovered(int reelIndex) const { return doesReelContainAllFeatureSymbol(reelIndex, TRIGGER_SYMBOL); }
    static void playMappedIfAny(const std::string& key);

    static constexpr const char* BG_BACKGROUND_MUSIC = "reelspin_base";
    static constexpr const char* FS_BACKGROUND_MUSIC = "freespin";
    static constexpr const char* STACKED_REEL1_EXPAND_SOUND = "stacked_reel_expand_1";
    static constexpr const char* STACKED_REEL5_EXPAND_SOUND = "stacked_reel_expand_5";
    static constexpr const char* FEATURE_REEL_ANTICIPATION_SOUND = "bonus_anticipate_alternate";
    static constexpr int FIRST_REEL = 0;
    static constexpr int FIFTH_REEL = 4;

    std::string TRIGGER_SYMBOL;
    List<int> featureReels;
    Ref<Animator> largeSymbolLeft;
    Ref<Animator> largeSymbolRight;
    Ref<SceneObject> largeSymbolLeftScaler;
    Ref<SceneObject> largeSymbolRightScaler;
    std::string LARGE_SYMBOL_REVEAL_ANIMATION_NAME;
    Ref<Animator> featureTextAnimator;
    Ref<SceneObject> featureTextObject;
    std::string FEATURE_TEXT_ANIMATION_NAME;
    std::string FEATURE_TEXT_SOUND_KEY;
    float FEATURE_TEXT_SOUND_DELAY = 0;
    float REVEAL_ANIMATION_LENGTH = 0;
    std::string STACKED_MAJOR_FEATURE_MUSIC_KEY;
    std::string reelAnticipationName = "BN";
    bool needsToPlayFeature = false;
    bool needsToAnticipateFeature = false;
    List<Ref<BaseStackedMajorFeatureModule>> mods;

private:
    void showOverlay(const Ref<Animator>& overlay);
};

} // namespace casino
